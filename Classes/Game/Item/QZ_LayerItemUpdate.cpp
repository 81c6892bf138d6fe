/*
 * Shows one item by its UID, sends its level-up requests and plays back what the reply brought. A
 * click sends a request through ItemManager; the reply handler takes the list of level gains from
 * that manager and alternates playEnhancePreAnim and playEnhanceAnimation, one pair per gain,
 * until m_playedSteps reaches the end of the list. onResetWnd draws from the manager's current
 * data and, while m_isPlaying is set, holds back the gains not yet played. The manager must
 * therefore have applied the reply before this screen's handler runs.
 */
#include "Game/Item/QZ_LayerItemUpdate.h"

#include <algorithm>

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

QZ_LayerItemUpdate* QZ_LayerItemUpdate::create(uint64_t itemUID) {
    QZ_LayerItemUpdate* screen = new QZ_LayerItemUpdate();
    return engine::autoreleasedIfInit(screen, screen->init(itemUID));
}

// The replies are unregistered only while the socket client is alive, so a screen destroyed after
// it does not reach for the socket manager. The completion callback goes before the animation
// manager is released, because the manager may have another owner and would then call into a
// destroyed screen.
QZ_LayerItemUpdate::~QZ_LayerItemUpdate() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    engine::safeRelease(m_pPositionSign);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pCost);
    engine::safeRelease(m_pAutoEnhance);
    engine::safeRelease(m_pEnhance);
    QZ_RELEASE_MEMBER_ARRAY(m_pPreAnim);
    QZ_RELEASE_MEMBER_ARRAY(m_pEffetType);
    QZ_RELEASE_MEMBER_ARRAY(m_pAtrrdes);
    QZ_RELEASE_MEMBER_ARRAY(m_pMarks);
}

