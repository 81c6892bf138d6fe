/*
 * Draws the war's main tab from the state in QZ_WorldWarData and turns its buttons into requests,
 * popups or a change of tab. Replies mostly serve as signals: onServerMsgRecv() goes by their
 * number to clear boxes and mark the window dirty, and onResetWnd() rebuilds cards and texts from
 * the shared data. The flag m_bFirstFiveMode decides which list fills the three slots; it is
 * flipped before the matching request and read at each redraw. A timer started in init() rewrites
 * the two countdowns between redraws.
 */
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_LayerWorldGuess.h"
#include "Game/RedCliff/QZ_LayerWorldWarBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarFighter.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/RedCliff/WorldWarMessages.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_killsger02.ccbi";
constexpr const char* kBackText = "返回";

QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// A label the layout did not bind is null and is skipped, so callers need no check of their own.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_LayerWorldWarMain* QZ_LayerWorldWarMain::create() {
    auto* screen = new QZ_LayerWorldWarMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWorldWarMain::QZ_LayerWorldWarMain()
    : QZ_WorldWarTab({WorldWarMsg::kInfoReply, WorldWarMsg::kFirstFiveReply, WorldWarMsg::kTimesPush,
                      WorldWarMsg::kResetReply, WorldWarMsg::kFightReply, WorldWarMsg::kFightersPush,
                      WorldWarMsg::kBuyReply}) {}

QZ_LayerWorldWarMain::~QZ_LayerWorldWarMain() {
    // Stops the tick before the labels it writes to are released.
    unschedule(schedule_selector(QZ_LayerWorldWarMain::timeTick));
    engine::safeRelease(m_pBtnMain);
    for (engine::LabelTTF* l : {m_pChangeCost, m_pNextGetTime, m_pLeftTime, m_pNodeFirst}) engine::safeRelease(l);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pSelfContainer);
    QZ_RELEASE_MEMBER_ARRAY(m_pList);
}

bool QZ_LayerWorldWarMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Needs the layout to be read first, as that binds the button.
    pressTab(m_pBtnMain);
    // Starts the one-second tick on labels that readInto() has just bound. The first full draw is
    // left to onEnter().
    schedule(schedule_selector(QZ_LayerWorldWarMain::timeTick), 1.0f);
    return true;
}

void QZ_LayerWorldWarMain::onEnter() {
    QZ_WorldWarTab::onEnter();
    // Drawing on each entry also picks up data that changed while the screen was not running.
    onResetWnd();
}

bool QZ_LayerWorldWarMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBtnMain", engine::MenuItemImage*, m_pBtnMain);
    QZ_BIND_MEMBER("m_pChangeCost", engine::LabelTTF*, m_pChangeCost);
    QZ_BIND_MEMBER("m_pNextGetTime", engine::LabelTTF*, m_pNextGetTime);
    QZ_BIND_MEMBER("m_pLeftTime", engine::LabelTTF*, m_pLeftTime);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pSelfContainer", engine::Node*, m_pSelfContainer);
    QZ_BIND_MEMBER("m_pListOne", engine::Node*, m_pList[0]);
    QZ_BIND_MEMBER("m_pListTwo", engine::Node*, m_pList[1]);
    QZ_BIND_MEMBER("m_pListThree", engine::Node*, m_pList[2]);
    QZ_BIND_MEMBER("m_pNodeFirst", engine::LabelTTF*, m_pNodeFirst);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onMainClick", QZ_LayerWorldWarMain::onMainClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerWorldWarMain::onRankClick);
    QZ_BIND_MENU("onComboRankClick", QZ_LayerWorldWarMain::onComboRankClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerWorldWarMain::onReportClick);
    QZ_BIND_MENU("onBtnDetailClick", QZ_LayerWorldWarMain::onBtnDetailClick);
    QZ_BIND_MENU("onBtnRankClick", QZ_LayerWorldWarMain::onBtnRankClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    // These three handlers take a sender and an event, so they are resolved as controls and not
    // with the menu items above.
    QZ_BIND_CONTROL("onBtnResetClick", QZ_LayerWorldWarMain::onBtnResetClick);
    QZ_BIND_CONTROL("onBtnGuessClick", QZ_LayerWorldWarMain::onBtnGuessClick);
    QZ_BIND_CONTROL("onBtnBuyClick", QZ_LayerWorldWarMain::onBtnBuyClick);
    return nullptr;
}

// No list is shown here; a cell is empty.
TableViewCell* QZ_LayerWorldWarMain::tableCellAtIndex(TableView* table, unsigned) { return cellWith(table, nullptr); }

