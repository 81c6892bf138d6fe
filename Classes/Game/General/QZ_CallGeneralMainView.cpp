/*
 * Drives the card game screen between the player, QZ_CallGeneralData and the server. A button or
 * card tap sends a request, onServerMsgRecv takes the reply, and a matching handler plays card
 * turns whose end callback redraws the screen. In each batch of turns just the first card carries
 * that callback, so a batch reports its end once; when no card needs turning, the handlers for
 * start, draw-all and refresh call the next step directly. m_busy covers the time from Start to
 * the end of the shuffle, and m_popupPending tells a single draw apart from the other turns that
 * end in onCardTurnFront.
 */
#include "Game/General/QZ_CallGeneralMainView.h"

#include <random>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_CallGeneralCard.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"

using namespace general_ids;

namespace {

// Upper limit for the wait message; the end callbacks normally take it down sooner through
// removeALLMessage.
constexpr float kWaitSeconds = 60.0f;
constexpr int kDetailZOrder = 4;
// Serves just as the right-hand number of the "x/99" labels; the counts themselves are not clamped
// to it.
constexpr int kMaxCount = 99;
constexpr uint16_t kShareType = 10001;
constexpr const char* kStateSection = "callgeneral_state_des.xml";
constexpr const char* kVipSection = "callgeneral_openall_viplevel.xml";

// The fixed seed makes each run produce the same sequence of shuffles until seedShuffle sets
// another one.
std::minstd_rand& shuffleSource() {
    static std::minstd_rand source(20150101);
    return source;
}

// Parts stay null when the layout doesn't bind them, so show and setText skip null and the callers
// need no checks.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void waitMask() { QZ_Message::sharedQZ_Message()->showMessage(" ", kWaitSeconds); }

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

}  // namespace

void QZ_CallGeneralMainView::seedShuffle(uint32_t seed) { shuffleSource().seed(seed); }

uint32_t QZ_CallGeneralMainView::nextShuffle() { return static_cast<uint32_t>(shuffleSource()()); }

QZ_CallGeneralMainView* QZ_CallGeneralMainView::create() {
    auto* screen = new QZ_CallGeneralMainView();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_CallGeneralMainView::QZ_CallGeneralMainView() { setWndccb(kLayout); }

// Unregisters from the replies first, so none can reach the screen while its members are being
// released.
QZ_CallGeneralMainView::~QZ_CallGeneralMainView() {
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_cards);
    engine::safeRelease(m_pDescription);
    engine::safeRelease(m_pGiveUp);
    engine::safeRelease(m_pRefresh);
    engine::safeRelease(m_pReset);
    engine::safeRelease(m_pResume);
    engine::safeRelease(m_pStart);
    engine::safeRelease(m_pOpenall);
    engine::safeRelease(m_pRefreshFree);
    engine::safeRelease(m_pResumeFree);
    engine::safeRelease(m_pOpenAllNode);
    engine::safeRelease(m_pTotalCallGeneralCard);
    engine::safeRelease(m_pLabelGetCount);
    engine::safeRelease(m_pLabelRefreshCount);
    QZ_RELEASE_MEMBER_ARRAY(m_pHolder);
    engine::safeRelease(m_pCallGeneralCardNum);
    engine::safeRelease(m_pOpenAllCost);
}

bool QZ_CallGeneralMainView::init() {
    QZ_CallGeneralData::getInstance();  // the game's data hears the replies first
    ItemManager::getInstance();
    // Registered before the base init, so an init that fails leaves the registration in place
    // until the destructor drops it.
    QZ_Replies::registerAll(this, {kCardDrawReply, kCardRefreshReply, kCardOneKeyReply, ItemMsg::kUpdate},
                            callfuncND_selector(QZ_CallGeneralMainView::onServerMsgRecv));
    if (!QZ_LayerWindowEx::init()) return false;
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_CallGeneralMainView::onAnimationComplette));
    return true;
}