// The order matters: the UID is set before onResetWnd looks the item up, and the layout is read
// before the card, marks and bursts are touched, since reading it fills those members. The result
// of the read is not checked, which is why the members are tested for null wherever they are used.
bool QZ_LayerItemUpdate::init(uint64_t itemUID) {
    if (!QZ_LayerWindow::init()) return false;
    setItemUID(itemUID);
    for (uint16_t number : {ItemMsg::kReinforceReply, ItemMsg::kMaxReinforceReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerItemUpdate::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    // Created for UID 0; the onResetWnd at the end of init hands it the real UID.
    m_card = QZ_ItemCard::create(0);
    if (m_card && m_pPositionSign) m_pPositionSign->addChild(m_card);
    for (engine::Node* mark : m_pMarks)
        if (mark) mark->setVisible(false);
    for (engine::ParticleSystem* burst : m_pPreAnim)
        if (burst) burst->stopSystem();
    onResetWnd();
    return true;
}

// A timeline still running when the screen leaves the stage must not start the next step.
void QZ_LayerItemUpdate::onExit() {
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

// Draws from the manager each time and keeps no copy of the item, so it may run at any moment,
// also between two steps. An item that no longer exists leaves the name and level texts as they
// are, hides the attributes and turns the buttons off.
void QZ_LayerItemUpdate::onResetWnd() {
    ItemManager* items = ItemManager::getInstance();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    ItemData* item = items->findItemData(m_itemUID);
    const ItemTemplete* t = item ? items->findItemTemplete(item->getItemID()) : nullptr;
    if (item) {
        int level = item->getItemLevel();
        if (!m_isPlaying) {
            // The quality passed is the stars plus one for each ten full ranks: 4 stars at rank 23
            // give 4 + 2 = 6.
            if (t)
                ItemLook::showQualityText(m_pItemName, t->getItemName(), t->getItemStar() + item->getItemRank() / 10);
        } else {
            // The gains of the steps still to play are not shown yet.
            const std::vector<uint16_t>& gains = items->getEnhanceLevelList();
            // The manager already holds the final level, so the later gains are taken off again.
            // With gains 1, 2, 1 and a final level of 14, the label reads 14 - 2 - 1 = 11 after
            // the first step, 14 - 1 = 13 after the second and 14 after the third.
            for (size_t i = static_cast<size_t>(std::max(m_playedSteps - 1, 0)) + 1; i < gains.size(); ++i)
                level -= gains[i];
        }
        if (m_pLevel) m_pLevel->setString(QZ_Format::fill("%d", level));
    }
    showAttributes(item, t);
    bool on = item && !m_isPlaying;
    uint32_t cost = items->getEnhanceItemCostByUID(m_itemUID);
    bool coinShort = role->getCurrency(kmCurrency_Coin) < static_cast<int64_t>(cost);
    if (m_pCost) {
        m_pCost->setString(QZ_Format::fill("%d", cost));
        m_pCost->setColor(coinShort ? engine::Color3B::RED : engine::Color3B::WHITE);
    }
    if (coinShort) on = false;
    for (engine::ControlButton* b : {m_pAutoEnhance, m_pEnhance})
        if (b) b->setEnabled(on);
    if (m_card) m_card->setItemUID(m_itemUID);
}

// The first two attribute types of the template: the value now and, below the role's level,
// the value one level up.
void QZ_LayerItemUpdate::showAttributes(const ItemData* item, const ItemTemplete* t) {
    // Both rows are hidden first, so an item with fewer than two attributes shows nothing left
    // over from an earlier draw.
    for (int i = 0; i < 2; ++i) {
        if (m_pEffetType[i]) m_pEffetType[i]->setVisible(false);
        if (m_pAtrrdes[i]) m_pAtrrdes[i]->setVisible(false);
    }
    if (!item || !t) return;
    ItemManager* items = ItemManager::getInstance();
    int pair = 0;
    for (const auto& entry : t->getAtrributeMap()) {
        if (pair >= 2) break;
        // The place is used up before the description is looked up: a type without one leaves its
        // row hidden instead of moving the next type up.
        int i = pair++;
        uint16_t type = static_cast<uint16_t>(entry.first);
        DescriptionCommonUnit* row = items->getItemAttributeCommon(type);
        if (!row) continue;
        if (m_pEffetType[i]) {
            items->setSpriteFrame(m_pEffetType[i], row->queryValue("Icon")->toString());
            m_pEffetType[i]->setVisible(true);
        }
        if (!m_pAtrrdes[i]) continue;
        std::string text = items->attrConvertToDes(type, t->getAtrribute(entry.first, item));
        if (item->getItemLevel() < QZ_RoleData::getInstance()->getLevel())
            text += "->" + items->attrConvertToDesValue(
                               type, t->getAtrribute(entry.first, static_cast<uint8_t>(item->getItemLevel() + 1),
                                                     item->getItemRank()));
        m_pAtrrdes[i]->setString(text);
        m_pAtrrdes[i]->setVisible(true);
    }
}

// Both click handlers call this first and rely on it: once it returns true, the item was found and
// they can use findItemData's result without a test of their own.
bool QZ_LayerItemUpdate::mayRise() const {
    const ItemData* item = ItemManager::getInstance()->findItemData(m_itemUID);
    if (!item) return false;
    if (item->getItemLevel() < QZ_RoleData::getInstance()->getGerAndItemMaxLv()) return true;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000242").c_str());
    return false;
}

void QZ_LayerItemUpdate::onUpdateClick(engine::Ref*, unsigned int) {
    if (!mayRise()) return;
    ItemManager* items = ItemManager::getInstance();
    items->cs_item_reinforce(m_itemUID, items->findItemData(m_itemUID)->getItemGerID());
}

void QZ_LayerItemUpdate::onAutoUpdateClick(engine::Ref*, unsigned int) {
    if (!mayRise()) return;
    ItemManager* items = ItemManager::getInstance();
    items->cs_item_max_reinforce(m_itemUID, items->findItemData(m_itemUID)->getItemGerID());
}

void QZ_LayerItemUpdate::onCloseClick(engine::Ref*) {
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    popLayer(true);
}

void QZ_LayerItemUpdate::onSelectItem(engine::Ref*) {}

// The reply's body is not read here. What gets played depends solely on the gains the manager has
// listed by now.
void QZ_LayerItemUpdate::onServerMsgRecv(engine::Node*, void*) { playEnhancePreAnim(); }

// A failed reply left the list empty, so the steps end at once.
void QZ_LayerItemUpdate::playEnhancePreAnim() {
    size_t steps = ItemManager::getInstance()->getEnhanceLevelList().size();
    if (static_cast<size_t>(m_playedSteps) >= steps || !m_pPreAnim[0]) {
        playEnhanceAnimation();
        return;
    }
    m_isPlaying = true;
    dirty();  // the buttons go off while the steps play
    for (engine::ParticleSystem* burst : m_pPreAnim)
        if (burst) burst->resetSystem();
    schedule(schedule_selector(QZ_LayerItemUpdate::watchPreAnim));
}

// Polls the first burst alone; the other bursts do not delay the mark.
void QZ_LayerItemUpdate::watchPreAnim(float) {
    if (m_pPreAnim[0] && m_pPreAnim[0]->isActive()) return;
    // Must come before the next call: without a timeline, playEnhanceAnimation goes straight into
    // the next step, which schedules this poll again, and unscheduling afterwards would cancel
    // that new poll and stall the playback.
    unschedule(schedule_selector(QZ_LayerItemUpdate::watchPreAnim));
    playEnhanceAnimation();
}

void QZ_LayerItemUpdate::playEnhanceAnimation() {
    ItemManager* items = ItemManager::getInstance();
    const std::vector<uint16_t>& gains = items->getEnhanceLevelList();
    // Set here as well, because a layout without the first burst skips the place in
    // playEnhancePreAnim that sets it.
    m_isPlaying = true;
    if (static_cast<size_t>(m_playedSteps) < gains.size()) {
        // The gain picks the mark, kept within 1 to 5: a gain of 0 shows mark 1, 3 shows mark 3
        // and 9 shows mark 5.
        int mark = std::min(std::max(static_cast<int>(gains[m_playedSteps]), 1), kMarks);
        for (int n = 1; n <= kMarks; ++n)
            if (m_pMarks[n - 1]) m_pMarks[n - 1]->setVisible(n == mark);
        // Counted before the redraw, so the level label already includes the gain whose mark is
        // now showing.
        ++m_playedSteps;
        dirty();
        if (m_animationManager && m_animationManager->findSequence(kSequence)) {
            m_animationManager->setAnimationCompletedCallback(
                this, callfunc_selector(QZ_LayerItemUpdate::playEnhancePreAnim));
            m_animationManager->runAnimationsForSequenceNamed(kSequence);
        } else {
            playEnhancePreAnim();  // a layout without the timeline plays the steps at once
        }
        return;
    }
    for (engine::Node* n : m_pMarks)
        if (n) n->setVisible(false);
    // The end of the playback. The counter goes back to 0 so that the next reply starts at its
    // first gain, and the flag and the list are cleared before the redraw, which then shows the
    // full level and may turn the buttons on again.
    m_playedSteps = 0;
    m_isPlaying = false;
    items->enhanceLevelList.clear();
    dirty();
}

engine::LabelTTF* QZ_LayerItemUpdate::getAttributeLabel(int i) const {
    return i >= 1 && i <= 2 ? m_pAtrrdes[i - 1] : nullptr;
}
engine::Node* QZ_LayerItemUpdate::getMark(int n) const { return n >= 1 && n <= kMarks ? m_pMarks[n - 1] : nullptr; }

bool QZ_LayerItemUpdate::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("PositionSign", engine::Node*, m_pPositionSign);
    QZ_BIND_MEMBER("ItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("level", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("cost", engine::LabelTTF*, m_pCost);
    QZ_BIND_MEMBER("AutoEnhance", engine::ControlButton*, m_pAutoEnhance);
    QZ_BIND_MEMBER("Enhance", engine::ControlButton*, m_pEnhance);
    // The last argument is the number the layout's names start from: "n1" to "n5" fill m_pMarks[0]
    // to m_pMarks[4], while the bursts count from 0.
    QZ_BIND_MEMBER_ARRAY("preAnim%d", engine::ParticleSystem*, m_pPreAnim, 0);
    QZ_BIND_MEMBER_ARRAY("EffetType%d", engine::Sprite*, m_pEffetType, 1);
    QZ_BIND_MEMBER_ARRAY("atrrdes%d", engine::LabelTTF*, m_pAtrrdes, 1);
    QZ_BIND_MEMBER_ARRAY("n%d", engine::Node*, m_pMarks, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerItemUpdate::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerItemUpdate::onCloseClick);
    QZ_BIND_MENU("onSelectItem", QZ_LayerItemUpdate::onSelectItem);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerItemUpdate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onUpdateClick", QZ_LayerItemUpdate::onUpdateClick);
    QZ_BIND_CONTROL("onAutoUpdateClick", QZ_LayerItemUpdate::onAutoUpdateClick);
    return nullptr;
}
