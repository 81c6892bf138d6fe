/*
 * Adapts the inherited event unit to the special-activity screen: the type picks the layout, two
 * labels bind under other names, and reward popups go through that screen. Drawing and data lookup
 * stay with the base class.
 */
#include "Game/Activity/QZ_NodeSaUnit.h"

#include "Game/Activity/QZ_LayerSpecialActivity.h"
#include "Game/Activity/QZ_MoneyEevntUnit.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

QZ_NodeSaUnit* QZ_NodeSaUnit::create(int type) {
    auto* u = new QZ_NodeSaUnit();
    return engine::autoreleasedIfInit(u, u->init(type));
}

bool QZ_NodeSaUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerEventUnit);
    // The layouts name these two labels differently, so the names lead to inherited fields that
    // the base class can fill unchanged.
    QZ_BIND_MEMBER("m_pTimeLeft", engine::LabelTTF*, m_pCancollect);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pMutilCollect);
    return false;
}

std::string QZ_NodeSaUnit::layoutFile(int type) const {
    return type == 5   ? kExchangeLayout
           : type == 1 ? kItemExchangeLayout
                       : kLayout;
}

void QZ_NodeSaUnit::setActivityAndUnit(uint16_t activityID, uint16_t drawID) {
    QZ_LayerEventUnit::setActivityAndUnit(activityID, drawID);
    if (QZ_MoneyEevntUnit* u = unit()) {
        engine::log("act name is :%s", u->getText().c_str());
        engine::log("act name is :%s", u->getText().c_str());
    }
}

// On the nearest special-activity screen above, its parent left shown.
void QZ_NodeSaUnit::showPopup(QZ_LayerWindow* popup) {
    if (!popup) return;
    if (auto* screen = engine::findAncestor<QZ_LayerSpecialActivity>(this)) return screen->pushLayer(popup, false);
    // A row that stands under no special-activity screen still gets its popup shown, through the
    // general reward path.
    QZ_RewardData::pushRewardLayer(popup);
}
