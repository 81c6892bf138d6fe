/*
 * Shows one challenge's outcome in a sweep list, using its own layout on top of the shared row's
 * members. The two extra nodes are bound by name and released in the destructor.
 */
#include "Game/Campaign/QZ_NodeChallengeGodSweepUint.h"

#include "Game/Campaign/CampaignText.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_sweep_crusadelist2.ccbi";
}

QZ_NodeChallengeGodSweepUint* QZ_NodeChallengeGodSweepUint::create(p_reward* reward, int index) {
    auto* row = new QZ_NodeChallengeGodSweepUint();
    return engine::autoreleasedIfInit(row, row->init(reward, index));
}

QZ_NodeChallengeGodSweepUint::~QZ_NodeChallengeGodSweepUint() {
    engine::safeRelease(m_pFailTip);
    engine::safeRelease(m_pDetailHideNode);
}

bool QZ_NodeChallengeGodSweepUint::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    // Names the base row knows are handled before the two added here; an unknown name ends in
    // false.
    QZ_BIND_BASE(QZ_NodeSweepUnit);
    QZ_BIND_MEMBER("m_pFailTip", engine::Node*, m_pFailTip);
    QZ_BIND_MEMBER("m_pDetailHideNode", engine::Node*, m_pDetailHideNode);
    return false;
}

const char* QZ_NodeChallengeGodSweepUint::layoutFile() const { return kLayout; }

// Switches two opposite pairs: a win shows the details and the win node and hides the tip and the
// fail node, a loss does the reverse.
void QZ_NodeChallengeGodSweepUint::setResultType(bool won) {
    CampaignText::show(m_pDetailHideNode, won);
    CampaignText::show(m_pNodeWin, won);
    CampaignText::show(m_pFailTip, !won);
    CampaignText::show(m_pNodeFail, !won);
}
