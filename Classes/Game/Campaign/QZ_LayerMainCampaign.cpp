/*
 * Opens campaign and side-mode screens inside one hub window. entersubLayer chooses by screen
 * number: some screens are created at once, while others first register their reply numbers and
 * send a request, and onServerMsgRecv opens the screen when an answer arrives. Both ways end in
 * showSubLayer, which swaps the shown window for the new one. m_campaignType remembers the last
 * mode asked for, and a reset enters that mode again.
 */
#include "Game/Campaign/QZ_LayerMainCampaign.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_LayerAdvance.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerHard.h"
#include "Game/Campaign/QZ_LayerNormal.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerChangban.h"
#include "Game/Dungeon/QZ_LayerDivining.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Dungeon/QZ_NodeNanMan.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"

using namespace CampaignIds;

namespace {
// The entry requests and answers of the server-kept modes.
constexpr uint16_t kFirstBossInfo = 11201, kFirstBossClosed = 11202, kFirstBossOpen = 11203;
constexpr uint16_t kClimbInfo = 11301, kClimbFirst = 11302, kClimbState = 11303, kClimbResult = 11305;
constexpr uint16_t kSecondBossInfo = 12401, kSecondBossClosed = 12402, kSecondBossOpen = 12403;
constexpr uint16_t kChangbanInfo = 13404;
constexpr uint16_t kDiviningInfo = 13902;
// Indexes into the event manager's list, so they hold only while the list keeps this order.
constexpr int kFirstBossEvent = 0, kClimbEvent = 1, kSecondBossEvent = 2;
constexpr uint8_t kClimbLost = 2;
constexpr float kChangbanWait = 30.0f;
}  // namespace

QZ_LayerMainCampaign* QZ_LayerMainCampaign::create(int type, bool isFirst) {
    auto* hub = new QZ_LayerMainCampaign();
    return engine::autoreleasedIfInit(hub, hub->init(type, isFirst));
}

QZ_LayerMainCampaign::~QZ_LayerMainCampaign() {
    // Modes may still be waiting for answers when the hub goes, so the registrations end before
    // the object does.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_LayerMainCampaign::init(int type, bool isFirst) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kHubLayout, this, m_pAnimationManager);
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("open");
    m_campaignType = type;
    m_isFirst = isFirst;
    // The reset that follows enters whatever m_campaignType holds, so the first screen is opened
    // there and not in init.
    dirty();
    return true;
}

bool QZ_LayerMainCampaign::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMainCampaign::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMainCampaign::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerMainCampaign::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // A mode kept on the server sends its entry request again here, so its screen returns only
    // with the new answer.
    entersubLayer(m_campaignType);
}

QZ_LayerMainCampaign* QZ_LayerMainCampaign::findHub(engine::Node* node) {
    return engine::findSelfOrAncestor<QZ_LayerMainCampaign>(node);
}

QZ_LayerMainCampaign* QZ_LayerMainCampaign::runningHub() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* main = scene ? scene->getChildByTag(kTagMainScene) : nullptr;
    // The cast gives null for a null pointer as well as for another type, so a missing scene, main
    // layer or hub all come out as none.
    return dynamic_cast<QZ_LayerMainCampaign*>(main ? main->getChildByTag(kTagHub) : nullptr);
}

void QZ_LayerMainCampaign::showSubLayer(QZ_LayerWindow* window) {
    // A screen that could not be created leaves the one on show in place.
    if (!window) return;
    if (QZ_LayerWindow* shown = getSubLayer()) shown->replaceLayer(window, false);
    else pushLayer(window, false);
}

void QZ_LayerMainCampaign::request(int type, std::initializer_list<uint16_t> numbers) {
    // Stored before the answer comes, so a reset during the wait asks for the same mode again.
    m_campaignType = type;
    for (uint16_t n : numbers)
        CampaignWire::listen(this, n, callfuncND_selector(QZ_LayerMainCampaign::onServerMsgRecv));
}

void QZ_LayerMainCampaign::dropNumbers(std::initializer_list<uint16_t> numbers) {
    for (uint16_t n : numbers) CampaignWire::unlisten(this, n);
}

void QZ_LayerMainCampaign::clearPopups() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }

