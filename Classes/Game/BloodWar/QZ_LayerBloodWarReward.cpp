/*
 * Shows the player's score against the price of a reward box and opens one on request. onOpenClick
 * checks the score before asking the manager; a successful reply pushes a popup built from the
 * rewards the manager stored. The labels are not touched by that reply: they follow the score and
 * cash push, which marks the screen dirty and leads back to onResetWnd.
 */
#include "Game/BloodWar/QZ_LayerBloodWarReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

using namespace BloodWarIds;

QZ_LayerBloodWarReward* QZ_LayerBloodWarReward::create() {
    auto* screen = new QZ_LayerBloodWarReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarReward::~QZ_LayerBloodWarReward() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_ownScoreLab);
    engine::safeRelease(m_costScoreLab);
}

bool QZ_LayerBloodWarReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kRandomRewardReply, kScoreCashPush},
                            callfuncND_selector(QZ_LayerBloodWarReward::onServerMsgRecv));
    // Binds the two labels, which onResetWnd writes to, so it can't move below that call.
    QZ_LayoutFile::readInto(this, kRewardLayout, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_ownScoreLab", engine::LabelTTF*, m_ownScoreLab);
    QZ_BIND_MEMBER("m_costScoreLab", engine::LabelTTF*, m_costScoreLab);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerBloodWarReward::onCloseClick);
    QZ_BIND_CONTROL("onOpenClick", QZ_LayerBloodWarReward::onOpenClick);
    return nullptr;
}

void QZ_LayerBloodWarReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    BloodWarView::setNumber(m_ownScoreLab, war->getScore());
    BloodWarView::setNumber(m_costScoreLab, war->getScoreCost());
    // A score equal to the cost counts as enough: 100 against 100 is green, 99 is red. onOpenClick
    // makes the same comparison, so keep the two in step or the colour will promise something the
    // button refuses.
    if (m_costScoreLab) m_costScoreLab->setColor(war->getScore() < war->getScoreCost() ? BloodWarView::kRed : BloodWarView::kGreen);
}

// 20250: u8 result, the box's rewards (stored by the manager). 20259: the new score and cash.
void QZ_LayerBloodWarReward::onServerMsgRecv(engine::Node*, void* data) {
    // Clears the messages for every reply handled here, also for one whose result is not 1.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    // The push has no result byte to read, so it is handled before the result check.
    if (number == kScoreCashPush) {
        dirty();
        return;
    }
    uint8_t result = 0;
    // On failure no popup opens; the reward array could still hold an earlier box.
    if (!QZ_Replies::result(data, result) || result != 1) return;
    // The popup merges into the values it is given: it gets copies.
    engine::Array* values = engine::Array::create();
    for (engine::Ref* o : *QZ_ManagerBloodWar::getInstance()->m_randomRewardArr) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        // Type, value id and number are the parts carried over. Fresh objects keep the popup's
        // merging away from the manager's array, where it would change the stored amounts.
        values->addObject(RewardTempleteValue::create()->setType(v->getType())->setValueID(v->getValueID())->setNumber(v->getNumber()));
    }
    values->retain();
    if (QZ_LayerMultiBoxShow* popup = QZ_LayerMultiBoxShow::create(values, false)) pushLayer(popup, true);
}

void QZ_LayerBloodWarReward::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

void QZ_LayerBloodWarReward::onOpenClick(engine::Ref*, unsigned int) {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    // The check runs on the manager's current numbers, not on the label texts, and a short score
    // ends with a toast and no request.
    if (war->getScore() < war->getScoreCost()) {
        BloodWarView::toastKey("90000219");
        return;
    }
    // The popup waits for the reply, so nothing is shown or deducted here.
    war->cs_blood_randomReward();
}