// Gives each card its zero-based index, the same number that is later sent as the draw position
// and used to find the card for a reply. A card that can't be created leaves a null slot, which is
// why the loops over m_cards test for null. The base call comes last, with the cards already in
// their holders.
void QZ_CallGeneralMainView::onInitDidFinish() {
    for (int i = 0; i < kCards; ++i) {
        QZ_CallGeneralCard* card = QZ_CallGeneralCard::create();
        if (!card) continue;
        card->setIndex(i);
        if (m_pHolder[i]) m_pHolder[i]->addChild(card);
        // The extra reference keeps the card valid even when its holder was not bound and addChild
        // was skipped.
        engine::assignRetained(m_cards[i], card);
    }
    QZ_LayerWindowEx::onInitDidFinish();
}

void QZ_CallGeneralMainView::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    // With the callback cleared, onAnimationComplette won't come to reset the flag, and a flag
    // left set would make onClickStart ignore every tap.
    m_busy = false;
    QZ_LayerWindowEx::onExit();
}

bool QZ_CallGeneralMainView::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_MEMBER("Description", engine::LabelTTF*, m_pDescription);
    QZ_BIND_MEMBER("GiveUp", engine::ControlButton*, m_pGiveUp);
    QZ_BIND_MEMBER("Refresh", engine::ControlButton*, m_pRefresh);
    QZ_BIND_MEMBER("Reset", engine::ControlButton*, m_pReset);
    QZ_BIND_MEMBER("Resume", engine::ControlButton*, m_pResume);
    QZ_BIND_MEMBER("Start", engine::ControlButton*, m_pStart);
    QZ_BIND_MEMBER("Openall", engine::ControlButton*, m_pOpenall);
    QZ_BIND_MEMBER("RefreshFree", engine::Node*, m_pRefreshFree);
    QZ_BIND_MEMBER("ResumeFree", engine::Node*, m_pResumeFree);
    QZ_BIND_MEMBER("OpenAllNode", engine::Node*, m_pOpenAllNode);
    QZ_BIND_MEMBER("TotalCallGeneralCard", engine::Node*, m_pTotalCallGeneralCard);
    QZ_BIND_MEMBER("m_pLabelGetCount", engine::LabelTTF*, m_pLabelGetCount);
    QZ_BIND_MEMBER("m_pLabelRefreshCount", engine::LabelTTF*, m_pLabelRefreshCount);
    QZ_BIND_MEMBER_ARRAY("n%d", engine::Node*, m_pHolder, 1);
    QZ_BIND_MEMBER("CallGeneralCardNum", engine::LabelTTF*, m_pCallGeneralCardNum);
    QZ_BIND_MEMBER("OpenAllCost", engine::LabelTTF*, m_pOpenAllCost);
    return false;
}

engine::SEL_MenuHandler QZ_CallGeneralMainView::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_CallGeneralMainView::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onClickRefresh", QZ_CallGeneralMainView::onClickRefresh);
    QZ_BIND_CONTROL("onClickResume", QZ_CallGeneralMainView::onClickResume);
    QZ_BIND_CONTROL("onClickGiveUp", QZ_CallGeneralMainView::onClickGiveUp);
    QZ_BIND_CONTROL("onClickStart", QZ_CallGeneralMainView::onClickStart);
    QZ_BIND_CONTROL("onClickReset", QZ_CallGeneralMainView::onClickReset);
    QZ_BIND_CONTROL("onClickOpenall", QZ_CallGeneralMainView::onClickOpenAll);
    return nullptr;
}

// Finds a bound part by its layout name. The card holders and "TotalCallGeneralCard" are not in
// the table, so they give null just like an unknown name.
engine::Node* QZ_CallGeneralMainView::getPart(const std::string& member) const {
    const std::pair<const char*, engine::Node*> parts[] = {
        {"Description", m_pDescription}, {"GiveUp", m_pGiveUp}, {"Refresh", m_pRefresh}, {"Reset", m_pReset},
        {"Resume", m_pResume}, {"Start", m_pStart}, {"Openall", m_pOpenall}, {"RefreshFree", m_pRefreshFree},
        {"ResumeFree", m_pResumeFree}, {"OpenAllNode", m_pOpenAllNode}, {"m_pLabelGetCount", m_pLabelGetCount},
        {"m_pLabelRefreshCount", m_pLabelRefreshCount}, {"CallGeneralCardNum", m_pCallGeneralCardNum},
        {"OpenAllCost", m_pOpenAllCost}};
    for (const auto& p : parts)
        if (member == p.first) return p.second;
    return nullptr;
}