// Slots beyond the entries are emptied too, so no card of an old list stays tappable.
void QZ_LayerWorldWarMain::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    setText(m_pChangeCost, QZ_Format::fillKey("30000268", war()->getLeftTimes()));
    setText(m_pNextGetTime, timeText("30000269", war()->getRecoveryTime()));
    setText(m_pLeftTime, timeText("30000270", war()->getWorldWarCountDown()));
    if (m_pContainer) {
        // Each redraw makes a new card, so the old one has to go first or cards would pile up.
        // Without own info the container stays empty.
        m_pContainer->removeAllChildrenWithCleanup(true);
        if (QZ_FighterInfo* self = war()->getSelfInfo())
            if (QZ_NodeWorldWarFighter* card = QZ_NodeWorldWarFighter::create(self)) {
                card->setIsSelf(true);
                m_pContainer->addChild(card);
            }
    }
    engine::Array* source = m_bFirstFiveMode ? war()->getFirstFive() : war()->getFighters();
    // A null list counts as empty, so the loop below still clears the slots.
    unsigned n = source ? source->count() : 0;
    // Runs over the slots and not the entries: with 2 entries the third slot is cleared and stays
    // empty, and with 5 entries only the first 3 are shown.
    for (unsigned i = 0; i < static_cast<unsigned>(kSlots); ++i) {
        if (!m_pList[i]) continue;
        m_pList[i]->removeAllChildrenWithCleanup(true);
        if (i >= n) continue;
        // The cast is unchecked, so both lists must hold QZ_FighterInfo objects. The index is in
        // range, as i is below n here.
        auto* info = static_cast<QZ_FighterInfo*>(source->objectAtIndex(i));
        if (QZ_NodeWorldWarFighter* card = QZ_NodeWorldWarFighter::create(info)) {
            // Only the cards from getFighters() are made fightable; those of the first five are
            // just shown.
            card->setIsFight(!m_bFirstFiveMode);
            m_pList[i]->addChild(card);
        }
    }
    // The label tells what the next tap does: in first-five mode it offers the way back to the
    // opponents.
    setText(m_pNodeFirst, m_bFirstFiveMode ? std::string(kBackText) : QZ_TextMgr::getText("30000271"));
}

// Touches only the two texts, so the cards are not rebuilt every second. The text keys differ from
// those in onResetWnd(), so a change of wording has to cover both pairs.
void QZ_LayerWorldWarMain::timeTick(float) {
    setText(m_pNextGetTime, timeText("30000277", war()->getRecoveryTime()));
    setText(m_pLeftTime, timeText("30000278", war()->getWorldWarCountDown()));
}

// Reads only the number, but 14620's result.
void QZ_LayerWorldWarMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
        case WorldWarMsg::kInfoReply:
        case WorldWarMsg::kFirstFiveReply:
            // Ends the listening for this number. Whoever asks again must call listenFor() first,
            // as onBtnRankClick() and the kFightStale case do.
            stopListening(number);
            removeBoxes();
            dirty();
            break;
        case WorldWarMsg::kResetReply:
        case WorldWarMsg::kTimesPush:
            removeBoxes();
            dirty();
            break;
        // These two redraw but leave any open box alone, unlike the cases above.
        case WorldWarMsg::kFightersPush:
        case WorldWarMsg::kBuyReply: dirty(); break;
        case WorldWarMsg::kFightReply: {
            // Comes first because wait() below may open a new box, which has to stay until
            // kInfoReply clears it.
            removeBoxes();
            ReplyReader r(buffer);
            uint8_t result = 0;
            // On kFightStale the info is asked for again, and its reply redraws the screen. A
            // failed read or another result only clears the boxes.
            if (r.read(result) && result == WorldWarMsg::kFightStale) {
                wait(kLongWait);
                // An earlier kInfoReply may have ended the listening, so it is turned on again
                // before the request goes out.
                listenFor(WorldWarMsg::kInfoReply);
                war()->cs_alien_info();
            }
            break;
        }
        // Takes the numbers not handled above, such as the answers to askSelfRecords() and
        // askWarRecords().
        default: changeOnRecords(number); break;
    }
}

void QZ_LayerWorldWarMain::onBtnBuyClick(engine::Ref*, unsigned) {
    // Buying needs the player's own info; without it the tap ends in a message and no popup is
    // made.
    if (!war()->getSelfInfo()) {
        toast("30000276");
        return;
    }
    if (QZ_LayerWorldWarBuy* popup = QZ_LayerWorldWarBuy::create()) pushLayer(popup, false);
}

void QZ_LayerWorldWarMain::onBtnGuessClick(engine::Ref*, unsigned) {
    war()->cs_alien_guess_info();
    wait(kShortWait);
    if (QZ_LayerWorldGuess* guess = QZ_LayerWorldGuess::create()) pushLayer(guess, false);
}

void QZ_LayerWorldWarMain::onBtnResetClick(engine::Ref*, unsigned) {
    if (!war()->getSelfInfo()) {
        toast("30000276");
        return;
    }
    // With 30 seconds left the message is shown; at 0 or less the confirmation opens.
    if (secondsUntil(war()->getRecoveryTime()) > 0) {
        toast("30000275");
        return;
    }
    confirmReset("30000272");
}

void QZ_LayerWorldWarMain::onBtnDetailClick(engine::Ref*) { openHelp(); }

void QZ_LayerWorldWarMain::onBtnRankClick(engine::Ref*) {
    // Flipped before the reply comes, so a redraw caused by another message in the meantime
    // already uses the new mode and its list.
    m_bFirstFiveMode = !m_bFirstFiveMode;
    wait(kLongWait);
    if (m_bFirstFiveMode) {
        // Turned on before the request, as the last reply with this number ended the listening.
        listenFor(WorldWarMsg::kFirstFiveReply);
        war()->cs_alien_first_five(war()->getGroupID());
    } else {
        listenFor(WorldWarMsg::kInfoReply);
        war()->cs_alien_info();
    }
}

// This tab is already showing, so the tap has no effect.
void QZ_LayerWorldWarMain::onMainClick(engine::Ref*) {}

void QZ_LayerWorldWarMain::onRankClick(engine::Ref*) {
    // Asked before the change of tab; the rank screen shows the rows already held and redraws on
    // kKillRankReply.
    askKillRank();
    wait(kShortWait);
    if (QZ_LayerWorldWarRank* rank = QZ_LayerWorldWarRank::create()) replaceLayer(rank, false);
}

// Opens nothing itself; the answer arrives in the default case of onServerMsgRecv().
void QZ_LayerWorldWarMain::onReportClick(engine::Ref*) { askSelfRecords(); }

void QZ_LayerWorldWarMain::onComboRankClick(engine::Ref*) { askWarRecords(); }
