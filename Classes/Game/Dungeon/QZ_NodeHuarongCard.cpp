/*
 * Shows a reward card that starts face down, is turned over by a layout timeline and ends face up
 * with a general or an item. The type, id, count and claimed flag must be set before resetToReward
 * or onTurnFronAmination, because the front is filled from them. A turn goes from
 * onTurnFronAmination through the timeline to onAnimationOver, which marks the card as shown and
 * then tells the popup found among its ancestors. Clicks are passed up to the same popup, so the
 * card takes no decision about them itself.
 */
#include "Game/Dungeon/QZ_NodeHuarongCard.h"

#include <memory>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemType.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_general_card2.ccbi";
// Tints the node from the r, g and b columns of a table row, each narrowed to 8 bits. A missing
// node or row leaves the colour as it was.
void colourFrom(engine::Node* node, const char* file, uint16_t row) {
    DescriptionCommonUnit* unit = QZ_DescriptionCommonTable::getInstance()->getDesCommon(file, row);
    if (!node || !unit) return;
    node->setColor(engine::Color3B(static_cast<uint8_t>(unit->queryValue("r")->toInt()),
                                   static_cast<uint8_t>(unit->queryValue("g")->toInt()),
                                   static_cast<uint8_t>(unit->queryValue("b")->toInt())));
}
// Without a table row the sprite keeps the frame it already had.
void iconFrom(engine::Sprite* sprite, const char* file, uint16_t row) {
    DescriptionCommonUnit* unit = QZ_DescriptionCommonTable::getInstance()->getDesCommon(file, row);
    if (unit) ItemManager::getInstance()->setSpriteFrame(sprite, unit->valueOf("Icon"));
}
// The popup is looked up at each use rather than stored, so the card holds no pointer that could
// go stale. The result is null while the card is not below a popup, which both callers test.
QZ_LayerHuarongReward* popupOf(engine::Node* card) {
    return engine::findAncestor<QZ_LayerHuarongReward>(card);
}
}  // namespace

QZ_NodeHuarongCard* QZ_NodeHuarongCard::create() {
    auto* card = new QZ_NodeHuarongCard();
    return engine::autoreleasedIfInit(card, card->init());
}

QZ_NodeHuarongCard::~QZ_NodeHuarongCard() {
    // The manager is reference counted and may outlive the card, so its callback has to be cleared
    // before the release or it could call a destroyed object.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    for (engine::Node* n : std::initializer_list<engine::Node*>{CardIcon, Consume, QualityFrame, Reward, Taked,
                                                                 TypeOrCountry, front, back, scroller})
        engine::safeRelease(n);
}

bool QZ_NodeHuarongCard::init() {
    if (!QZ_LayerWindow::init()) return false;
    setIndex(0);
    setIsFront(false);
    setIsGet(false);
    setTypeID(0);
    setNum(0);
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    // This has to follow the layout read, since it works on the nodes bound there.
    resetBack();
    return true;
}