// ---------------------------------------------------------------- drawing

bool QZ_CallGeneralMainView::isVip() const {
    // A missing unit or a missing "levellimit" counts as not VIP. The limit itself is included:
    // with a limit of 5, level 5 passes and level 4 does not.
    DescriptionCommonUnit* unit = QZ_DescriptionCommonTable::getInstance()->getDesCommon(kVipSection, 1);
    DescriptionCommonUnit* limit = unit ? unit->queryValue("levellimit") : nullptr;
    return limit && QZ_RoleData::getInstance()->getVipLevel() >= limit->toInt();
}

// Takes the token's item id from cost entry 1 whatever the current turn is, so the count doesn't
// change its meaning as the prices change from turn to turn.
uint32_t QZ_CallGeneralMainView::tokensHeld() {
    const CallGeneralCost unit1 = QZ_CallGeneralData::getInstance()->queryCallGeneralCost(1);
    return ItemManager::getInstance()->getItemEntityCount(unit1.costItem);
}

// Redraws everything from the data. The card panel comes after each card's own reset, so the face
// chosen by the game state is the one that stays.
void QZ_CallGeneralMainView::onResetWnd() {
    for (QZ_CallGeneralCard* card : m_cards)
        if (card) card->onResetWnd();
    onResetButtonPanel();
    onResetCardPanel();
    showCounts();
    showDescription();
}

// Hides all state-dependent parts and then shows those of the current state, so nothing from the
// previous state stays visible. A part added to one of the cases must also be in the list that
// gets hidden.
void QZ_CallGeneralMainView::onResetButtonPanel() {
    // The turn handlers disable the buttons; this redraw is where they become usable again after a
    // draw or a refresh.
    setButtonsEnable(true);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(m_pLabelRefreshCount, QZ_Format::fill("%d/%d", role->getRefreshTimes(), kMaxCount));
    setText(m_pLabelGetCount, QZ_Format::fillKey("60000286", role->getCardTimes(), kMaxCount));
    engine::Node* const parts[] = {m_pGiveUp, m_pRefresh, m_pRefreshFree, m_pReset, m_pStart, m_pResume,
                                   m_pResumeFree, m_pOpenall, m_pOpenAllNode, m_pLabelGetCount, m_pLabelRefreshCount};
    for (engine::Node* n : parts) show(n, false);
    const bool vip = isVip();
    switch (QZ_CallGeneralData::getInstance()->queryCurrentCallGeneralState()) {
        // New deal: the player can refresh, which uses up the counted refreshes, or start.
        case 0:
            // The casts give the braced list one element type; with mixed pointer types the loop
            // would not compile.
            for (engine::Node* n : {static_cast<engine::Node*>(m_pRefresh), static_cast<engine::Node*>(m_pLabelRefreshCount),
                                    static_cast<engine::Node*>(m_pStart)})
                show(n, true);
            break;
        // Cards are face down and none of the give-up parts show; drawing all at once is offered
        // to VIP players alone.
        case 1:
            show(m_pLabelGetCount, true);
            show(m_pOpenall, vip);
            show(m_pOpenAllNode, vip);
            break;
        // A game to be picked up again: resume it or give it up. Resume runs the same turn and
        // shuffle as Start.
        case 2:
            for (engine::Node* n : {static_cast<engine::Node*>(m_pGiveUp), m_pRefreshFree, static_cast<engine::Node*>(m_pResume),
                                    m_pResumeFree})
                show(n, true);
            break;
        // Drawing as in state 1, but with giving up offered as well.
        case 3:
            show(m_pLabelGetCount, true);
            show(m_pGiveUp, true);
            show(m_pRefreshFree, true);
            show(m_pOpenall, vip);
            show(m_pOpenAllNode, vip);
            break;
        // Covers state 4, all cards taken, and also any value not handled above, so the player
        // still has a way to a new deal.
        default:
            show(m_pReset, true);
            show(m_pRefreshFree, true);
            break;
    }
}