// Branches that set screen go on to the end, where the type is stored and the window shown.
// Branches that must ask the server return early, since request has already stored the type and
// the answer opens the window.
void QZ_LayerMainCampaign::entersubLayer(int type) {
    QZ_LayerWindow* screen = nullptr;
    switch (type) {
        case kScreenNormalMap: screen = QZ_LayerNormal::create(); break;
        case kScreenAdventure: screen = QZ_LayerAdventure::create(m_isFirst); break;
        case kScreenFirstBoss:
            request(type, {kFirstBossClosed, kFirstBossOpen});
            sendEmptyRequest(kFirstBossInfo, kFirstBossClosed);
            return;
        case kScreenClimb:
            request(type, {kClimbFirst, kClimbState, kClimbResult});
            sendEmptyRequest(kClimbInfo, kClimbState);
            return;
        case kScreenSecondBoss:
            request(type, {kSecondBossClosed, kSecondBossOpen});
            sendEmptyRequest(kSecondBossInfo, kSecondBossClosed);
            return;
        case kScreenEliteMap: screen = QZ_LayerAdvance::create(); break;
        case kScreenHardMap: screen = QZ_LayerHard::create(); break;
        case kScreenChallengeGod: screen = QZ_ChallengeGodMain::create(); break;
        case kScreenChangban:
            QZ_EventManager::getInstence()->cs_cbpo_info();
            request(type, {kChangbanInfo});
            QZ_Message::sharedQZ_Message()->showMessage("", kChangbanWait);
            return;
        case kScreenDivining:
            request(type, {kDiviningInfo});
            QZ_DiviningData::getInstance()->cs_augur_info(false);
            return;
        case kScreenUnrivaled: screen = QZ_LayerUnrivaledChapter::create(); break;
        case kScreenTerrace: screen = QZ_LayerTerrace::create(); break;
        case kScreenPalace:
            // One screen number covers two screens: the main one once the player has entered, the
            // entrance before that.
            if (QZ_ManagerPalaceTreasure::getInstance()->getEntered()) screen = QZ_LayerPalaceTreasureMain::create();
            else screen = QZ_LayerPalaceTreasureEntrance::create();
            break;
        // Leaves before m_campaignType is touched, so a later reset still opens the last valid
        // screen.
        default: return;
    }
    m_campaignType = type;
    showSubLayer(screen);
}

// Answers of the entry requests; each drops the numbers it names.
//   11202 / 12402 (boss closed), 11203 / 12403 (boss open): the boss panel, unless the closed
//   answer finds the fight running (then the open answer follows);
//   11302, 11303, 11305: the floor-climbing screens; 13404: Changban;
//   13902: u8 result, 1 opens divining, anything else shows "50000051".
void QZ_LayerMainCampaign::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
        case kFirstBossClosed:
        case kFirstBossOpen: onBossAnswer(number, kFirstBossEvent, kFirstBossOpen, false); break;
        case kSecondBossClosed:
        case kSecondBossOpen: onBossAnswer(number, kSecondBossEvent, kSecondBossOpen, true); break;
        case kClimbFirst:
        case kClimbState:
        case kClimbResult: onClimbAnswer(number); break;
        case kChangbanInfo:
            dropNumbers({kChangbanInfo});
            clearPopups();
            showSubLayer(QZ_LayerChangban::create());
            break;
        case kDiviningInfo: {
            dropNumbers({kDiviningInfo});
            ReplyReader r(buffer);
            // Starts at 0 so that a reply too short to hold the byte is treated as a refusal.
            uint8_t result = 0;
            r.u8(result);
            if (result != 1) {
                QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("50000051").c_str());
                break;
            }
            showSubLayer(QZ_LayerDivining::create());
            break;
        }
        default: break;
    }
}

// Handles both answers of a boss mode. If 11202 arrives while event 0 is open, only 11202 is
// dropped and the method returns; 11203 then skips the first block and opens the panel. If the
// event is not open, 11202 drops both numbers and opens the panel itself.
void QZ_LayerMainCampaign::onBossAnswer(uint16_t number, int eventIndex, uint16_t openNumber, bool second) {
    if (number != openNumber) {
        dropNumbers({number});
        engine::Array* events = QZ_EventManager::getInstence()->getEvenlist();
        // A missing list, a list too short or an entry of another type gives null, which counts as
        // not open, so the panel is shown without waiting.
        auto* event = dynamic_cast<QZ_EventData*>(events && events->count() > static_cast<unsigned>(eventIndex)
                                                      ? events->objectAtIndex(eventIndex)
                                                      : nullptr);
        clearPopups();
        if (event && event->getIsOpen()) return;  // the open answer follows
    }
    dropNumbers({openNumber});
    // The closed answer has already cleared the boxes above.
    if (number == openNumber) clearPopups();
    // The cast gives both arms of the choice a common pointer type; two different window classes
    // would not compile here without it.
    showSubLayer(second ? static_cast<QZ_LayerWindow*>(QZ_NodeNanMan::create()) : QZ_NodeHuLao::create());
}

void QZ_LayerMainCampaign::onClimbAnswer(uint16_t number) {
    // One answer settles the entry, so all three numbers go at once and a later one cannot open a
    // second screen.
    dropNumbers({kClimbFirst, kClimbState, kClimbResult});
    // 11302 and 11303 end here; only a fight result, 11305, goes on to the event data and the
    // reward panel.
    if (number != kClimbResult) {
        clearPopups();
        showSubLayer(QZ_LayerHuaRong::create());
        return;
    }
    engine::Array* events = QZ_EventManager::getInstence()->getEvenlist();
    auto* climb = dynamic_cast<QZ_EventData2*>(events && events->count() > kClimbEvent
                                                   ? events->objectAtIndex(kClimbEvent)
                                                   : nullptr);
    // A lost fight leads back to the same screen as a plain entry, any other result to
    // QZ_NodeHuaRong. Without event data the result counts as not lost.
    if (climb && climb->getLastFightResult() == kClimbLost) {
        showSubLayer(QZ_LayerHuaRong::create());
    } else {
        clearPopups();
        showSubLayer(QZ_NodeHuaRong::create());
    }
    // Comes after the sub-screen and does not depend on the fight's outcome, only on the event
    // data reporting a reward.
    if (climb && climb->getIsHaveSyccReward()) QZ_LayerHuarongReward::showOnce(kZPanelOnScene);
}
