/*
 * Shows the kill rank as a list of row nodes, together with the left times and the two countdowns.
 * Rows and texts are read from QZ_WorldWarData at each redraw, and replies act only through their
 * number: some clear boxes and mark the window dirty, some only clear boxes, and the rest go to
 * changeOnRecords(). The class sets up no timer of its own, so the countdown texts are written by
 * onResetWnd() alone. Guess and buy open as layers on top, while the main tab replaces this
 * screen.
 */
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_LayerWorldGuess.h"
#include "Game/RedCliff/QZ_LayerWorldWarBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_NodeWorldWarRank.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/RedCliff/WorldWarMessages.h"
#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_killsger03.ccbi";

QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
// Callers use the result directly, so getKillRank() has to give an array even when there are no
// rows.
engine::Array* rows() { return QZ_WorldWarData::getInstance()->getKillRank(); }
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_LayerWorldWarRank* QZ_LayerWorldWarRank::create() {
    auto* screen = new QZ_LayerWorldWarRank();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWorldWarRank::QZ_LayerWorldWarRank()
    : QZ_WorldWarTab({WorldWarMsg::kResetReply, WorldWarMsg::kTimesPush, WorldWarMsg::kViewOtherReply,
                      WorldWarMsg::kKillRankReply}) {}

QZ_LayerWorldWarRank::~QZ_LayerWorldWarRank() {
    engine::safeRelease(m_pBtnRank);
    for (engine::LabelTTF* l : {m_pChangeCost, m_pNextGetTime, m_pLeftTime}) engine::safeRelease(l);
    engine::safeRelease(m_pSelfContainer);
    engine::safeRelease(m_pContainer);
}

bool QZ_LayerWorldWarRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Needs the layout to be read first, as that binds the button.
    pressTab(m_pBtnRank);
    engine::Size rowSize;
    // A row without data is made just to measure the row size and is never added to a parent. If
    // it cannot be made, rowSize keeps its default value.
    if (QZ_NodeWorldWarRank* probe = QZ_NodeWorldWarRank::create(nullptr)) rowSize = probe->getNodeSize();
    // The kill rank list goes into m_pSelfContainer, whatever that name suggests.
    buildList(m_pSelfContainer, rowSize, rows()->count());
    // Has to follow buildList(), since it reloads the list made there.
    onResetWnd();
    return true;
}

bool QZ_LayerWorldWarRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBtnRank", engine::MenuItemImage*, m_pBtnRank);
    QZ_BIND_MEMBER("m_pChangeCost", engine::LabelTTF*, m_pChangeCost);
    QZ_BIND_MEMBER("m_pNextGetTime", engine::LabelTTF*, m_pNextGetTime);
    QZ_BIND_MEMBER("m_pLeftTime", engine::LabelTTF*, m_pLeftTime);
    QZ_BIND_MEMBER("m_pSelfContainer", engine::Node*, m_pSelfContainer);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onMainClick", QZ_LayerWorldWarRank::onMainClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerWorldWarRank::onRankClick);
    QZ_BIND_MENU("onComboRankClick", QZ_LayerWorldWarRank::onComboRankClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerWorldWarRank::onReportClick);
    QZ_BIND_MENU("onBtnDetailClick", QZ_LayerWorldWarRank::onBtnDetailClick);
    QZ_BIND_MENU("onBtnRankClick", QZ_LayerWorldWarRank::onBtnRankClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarRank::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    // Handlers with an event argument are resolved here as controls; those with a sender alone are
    // menu items.
    QZ_BIND_CONTROL("onBtnResetClick", QZ_LayerWorldWarRank::onBtnResetClick);
    QZ_BIND_CONTROL("onBtnGuessClick", QZ_LayerWorldWarRank::onBtnGuessClick);
    QZ_BIND_CONTROL("onBtnBuyClick", QZ_LayerWorldWarRank::onBtnBuyClick);
    return nullptr;
}

void QZ_LayerWorldWarRank::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    setText(m_pChangeCost, QZ_Format::fillKey("30000279", war()->getLeftTimes()));
    setText(m_pNextGetTime, timeText("30000280", war()->getRecoveryTime()));
    setText(m_pLeftTime, timeText("30000281", war()->getWorldWarCountDown()));
    // Reads the count again, so the list follows an array that grew or shrank: from 10 entries to
    // 8, it is reloaded with 8 rows.
    reloadList(rows()->count());
}

// An index past the end, such as 5 with 5 entries, gives cellWith() a null row in place of a read
// beyond the array. The cast is unchecked, so the array must hold QZ_FighterInfo objects.
TableViewCell* QZ_LayerWorldWarRank::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeWorldWarRank* row =
        idx < rows()->count() ? QZ_NodeWorldWarRank::create(static_cast<QZ_FighterInfo*>(rows()->objectAtIndex(idx)))
                              : nullptr;
    return cellWith(table, row);
}

void QZ_LayerWorldWarRank::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // A reply that cannot be opened is dropped here. Of the others only the number is used, as the
    // redraw takes its data from QZ_WorldWarData.
    if (!QZ_Replies::open(data, number)) return;
    switch (number) {
        // The boxes are cleared at once, while the redraw is only requested through dirty().
        case WorldWarMsg::kKillRankReply:
        case WorldWarMsg::kResetReply:
            removeBoxes();
            dirty();
            break;
        // These two clear the boxes and do not ask for a redraw.
        case WorldWarMsg::kTimesPush:
        case WorldWarMsg::kViewOtherReply: removeBoxes(); break;
        // Takes the answers to askSelfRecords() and askWarRecords(), among any other numbers.
        default: changeOnRecords(number); break;
    }
}

void QZ_LayerWorldWarRank::onBtnResetClick(engine::Ref*, unsigned) {
    // With 45 seconds left the tap ends in a message; at 0 or less the player is asked to confirm.
    if (secondsUntil(war()->getRecoveryTime()) > 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000283").c_str());
        return;
    }
    confirmReset("30000282");
}

void QZ_LayerWorldWarRank::onBtnGuessClick(engine::Ref*, unsigned) {
    // Pushed on top, so this screen is still there when the guess layer closes. A change of tab
    // uses replaceLayer() instead.
    if (QZ_LayerWorldGuess* guess = QZ_LayerWorldGuess::create()) pushLayer(guess, false);
}

void QZ_LayerWorldWarRank::onBtnBuyClick(engine::Ref*, unsigned) {
    // A popup whose init() failed comes back as null and is not pushed.
    if (QZ_LayerWorldWarBuy* popup = QZ_LayerWorldWarBuy::create()) pushLayer(popup, false);
}

void QZ_LayerWorldWarRank::onBtnDetailClick(engine::Ref*) { openHelp(); }

void QZ_LayerWorldWarRank::onMainClick(engine::Ref*) {
    // The new main screen starts with the opponents, as its first-five mode is off by default.
    if (QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create()) replaceLayer(main, false);
}

// Leads back to the main screen here, whereas the same selector on the main screen switches its
// first-five mode.
void QZ_LayerWorldWarRank::onBtnRankClick(engine::Ref* sender) { onMainClick(sender); }

// This tab is already showing, so the tap has no effect.
void QZ_LayerWorldWarRank::onRankClick(engine::Ref*) {}

// Only asks, like onComboRankClick() below; this screen stays until the answer reaches
// changeOnRecords().
void QZ_LayerWorldWarRank::onReportClick(engine::Ref*) { askSelfRecords(); }

void QZ_LayerWorldWarRank::onComboRankClick(engine::Ref*) { askWarRecords(); }