// In the drawing states 1 and 3 only taken cards show their face; in the others all do. For
// example, in state 3 with card 2 taken, card 2 is face up and the other five show their backs.
void QZ_CallGeneralMainView::onResetCardPanel() {
    const int state = QZ_CallGeneralData::getInstance()->queryCurrentCallGeneralState();
    const bool shuffled = state == 1 || state == 3;
    for (QZ_CallGeneralCard* card : m_cards)
        if (card) card->setIsFront(!shuffled || card->isTaked());
}

// Shows the tokens held next to the price of drawing all the remaining cards from the current turn
// on.
void QZ_CallGeneralMainView::showCounts() {
    QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
    setText(m_pCallGeneralCardNum, std::to_string(tokensHeld()));
    setText(m_pOpenAllCost,
            std::to_string(game->queryAllCallGeneralNumber(static_cast<uint8_t>(game->queryCurrentCallGeneralTurn()))));
}

// While cards can be drawn the text carries the price of a draw; otherwise it is the description
// row numbered by the state.
void QZ_CallGeneralMainView::showDescription() {
    QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
    const int state = game->queryCurrentCallGeneralState();
    if (state == 1 || state == 3)
        setText(m_pDescription, QZ_Format::fillKey("70000002", game->queryCallGeneralCost(0).num));
    else
        setText(m_pDescription, QZ_GameInfo::GetDescription(kStateSection, static_cast<uint16_t>(state)));
}

void QZ_CallGeneralMainView::setButtonsEnable(bool on) {
    for (engine::ControlButton* b : {m_pGiveUp, m_pRefresh, m_pReset, m_pStart, m_pResume, m_pOpenall})
        if (b) b->setEnabled(on);
}

// ---------------------------------------------------------------- start and shuffle

void QZ_CallGeneralMainView::onClickStart(engine::Ref*, unsigned int) {
    // Ignores a second tap while a shuffle is under way, which would otherwise start the turns
    // again.
    if (m_busy) return;
    waitMask();
    m_busy = true;
    bool first = true;
    for (QZ_CallGeneralCard* card : m_cards) {
        if (!card || card->isTaked()) continue;
        // The callback goes to the first untaken card alone; handing it to each card would start
        // one shuffle per card.
        if (first) card->playTurnBack(this, callfunc_selector(QZ_CallGeneralMainView::onCardTurnBack));
        else card->playTurnBack(nullptr, nullptr);
        first = false;
    }
    setButtonsEnable(false);
    if (first) onCardTurnBack();  // nothing to turn: shuffle at once
}

void QZ_CallGeneralMainView::onClickResume(engine::Ref* sender, unsigned int event) { onClickStart(sender, event); }

void QZ_CallGeneralMainView::onCardTurnBack() {
    waitMask();
    // Picks one of the four shuffle timelines. A random value of 10 gives 10 % 4 = 2, so 1 + 2 = 3
    // and "changecard3" is played.
    m_lastShuffle = 1 + static_cast<int>(nextShuffle() % 4);
    playCcbAnimation("changecard" + std::to_string(m_lastShuffle));
    // Hidden for the length of the shuffle; onAnimationComplette shows it again.
    show(m_pDescription, false);
}

// The end of any timeline of the screen: the shuffled cards may be drawn.
void QZ_CallGeneralMainView::onAnimationComplette() {
    // Before this flag is set a tap on a card can't draw, so the player has to wait until the
    // cards have stopped moving.
    QZ_CallGeneralData::getInstance()->setcanCallGeneral(true);
    m_busy = false;
    setButtonsEnable(true);
    show(m_pDescription, true);
    dirty();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}

// ---------------------------------------------------------------- drawing a card

