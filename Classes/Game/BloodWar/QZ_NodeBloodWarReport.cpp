/*
 * Fills one report cell with the generals of a recorded series and asks the manager for the replay
 * when its button is pressed. Only the replay id is kept; the record is looked up anew at each
 * onResetWnd, which init calls once the layout has bound the slots. Each general becomes a card
 * created by place, and that card finds its own data again from the uid, the kind and the replay
 * id. The win and fail slots stand for the player's and the other side, not for the outcome.
 */
#include "Game/BloodWar/QZ_NodeBloodWarReport.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace BloodWarIds;

namespace {
// First slot of each fight. The starts leave room for 1, 3 and 6 generals in the ten slots: 0,
// then 1 to 3, then 4 to 9. The group sizes must stay within that room.
constexpr int kFirstSlot[kSeriesFights] = {0, 1, 4};
// The card looks up kind k as type k + 1, so kinds 5 and 6 pair with types 6 and 7. Keeping the
// pairs in step makes the popup search where the card did.
constexpr int kOwnKind = 5, kOtherKind = 6, kOwnType = 6, kOtherType = 7;

void place(engine::Node* slot, uint64_t uid, int kind, int id, int type) {
    if (!slot) return;
    // Emptying the slot first keeps a repeated reset from stacking cards on top of each other.
    slot->removeAllChildrenWithCleanup(true);
    if (QZ_NodeBloodWarGerCard* card = QZ_NodeBloodWarGerCard::create(uid, kind, id)) {
        card->setType(type);
        slot->addChild(card);
    }
}
}  // namespace

QZ_NodeBloodWarReport* QZ_NodeBloodWarReport::create(int replayID) {
    auto* cell = new QZ_NodeBloodWarReport();
    return engine::autoreleasedIfInit(cell, cell->init(replayID));
}

QZ_NodeBloodWarReport::~QZ_NodeBloodWarReport() {
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_winnerName);
    engine::safeRelease(m_LoserName);
    QZ_RELEASE_MEMBER_ARRAY(m_winND);
    QZ_RELEASE_MEMBER_ARRAY(m_failND);
}

bool QZ_NodeBloodWarReport::init(int replayID) {
    if (!QZ_LayerWindow::init()) return false;
    m_replayID = replayID;
    QZ_LayoutFile::readInto(this, kReportCellLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeBloodWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_winnerName", engine::LabelTTF*, m_winnerName);
    QZ_BIND_MEMBER("m_LoserName", engine::LabelTTF*, m_LoserName);
    QZ_BIND_MEMBER_ARRAY("m_winND%d", engine::Node*, m_winND, 0);
    QZ_BIND_MEMBER_ARRAY("m_failND%d", engine::Node*, m_failND, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarReport::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarReport::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onShowClicked", QZ_NodeBloodWarReport::onShowClicked);
    return nullptr;
}

engine::Size QZ_NodeBloodWarReport::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size();
}

void QZ_NodeBloodWarReport::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    bwRePlayItem* item = QZ_ManagerBloodWar::getInstance()->replayByID(static_cast<uint32_t>(m_replayID));
    if (!item) return;
    // Stops at the fights actually recorded: with two, slots 0 to 3 are visited and 4 to 9 stay
    // untouched.
    for (int f = 0; f < kSeriesFights && f < item->m_fightArr.count(); ++f) {
        bwFightStruct* fight = item->m_fightArr.at(static_cast<size_t>(f));
        for (int p = 0; p < kFightGroupSize[f]; ++p) {
            // For example, the fourth general of the third fight (f = 2, p = 3) goes to slot 4 + 3
            // = 7.
            int slot = kFirstSlot[f] + p;
            // A null general skips its slot without emptying it.
            if (bloodWarGerProperty* g = fight->m_myGerArr.at(static_cast<size_t>(p)))
                place(m_winND[slot], g->getGerUID(), kOwnKind, m_replayID, kOwnType);
            if (bloodWarGerProperty* g = fight->m_otherGerArr.at(static_cast<size_t>(p)))
                place(m_failND[slot], g->getGerUID(), kOtherKind, m_replayID, kOtherType);
        }
    }
    BloodWarView::setText(m_winnerName, item->getMyName());
    BloodWarView::setText(m_LoserName, item->getYouName());
}

void QZ_NodeBloodWarReport::onShowClicked(engine::Ref*, unsigned int) {
    QZ_ManagerBloodWar::getInstance()->cs_blood_viewReplay(static_cast<uint32_t>(m_replayID));
}
