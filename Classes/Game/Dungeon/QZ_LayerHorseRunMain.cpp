/*
 * Shows the plays left and the best score held by the mini-game data and starts a play on a tap.
 * The constructor listens for the replies; init then reads the layout, asks for the info and
 * paints at once with what the data already holds. The info reply only marks the window dirty, so
 * fresh figures appear through onResetWnd, while a start reply with result 1 moves on to the play
 * screen.
 */
#include "Game/Dungeon/QZ_LayerHorseRunMain.h"

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/HorseRunKit.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/SideModeIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

using namespace SideModeIds;

namespace {
constexpr float kWaitSeconds = 5.0f;

QZ_MiniGameData* data() { return QZ_MiniGameData::getInstance(); }
}  // namespace

QZ_LayerHorseRunMain* QZ_LayerHorseRunMain::create() {
    auto* screen = new QZ_LayerHorseRunMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerHorseRunMain::QZ_LayerHorseRunMain() {
    data();  // the manager hears the replies first
    QZ_Replies::registerAll(this, {kKillGerInfoReply, kKillGerRunReply}, callfuncND_selector(QZ_LayerHorseRunMain::onServerMsgRecv));
    HorseRunKit::showMainFrame(false);
}

QZ_LayerHorseRunMain::~QZ_LayerHorseRunMain() {
    // Undoes the hiding done in the constructor; destroying this screen is what brings the main
    // frame back.
    HorseRunKit::showMainFrame(true);
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pButtonBeginMatch);
    engine::safeRelease(m_pMatchCount);
    engine::safeRelease(m_pMatchRecord);
}

bool QZ_LayerHorseRunMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Reading the layout sets the three members, so it comes before onResetWnd. A name the layout
    // lacks leaves its member null, which onResetWnd skips.
    QZ_LayoutFile::readInto(this, kLayout, this);
    data()->cs_killGer_info();
    onResetWnd();
    return true;
}

bool QZ_LayerHorseRunMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pButtonBeginMatch", engine::ControlButton*, m_pButtonBeginMatch);
    QZ_BIND_MEMBER("m_pMatchCount", engine::LabelTTF*, m_pMatchCount);
    QZ_BIND_MEMBER("m_pMatchRecord", engine::LabelTTF*, m_pMatchRecord);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHorseRunMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerHorseRunMain::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHorseRunMain::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onMatchClick", QZ_LayerHorseRunMain::onMatchClick);
    return nullptr;
}

void QZ_LayerHorseRunMain::onResetWnd() {
    if (m_pMatchCount) m_pMatchCount->setString(QZ_Format::fillKey("70000251", data()->getHorseRunLeftCount()));
    if (m_pMatchRecord) m_pMatchRecord->setString(QZ_Format::fillKey("70000252", data()->getHorseRunBestScore()));
    // With 0 plays left the button is disabled. This is the only check of the count here, as
    // onMatchClick sends its request without one.
    if (m_pButtonBeginMatch) m_pButtonBeginMatch->setEnabled(data()->getHorseRunLeftCount() > 0);
}

//   17102: the window refreshes on the next tick.
//   17104: u8 result: the message boxes go; 1 opens the play screen.
void QZ_LayerHorseRunMain::onServerMsgRecv(engine::Node*, void* message) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(message, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    if (number == kKillGerInfoReply) {
        dirty();
    } else if (number == kKillGerRunReply) {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        // Any other result leaves the player on this screen, with the prompts already gone.
        if (r.get<uint8_t>() == 1) data()->gotoHorseRunGame();
    }
}

void QZ_LayerHorseRunMain::onMatchClick(engine::Ref*, unsigned int) {
    // The prompt covers the wait for 17104, whose handler clears it before looking at the result.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    data()->cs_killGer_run();
}

void QZ_LayerHorseRunMain::onCloseClick(engine::Ref*) {
    HorseRunKit::goHome();
}