// The timeline's callback goes with the card.
void QZ_NodeHuarongCard::onExit() {
    // A card that leaves in mid-turn therefore gets no onAnimationOver from the timeline, and the
    // popup hears nothing of that turn.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

bool QZ_NodeHuarongCard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("CardIcon", engine::Sprite*, CardIcon);
    QZ_BIND_MEMBER("Consume", engine::LabelTTF*, Consume);
    QZ_BIND_MEMBER("QualityFrame", engine::Node*, QualityFrame);
    QZ_BIND_MEMBER("Reward", engine::LabelTTF*, Reward);
    QZ_BIND_MEMBER("Taked", engine::Node*, Taked);
    QZ_BIND_MEMBER("TypeOrCountry", engine::Sprite*, TypeOrCountry);
    QZ_BIND_MEMBER("front", engine::Node*, front);
    QZ_BIND_MEMBER("back", engine::Node*, back);
    // Bound by hand instead of through the macro because the menu needs a setting as soon as it is
    // assigned: not swallowing touches lets a drag that starts on the card also reach what lies
    // beneath it.
    if (target == this && memberName == "scroller") {
        engine::assignMember(scroller, node);
        if (scroller) scroller->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeHuarongCard::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onClickCard", QZ_NodeHuarongCard::onClickCard);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHuarongCard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Faces are swapped by scale, 0 for the hidden one and 1 for the visible one. Only m_shown is
// cleared among the states; the reward data, IsGet and IsFront stay as set.
void QZ_NodeHuarongCard::resetBack() {
    m_shown = false;
    if (Consume) Consume->setString(QZ_TextMgr::getText("30000772"));
    if (Taked) Taked->setVisible(false);
    if (front) front->setScale(0);
    if (back) back->setScale(1);
}

// Puts the front up at once, without the timeline and without touching m_shown or IsFront. Type 1
// is drawn as a general and every other type as an item.
void QZ_NodeHuarongCard::resetToReward() {
    if (front) front->setScale(1);
    if (back) back->setScale(0);
    if (Taked) Taked->setVisible(getIsGet());
    if (m_type == 1) onResetGeneralFront();
    else onResetItemFront();
}

void QZ_NodeHuarongCard::onResetItemFront() {
    static const uint16_t kCurrencies[] = {ItemID::kGold, ItemID::kCoin, ItemID::kReputation};
    // Currency types carry no id of their own, so it is derived and stored over TypeID: type 4
    // gives index 4 - 3 = 1, which is kCoin. Type 2 keeps the id that was set.
    if (m_type >= 3 && m_type <= 5) setTypeID(kCurrencies[m_type - 3]);
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(getTypeID());
    if (!t) return;
    if (Reward) Reward->setString(QZ_Format::fill("%s:%d", t->getItemName(), getNum()));
    colourFrom(QualityFrame, "quality.xml", t->getItemStar());
    ItemManager::getInstance()->setSpriteFrame(CardIcon, t->icon);
    iconFrom(TypeOrCountry, "itemtype.xml", t->getItemType());
}

void QZ_NodeHuarongCard::onResetGeneralFront() {
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(getTypeID());
    if (!t) return;
    // The name arrives in a buffer that this method owns; the unique_ptr frees it with delete[] on
    // return. A null name is shown as an empty one.
    std::unique_ptr<char[]> name(QZ_GerManager::getInstance()->getGerRealName(getTypeID(), 0));
    if (Reward) Reward->setString(QZ_Format::fill("%s:%d", name ? name.get() : "", getNum()));
    colourFrom(QualityFrame, "quality.xml", t->getGerStar());
    ItemManager::getInstance()->setSpriteFrame(CardIcon, t->getGerCard());
    iconFrom(TypeOrCountry, "countrytype.xml", t->getGerKingdom());
}

// The front is filled before the timeline starts, so the reward is already in place when the card
// comes round. The reward text stays hidden until onAnimationOver.
void QZ_NodeHuarongCard::onTurnFronAmination() {
    resetToReward();
    if (Reward) Reward->setVisible(false);
    // With no timeline to wait for, the turn ends immediately, so the popup is still told.
    if (!m_pAnimationManager) {
        onAnimationOver();
        return;
    }
    m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_NodeHuarongCard::onAnimationOver));
    m_pAnimationManager->runAnimationsForSequenceNamed(kTimeline);
}

// Ends a turn. The callback is cleared so that a later sequence on the same manager does not
// report again, and both flags are set before the popup is called, so it sees the card as already
// shown.
void QZ_NodeHuarongCard::onAnimationOver() {
    if (Reward) Reward->setVisible(true);
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    m_shown = true;
    setIsFront(true);
    if (QZ_LayerHuarongReward* popup = popupOf(this)) popup->onCardTurned(this);
}

void QZ_NodeHuarongCard::onClickCard(engine::Ref*) {
    if (QZ_LayerHuarongReward* popup = popupOf(this)) popup->onCardClicked(this);
}