void QZ_CallGeneralMainView::onClickCard(QZ_CallGeneralCard* card) {
    // Cards that merely display a reward don't react to taps.
    if (!card || card->getIsReward()) return;
    QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
    // Drawing is tried first, and tokens are checked before the remaining draws, so a player short
    // of both sees the token message. These checks just spare a request; the card turns when the
    // server's reply comes, not here.
    if (game->getcanCallGeneral() && !card->isTaked()) {
        if (tokensHeld() < game->queryCallGeneralCost(0).num)
            toast("70000269");
        else if (QZ_RoleData::getInstance()->getCardTimes() > 0)
            game->cs_card_draw(static_cast<uint8_t>(card->getIndex()));
        else
            toast("60000288");
        // Also reached after a refusal message, so tapping a card that could be drawn never goes
        // on to the detail view, which would give away its face.
        return;
    }
    sCallGeneralCard* reward = card->getCard();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A detail opens only for a card that has data and is showing its face.
    if (!reward || !card->isShowCard() || !scene) return;
    engine::Node* detail = nullptr;
    // Generals and items have separate detail layers; both get the id from the card's data.
    if (reward->getType() == kmCardType_General)
        detail = QZ_LayerGerDetail::create(static_cast<short>(reward->getID()), 0);
    else
        detail = QZ_LayerItemDetail::createByType(static_cast<uint16_t>(reward->getID()));
    // Added to the running scene instead of this screen, so the detail is not a child of the
    // window.
    if (detail) scene->addChild(detail, kDetailZOrder);
}

void QZ_CallGeneralMainView::on_sc_card_draw() {
    // The position comes from the game's data, which has handled the reply before this screen
    // does. It is unsigned, so the one upper check is enough before it indexes m_cards.
    const uint8_t pos = QZ_CallGeneralData::getInstance()->getTakePos();
    if (pos >= kCards) return;
    waitMask();
    // Must be set before the turn ends, because onCardTurnFront reads it to decide on the popup.
    m_popupPending = true;
    if (QZ_CallGeneralCard* card = m_cards[pos]) {
        card->playTurnFront(this, callfunc_selector(QZ_CallGeneralMainView::onCardTurnFront));
        card->dirty();
    }
    setButtonsEnable(false);
    // The token label is updated at once; the rest of the panel waits for the redraw after the
    // turn.
    setText(m_pCallGeneralCardNum, std::to_string(tokensHeld()));
}

// A card turned up: after a single draw, the reward popup on the activity window above.
void QZ_CallGeneralMainView::onCardTurnFront() {
    // Ends three kinds of turn: a single draw, showing the remaining cards after the popup, and
    // drawing all.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (m_popupPending) {
        // Cleared before the popup is built, because the popup's callback turns the other cards
        // and ends here again; a flag still set would push a second popup.
        m_popupPending = false;
        QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
        sCallGeneralCard* card = game->queryCallGeneralCard(game->getTakePos());
        QZ_LayerAllEvent* events = engine::findAncestor<QZ_LayerAllEvent>(this);
        // The hub's "callgeneral" page holds this screen; elsewhere (the shop) no popup shows.
        if (events && card) {
            // The popup takes 2 for a general and 1 for anything else.
            QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(card->getType() == kmCardType_General ? 2 : 1,
                                                                 static_cast<uint16_t>(card->getID()), card->getNum());
            if (popup) {
                popup->setShareType(kShareType);
                // Through this target the popup leads on to the second pass, which turns up the
                // cards the player did not draw.
                popup->setTarget(this, callfuncO_selector(QZ_CallGeneralMainView::on_cc_callgeneral_show_all_card));
                events->pushLayer(popup, false);
            }
        }
    }
    dirty();
}

// Turns up the untaken cards to show what else was in the deal. Each is first reset and put on its
// back, so the turn starts from there; taken cards are skipped. The closing onCardTurnFront finds
// no popup pending, so it just removes the wait message and redraws.
void QZ_CallGeneralMainView::on_cc_callgeneral_show_all_card(engine::Ref*) {
    bool first = true;
    for (QZ_CallGeneralCard* card : m_cards) {
        if (!card || card->isTaked()) continue;
        card->onResetWnd();
        card->setIsFront(false);
        card->playTurnFront(first ? this : nullptr, callfunc_selector(QZ_CallGeneralMainView::onCardTurnFront));
        first = false;
    }
    if (first) onCardTurnFront();
}

// ---------------------------------------------------------------- turning all

void QZ_CallGeneralMainView::onClickOpenAll(engine::Ref*, unsigned int) {
    // Needs tokens for all the remaining cards and one draw for each. The number left is kCards +
    // 1 - turn: at turn 1 that is 6 + 1 - 1 = 6, at turn 3 it is 4.
    QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
    const int turn = game->queryCurrentCallGeneralTurn();
    if (tokensHeld() < game->queryAllCallGeneralNumber(static_cast<uint8_t>(turn)))
        toast("70000269");
    else if (QZ_RoleData::getInstance()->getCardTimes() >= kCards + 1 - turn)
        game->cs_card_onekey();
    else
        toast("60000288");
}

