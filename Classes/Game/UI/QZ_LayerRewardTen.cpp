/*
 * Builds a popup that shows up to ten drawn rewards, either plain or with a price and a
 * count-down. Both init paths go through build, which keeps the reward list and reads the layout,
 * and then fill the slots through onResetWnd. Reading the layout ties its nodes and labels to
 * members and its buttons to the click handlers. Each handler ends by popping the layer; buying
 * also runs the callback given to setTarget, and committing may first sort the generals.
 */
#include "Game/UI/QZ_LayerRewardTen.h"

#include "Common/QZ_Format.h"
#include "Common/Util.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

namespace {
constexpr int kTenSound = 6;
constexpr float kCommitWaitSeconds = 0.5f;
}  // namespace

QZ_LayerRewardTen* QZ_LayerRewardTen::create(engine::Array* rewards) {
    QZ_LayerRewardTen* p = new QZ_LayerRewardTen();
    return engine::autoreleasedIfInit(p, p->init(rewards));
}

QZ_LayerRewardTen* QZ_LayerRewardTen::createGetGer(engine::Array* rewards, uint32_t money, uint32_t countDownEnd) {
    QZ_LayerRewardTen* p = new QZ_LayerRewardTen();
    return engine::autoreleasedIfInit(p, p->initGetGer(rewards, money, countDownEnd));
}

QZ_LayerRewardTen::~QZ_LayerRewardTen() {
    // Still null when the base init failed before build stored a list, hence safeRelease and not a
    // plain release.
    engine::safeRelease(m_rewards);
    QZ_RELEASE_MEMBER_ARRAY(m_pCard);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
    engine::safeRelease(m_pMoney);
    engine::safeRelease(m_pCountDown);
}

bool QZ_LayerRewardTen::build(engine::Array* rewards, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty one, so onResetWnd can read the count unchecked and just hides
    // the slots.
    m_rewards = rewards ? engine::Array::createWithArray(rewards) : engine::Array::create();
    // Paired with the release in the destructor; onResetWnd reads the list again at every reset,
    // long after build has returned.
    m_rewards->retain();
    QZ_PopupFrame::addModalBackdrop(this, kBlockerPriority);
    m_layoutFile = layout;
    // The popup passes itself as owner, so its binding methods fill the card, node and label
    // members during this read. A layout without a root does not fail the build, so members may
    // stay null and are tested before use.
    if (engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(layout, this)) addChild(root);
    return true;
}

bool QZ_LayerRewardTen::init(engine::Array* rewards) {
    if (!build(rewards, "ccbfiles/gui_reward_ten.ccbi")) return false;
    QZ_PopupFrame::playSoundEffect(kTenSound);
    onResetWnd();
    return true;
}

bool QZ_LayerRewardTen::initGetGer(engine::Array* rewards, uint32_t money, uint32_t countDownEnd) {
    if (!build(rewards, "ccbfiles/gui_reward_banshucard2.ccbi")) return false;
    QZ_PopupFrame::playSoundEffect(kTenSound);
    if (m_pMoney) m_pMoney->setString(std::to_string(money));
    // Set before the timer starts, because every tick reads the end time from this member.
    m_countDownTick = countDownEnd;
    unschedule(schedule_selector(QZ_LayerRewardTen::tickCountDown));
    schedule(schedule_selector(QZ_LayerRewardTen::tickCountDown), 1.0f);
    onResetWnd();
    return true;
}

// Passes the end time itself, not a remainder, so no counter is kept here and a late or skipped
// tick adds no drift.
void QZ_LayerRewardTen::tickCountDown(float) {
    if (m_pCountDown) m_pCountDown->setString(Util::getTimeString(m_countDownTick, false));
}

void QZ_LayerRewardTen::setTarget(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_selector = selector;
}

// The first ten rewards each show their slot with a card (item or general) and "name*count".
void QZ_LayerRewardTen::onResetWnd() {
    // Hiding all slots first clears those of an earlier, longer list: with 3 rewards, slots 0 to 2
    // are shown again and 3 to 9 stay hidden.
    for (engine::Node* root : m_pNode)
        if (root) root->setVisible(false);
    for (unsigned i = 0; i < m_rewards->count() && i < static_cast<unsigned>(kSlots); ++i) {
        if (m_pNode[i]) m_pNode[i]->setVisible(true);
        // The cast is unchecked, so the list must hold nothing but RewardTempleteValue objects.
        auto* v = static_cast<RewardTempleteValue*>(m_rewards->objectAtIndex(i));
        // Without this a second reset would stack a new card on the old one.
        if (m_pCard[i]) m_pCard[i]->removeAllChildren();
        std::string cardName;
        bool named = false;
        if (v->getType() == 1) {
            QZ_ItemCard* itemCard = QZ_ItemCard::create(0);
            itemCard->setItemID(v->getValueID());
            if (m_pCard[i]) m_pCard[i]->addChild(itemCard);
            // The comma keeps both assignments under this if, so named turns true only when a
            // template was found.
            if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(v->getValueID()))
                cardName = t->name, named = true;
        } else if (v->getType() == 2) {
            if (QZ_NodeGerCard* gerCard = QZ_NodeGerCard::createWithType(v->getValueID()))
                if (m_pCard[i]) m_pCard[i]->addChild(gerCard);
            if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(v->getValueID()))
                cardName = t->getGerName(), named = true;
        } else {
            // The slot stays visible with an empty card holder, and its label keeps the text it
            // had.
            engine::log("unkown type:%d, valueID:%d", v->getType(), v->getValueID());
        }
        // A reward named Sword with number 3 reads "Sword*3".
        if (named && m_pName[i]) m_pName[i]->setString(QZ_Format::fill("%s*%u", cardName, v->getNumber()));
    }
}

// Leaves without running the callback and without sorting the generals.
void QZ_LayerRewardTen::onCloseClicked(engine::Ref*, unsigned int) {
    engine::log("onCloseClicked");
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    popLayer(false);
}

void QZ_LayerRewardTen::onBuyClicked(engine::Ref*, unsigned int) {
    engine::log("onCommitClicked");
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // The weak reference yields null once the target is gone; the purchase callback is then
    // skipped, but the popup still closes.
    engine::Ref* target = m_target.get();
    // Runs before popLayer, so the popup is still in place while the target handles the purchase.
    if (target && m_selector) (target->*m_selector)(target);
    popLayer(false);
}

// Re-sorts the generals' list when new generals came with the draw.
void QZ_LayerRewardTen::onCommitClicked(engine::Ref*, unsigned int) {
    engine::log("onCommitClicked");
    QZ_Message::sharedQZ_Message()->showMessage("", kCommitWaitSeconds);
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    if (gers->getGerNew()) {
        // Clearing the flag makes the sort happen once per batch of new generals; a later commit
        // skips it until the flag is set again.
        gers->setGerNew(false);
        gers->sortGerDataArray();
    }
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    popLayer(false);
}

bool QZ_LayerRewardTen::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("card%d", engine::Node*, m_pCard, 0);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_pNode, 0);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 0);
    QZ_BIND_MEMBER("m_pMoney", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("m_pCountDown", engine::LabelTTF*, m_pCountDown);
    return false;
}

// No menu item is handled here; the buttons are resolved as controls in the next method.
engine::SEL_MenuHandler QZ_LayerRewardTen::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRewardTen::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerRewardTen::onCommitClicked);
    QZ_BIND_CONTROL("onBuyClicked", QZ_LayerRewardTen::onBuyClicked);
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerRewardTen::onCloseClicked);
    return nullptr;
}
