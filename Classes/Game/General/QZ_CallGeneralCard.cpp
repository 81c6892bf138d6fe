/*
 * Draws one card of the recruitment game and passes its taps on. The layout's nodes are bound by
 * name, then setIndex and setIsFront redraw through onResetWnd, which looks the record up anew in
 * QZ_CallGeneralData, so a redraw is needed after that data changes. Turning runs as a timeline
 * through play, while showFrontRn and showBackRn set a side at once.
 */
#include "Game/General/QZ_CallGeneralCard.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

namespace {

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// The picture named by key "Icon" of that unit of a description section.
void showIconOf(engine::Sprite* sprite, const char* section, uint16_t unit) {
    // When the unit or its "Icon" is missing, the sprite is left as it was.
    DescriptionCommonUnit* row = QZ_DescriptionCommonTable::getInstance()->getDesCommon(section, unit);
    DescriptionCommonUnit* icon = row ? row->queryValue("Icon") : nullptr;
    if (icon) GerDisplay::showPicture(sprite, icon->toString().c_str());
}

}  // namespace

QZ_CallGeneralCard* QZ_CallGeneralCard::create() {
    auto* card = new QZ_CallGeneralCard();
    return engine::autoreleasedIfInit(card, card->init());
}

QZ_CallGeneralCard::QZ_CallGeneralCard() { setWndccb(kLayout); }

QZ_CallGeneralCard::~QZ_CallGeneralCard() {
    // Each node bound in onAssignCCBMemberVariable has its release here, so a new bound member
    // needs a line in both places.
    engine::safeRelease(m_pCardIcon);
    engine::safeRelease(m_pConsume);
    engine::safeRelease(m_pQualityFrame);
    engine::safeRelease(m_pReward);
    engine::safeRelease(m_pTaked);
    engine::safeRelease(m_pTypeOrCountry);
    engine::safeRelease(m_pFront);
    engine::safeRelease(m_pBack);
}

bool QZ_CallGeneralCard::init() { return QZ_LayerWindowEx::init(); }

void QZ_CallGeneralCard::onExit() {
    // A timeline may still be running when the card leaves the scene; without this its end could
    // call a target that no longer expects it.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindowEx::onExit();
}

bool QZ_CallGeneralCard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    // These strings must match the names in the layout. A name that doesn't match leaves its
    // member null, which setText and the two show methods tolerate.
    QZ_BIND_MEMBER("CardIcon", engine::Sprite*, m_pCardIcon);
    QZ_BIND_MEMBER("Consume", engine::LabelTTF*, m_pConsume);
    QZ_BIND_MEMBER("QualityFrame", engine::Node*, m_pQualityFrame);
    QZ_BIND_MEMBER("Reward", engine::LabelTTF*, m_pReward);
    QZ_BIND_MEMBER("Taked", engine::Sprite*, m_pTaked);
    QZ_BIND_MEMBER("TypeOrCountry", engine::Sprite*, m_pTypeOrCountry);
    QZ_BIND_MEMBER("front", engine::Node*, m_pFront);
    QZ_BIND_MEMBER("back", engine::Node*, m_pBack);
    return false;
}

engine::SEL_MenuHandler QZ_CallGeneralCard::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onClickCard", QZ_CallGeneralCard::onClickCard);
    return nullptr;
}

engine::SEL_ControlHandler QZ_CallGeneralCard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_CallGeneralCard::setIndex(int index) {
    m_index = index;
    onResetWnd();
}

void QZ_CallGeneralCard::setIsFront(bool front) {
    m_isFront = front;
    onResetWnd();
}

sCallGeneralCard* QZ_CallGeneralCard::getCard() const {
    // Checked before the cast, since index 256 would wrap to 0 and fetch the card at position 0.
    if (m_index < 0 || m_index > 255) return nullptr;
    return QZ_CallGeneralData::getInstance()->queryCallGeneralCard(static_cast<uint8_t>(m_index));
}

bool QZ_CallGeneralCard::isTaked() const {
    sCallGeneralCard* card = getCard();
    return card && card->getIsTaked();
}