// Runs on the server's reply, although its name starts like the request methods. Cards already
// showing are left alone, and since m_popupPending is not set here, no reward popup follows.
void QZ_CallGeneralMainView::on_cs_card_onekey() {
    setButtonsEnable(false);
    bool first = true;
    for (QZ_CallGeneralCard* card : m_cards) {
        if (!card || card->isShowCard()) continue;
        card->dirty();
        card->setIsFront(false);
        if (first) {
            // Put up only when a card really turns, as the end of that turn is what removes it.
            waitMask();
            card->playTurnFront(this, callfunc_selector(QZ_CallGeneralMainView::onCardTurnFront));
        } else {
            card->playTurnFront(nullptr, nullptr);
        }
        first = false;
    }
    // With no card to turn, the closing step runs directly, so the screen is still redrawn.
    if (first) onCardTurnFront();
    setText(m_pCallGeneralCardNum, std::to_string(tokensHeld()));
}

// ---------------------------------------------------------------- refresh, give up, reset

void QZ_CallGeneralMainView::onClickRefresh(engine::Ref*, unsigned int) {
    // Of the three buttons that send the refresh request, this is the only one that checks the
    // remaining refreshes first.
    if (QZ_RoleData::getInstance()->getRefreshTimes() > 0)
        QZ_CallGeneralData::getInstance()->cs_card_refresh();
    else
        toast("60000287");
}

// Giving up and resetting send the same request as a refresh, without looking at the refresh
// count.
void QZ_CallGeneralMainView::onClickGiveUp(engine::Ref*, unsigned int) { QZ_CallGeneralData::getInstance()->cs_card_refresh(); }

void QZ_CallGeneralMainView::onClickReset(engine::Ref*, unsigned int) { QZ_CallGeneralData::getInstance()->cs_card_refresh(); }

// A new deal plays in two steps: the cards that show a face turn to their backs, then all cards
// turn up with the new deal. If every card is already on its back, the second step starts at once.
void QZ_CallGeneralMainView::on_sc_card_refresh() {
    bool first = true;
    for (QZ_CallGeneralCard* card : m_cards) {
        if (!card || !card->isShowCard()) continue;
        card->playTurnBack(first ? this : nullptr, callfunc_selector(QZ_CallGeneralMainView::onCardTurnBackWhileResetCard));
        first = false;
    }
    setButtonsEnable(false);
    if (first) onCardTurnBackWhileResetCard();
}

// Takes in all the cards, including those the first step skipped. Each is set to its back and
// marked for redraw before it turns up, so that the turn ends on the new deal's card.
void QZ_CallGeneralMainView::onCardTurnBackWhileResetCard() {
    bool first = true;
    for (QZ_CallGeneralCard* card : m_cards) {
        if (!card) continue;
        card->setIsFront(false);
        card->dirty();
        card->playTurnFront(first ? this : nullptr, callfunc_selector(QZ_CallGeneralMainView::onCardTurnFrontWhileResetCard));
        first = false;
    }
}

// Redraws the panel for the new state, which also enables the buttons that on_sc_card_refresh
// disabled.
void QZ_CallGeneralMainView::onCardTurnFrontWhileResetCard() {
    dirty();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}

// 11106, 11108, 11121: u8 result (1 applied by the game's data first). 10614: the item store
// changed the token count.
void QZ_CallGeneralMainView::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    // The item store's message is handled before the result byte is read. Only texts are
    // refreshed, so a turn or shuffle in progress is not disturbed and the buttons keep their
    // state.
    if (number == ItemMsg::kUpdate) {
        showCounts();
        showDescription();
        return;
    }
    ReplyReader r(b);
    uint8_t result = 0;
    // A reply too short to hold the result, or a result other than 1, changes nothing on the
    // screen.
    if (!r.u8(result) || result != 1) return;
    if (number == kCardDrawReply) on_sc_card_draw();
    else if (number == kCardOneKeyReply) on_cs_card_onekey();
    else if (number == kCardRefreshReply) on_sc_card_refresh();
}