// Reads the front's actual width scale, not m_isFront, so a card part-way through a turn doesn't
// count as shown. The margin below 1 absorbs float rounding.
bool QZ_CallGeneralCard::isShowCard() const { return m_pFront && m_pFront->getScaleX() > 0.99f; }

void QZ_CallGeneralCard::showFrontRn() {
    if (m_pFront) m_pFront->setScaleX(1.0f);
    if (m_pBack) m_pBack->setScaleX(0.0f);
}

void QZ_CallGeneralCard::showBackRn() {
    if (m_pFront) m_pFront->setScaleX(0.0f);
    if (m_pBack) m_pBack->setScaleX(1.0f);
}

// The callback is set or cleared before the sequence starts, so one left from an earlier turn
// can't fire at the end of this one. Without an animation manager nothing runs and the callback is
// not called.
void QZ_CallGeneralCard::play(const char* sequence, engine::Ref* target, engine::SEL_CallFunc callback) {
    if (!m_pAnimationManager) return;
    if (target)
        m_pAnimationManager->setAnimationCompletedCallback(target, callback);
    else
        m_pAnimationManager->clearAnimationCompletedCallback();
    m_pAnimationManager->runAnimationsForSequenceNamed(sequence);
}

// Leaves m_isFront unchanged, so a later onResetWnd goes back to the side that flag holds.
void QZ_CallGeneralCard::playTurnFront(engine::Ref* target, engine::SEL_CallFunc callback) {
    play("showcard", target, callback);
}

void QZ_CallGeneralCard::playTurnBack(engine::Ref* target, engine::SEL_CallFunc callback) {
    play("hidecard", target, callback);
}

void QZ_CallGeneralCard::onResetWnd() {
    sCallGeneralCard* card = getCard();
    // Without a record the card keeps its old texts, pictures and side, even if m_isFront has just
    // changed.
    if (!card) return;
    QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    // The price depends on the turn, not on this card: with two cards taken the turn is 3 and unit
    // 3 is read. When the turn has no unit, as may happen at turn 7, the record read last is used.
    const CallGeneralCost cost = game->queryCallGeneralCost(static_cast<uint8_t>(game->queryCurrentCallGeneralTurn()));
    setText(m_pConsume, QZ_Format::fill("%s:%d", items->getItemNameByTid(cost.costItem), cost.num));
    // Gold, coin and reputation rewards also come this way, because convertDataToCard stores them
    // as item cards with the amount as their number.
    if (card->getType() == 2) {
        ItemTemplete* t = items->findItemTemplete(card->getID());
        if (t) {
            setText(m_pReward, QZ_Format::fill("%s:%d", t->getItemName(), card->getNum()));
            GerDisplay::tint(m_pQualityFrame, t->getItemStar(), 0);
            GerDisplay::showPicture(m_pCardIcon, t->icon.c_str());
            showIconOf(m_pTypeOrCountry, "itemtype.xml", t->getItemType());
        }
    } else if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(card->getID()))) {
        // Types other than 2 are looked up as generals. With no template found, the reward text,
        // frame and pictures stay as they were.
        setText(m_pReward, QZ_Format::fill("%s:%d", t->getGerName(), card->getNum()));
        GerDisplay::tint(m_pQualityFrame, t->getGerStar(), 0);
        GerDisplay::showPicture(m_pCardIcon, t->getGerCard());
        showIconOf(m_pTypeOrCountry, "countrytype.xml", t->getGerKingdom());
    }
    if (m_pTaked) m_pTaked->setVisible(card->getIsTaked());
    // Sets the scales outright, so a redraw during a turn jumps to the side held in m_isFront.
    if (m_isFront)
        showFrontRn();
    else
        showBackRn();
}

void QZ_CallGeneralCard::onClickCard(engine::Ref*) {
    // A card marked as reward ignores taps; others need a QZ_CallGeneralMainView above them in the
    // node tree, or the tap does nothing.
    if (m_isReward) return;
    if (auto* screen = engine::findAncestor<QZ_CallGeneralMainView>(this)) screen->onClickCard(this);
}
