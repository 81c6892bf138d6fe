#include "Game/Login/QZ_SceneLoading.h"

#include <cstdlib>

#include "Common/PlatformHelper.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SettingKeys.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
QZ_SceneLoading::ProgressObserver s_progress = nullptr;
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
}  // namespace

const std::vector<uint16_t>& QZ_SceneLoading::loadingNumbers() {
    static const std::vector<uint16_t> numbers = {10102, 14027, 14502, 10602, 14028, 10605, 10412, 10202, 10513,
                                                  10711, 10702, 10802, 10902, 11102, 10303, 11602, 10154, 12008,
                                                  10519, 12102, 12103, 10451, 10460, 10470, 14802, 11002};
    return numbers;
}

void QZ_SceneLoading::setProgressObserver(ProgressObserver observer) { s_progress = observer; }

const char* QZ_SceneLoading::managerOf(uint16_t reply) {
    switch (reply) {
        case 10102: return "QZ_RoleData";
        case 14027:
        case 14502: return "QZ_GerManager";
        case 14028:
        case 10605:
        case 11002: return "ItemManager";
        case 10412:
        case 10451:
        case 10460:
        case 10470: return "QZ_TeamData";
        case 10202: return "QZ_ChapterManager";
        case 10513:
        case 10519:
        case 10711: return "QZ_ExplorerManager";
        case 10702:
        case 12008: return "QZ_ShopManager";
        case 10802: return "QZ_DataPVPManager";
        case 10902: return "QZ_TreasureScrambleManager";
        case 11102: return "QZ_CallGeneralData";
        case 10303: return "QZ_PublicNoticeData";
        case 11602: return "QZ_DataShowPic";
        case 10154: return "QZ_TutorialManager";
        case 12102:
        case 12103: return "QZ_KingDataManager";
        case 14802: return "QZ_SevenConsumeManager";
        default: return "";
    }
}

QZ_SceneLoading::QZ_SceneLoading() {
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : {LoginMsg::kAccountLoginReply, LoginMsg::kVersionReply, LoginMsg::kIdentifyStateReply})
        registry->registerResponseObject(number, callfuncND_selector(QZ_SceneLoading::onServerMsgRecv), this);
}

QZ_SceneLoading::~QZ_SceneLoading() {
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

// Tears the managers of an earlier login down, then loads (first entry after a login) or logs in
// again first (auto-connect 2: a reconnection).
bool QZ_SceneLoading::init() {
    if (!Layer::init()) return false;
    clearData();
    m_replyCount = 0;
    schedule(schedule_selector(QZ_SceneLoading::tick), kTickInterval);
    m_reconnection = SocketClient::getInstance()->getCanAutoConnect() >= 2;
    if (m_reconnection)
        initConnect();
    else
        initData();
    return true;
}

void QZ_SceneLoading::initConnect() { cs_version(); }

// 12301: string client version.
void QZ_SceneLoading::cs_version() {
    message()->showMessage(text("30000461"), kVersionMaskSeconds);
    m_awaitingVersion = true;
    sendStringRequest(LoginMsg::kVersionCheck, PlatformHelper::getVervion());
}

// 10001: u32 account id, u32 valid time, string account name, string login ticket, string MAC
// address, u16 server id; all from the server-list store's kept values.
void QZ_SceneLoading::cs_account_login() {
    m_awaitingLogin = true;
    sendAccountLogin();
}

void QZ_SceneLoading::sendAccountLogin() {
    QZ_ServerList* store = QZ_ServerList::getInstance();
    engine::log("Send proto:%d", LoginMsg::kAccountLogin);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(LoginMsg::kAccountLogin);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT32(static_cast<uint32_t>(std::strtoul(store->getAccountID().c_str(), nullptr, 10)));
    b->WriteUINT32(static_cast<uint32_t>(store->getValidTime()));
    b->Write(store->getAccountName());
    b->Write(store->getLoginTicket());
    b->Write(SocketClient::getMacAddress());
    b->WriteUINT16(static_cast<uint16_t>(store->getNowServerID()));
    client->sendRequest(r);
}

void QZ_SceneLoading::initData() {
    if (m_loading) return;
    m_loading = true;
    message()->removeALLMessage();
    message()->showMessage("获取数据中...", kLoadingMaskSeconds);
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : loadingNumbers())
        registry->registerResponseObject(number, callfuncND_selector(QZ_SceneLoading::onServerMsgRecv), this);
    QZ_NotificationManager::getInstence()->removeTips();
    LoadInstance();
}

void QZ_SceneLoading::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    switch (number) {
    case LoginMsg::kVersionReply: sc_version(b); break;
    case LoginMsg::kAccountLoginReply: sc_account_login(b); break;
    case LoginMsg::kIdentifyStateReply: sc_role_identify_state(b); break;
    case LoginMsg::kBagRegistered: break;
    default: countReply(number); break;
    }
}

// 12302: u8 result, then four (string name, u16 value): the check value's multiplier, increment,
// modulus and start value, which seed the request check value (a zero modulus is guarded there)
// whatever the result; a cut reply seeds zeros.
uint8_t QZ_SceneLoading::readVersion(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    uint16_t values[4] = {0, 0, 0, 0};
    r.read(result);
    for (uint16_t& v : values) {
        std::string unused;
        r.str(unused);
        r.read(v);
    }
    if (SocketClient::isAlive()) SocketClient::getInstance()->seedProtoCheckValue(values[3], values[0], values[1], values[2]);
    return result;
}

// 12302: u8 result (1 accepted, 2 refused); four times a string (not used) and a u16: multiplier,
// increment, modulus, start value of the check values. The seed is taken whatever the result
// (the socket client guards a modulus of 0).
void QZ_SceneLoading::sc_version(SerBuffer* b) {
    if (!m_awaitingVersion) return;
    m_awaitingVersion = false;
    uint8_t result = readVersion(b);
    engine::log("version result %d", result);
    if (result == 1) {
        cs_account_login();
    } else if (result == 2) {
        m_stopped = true;
        message()->showMessage(text("30000454"), text("30000458"), text("30000456"), this,
                               menu_selector(QZ_SceneLoading::goUpdate));
    }
}

// 10002: u16 result; when 1: u8 has-role (only this byte is read here). A refusal, or an account
// without a role, leads back to the login background with the refusal's toast over it.
void QZ_SceneLoading::sc_account_login(SerBuffer* b) {
    ReplyReader r(b);
    if (m_stopped || !m_awaitingLogin) return;
    m_awaitingLogin = false;
    message()->removeALLMessage();
    uint16_t result = 0;
    r.read(result);
    if (result == 1) {
        if (SocketClient::isAlive()) SocketClient::getInstance()->onLoggedIn();
        uint8_t hasRole = 0;
        r.read(hasRole);
        if (hasRole == 1) {
            initData();
        } else {
            engine::log("reconnect errcode:%d", hasRole);
            backToLoginBackground(nullptr);
        }
        engine::log("Login verify succeed!\n");
        return;
    }
    static const char* const kRefusals[] = {"30000462", "30000463", "30000464", "30000465"};
    backToLoginBackground(result >= 2 && result <= 5 ? kRefusals[result - 2] : "30000466");
}

// 10138: u8 identification state.
void QZ_SceneLoading::sc_role_identify_state(SerBuffer* b) {
    ReplyReader r(b);
    if (!m_awaitingIdentify || m_finished) return;
    m_awaitingIdentify = false;
    uint8_t state = 0;
    r.read(state);
    QZ_RoleData::getInstance()->setNameIdentifyState(state);
    enterLoginNotice();
}

// Every counted arrival raises the count, duplicates included. The role information also asks
// for the ranking list, the king's entry leaves the king's room again, and the numbers whose
// replies come in pages or arrive more than once are dropped after their first arrival.
void QZ_SceneLoading::countReply(uint16_t number) {
    switch (number) {
    case LoginMsg::kRoleInfoReply:
        m_roleInfoArrived = true;
        QZ_DataPVPManager::getInstance()->cs_pvp_get_list();
        break;
    case LoginMsg::kKingEnterReply: QZ_KingDataManager::getInstance()->cs_king_quit(); break;
    case 14027:
    case 14028:
    case 14502:
    case 14802:
        if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(number, this);
        break;
    default: break;
    }
    ++m_replyCount;
    if (s_progress) s_progress(m_replyCount, kNeededReplies, managerOf(number));
}

// The game is not entered on a lost connection: the loading waits while the reconnect dialog is
// up (its reconnection replaces this scene).
void QZ_SceneLoading::tick(float) {
    if (m_replyCount < kNeededReplies) {
        engine::log("QZ_SceneLoading::tick replies %d", m_replyCount);
        return;
    }
    if (!m_stopped && !SocketClient::getInstance()->isLoggedInLinkUp()) {
        engine::log("QZ_SceneLoading::tick replies %d, the connection is lost: waiting", m_replyCount);
        return;
    }
    unschedule(schedule_selector(QZ_SceneLoading::tick));
    if (m_stopped) return;
    finish();
}

// The game counts as entered: flags written, automatic reconnection at level 2, then the
// identification state (asked of the server when the platform wants one) and the login notice.
void QZ_SceneLoading::finish() {
    message()->removeALLMessage();
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(SettingKeys::kGameInitOver, true);
    settings->setBoolForKey(LoginKeys::kAutoMergeGerFragment, false);
    settings->setBoolForKey(LoginKeys::kAutoMergeEquipFragment, false);
    SocketClient::getInstance()->canAutoConnect(2);
    sendSmeltRequests();
    auto* platform = dynamic_cast<QZ_SDKManager*>(QZ_SDKFactory::getInstance()->getSDKPlatform());
    if (platform && platform->getNeedIdentifyName()) {
        m_awaitingIdentify = true;
        sendEmptyRequest(LoginMsg::kIdentifyState);
    } else {
        QZ_RoleData::getInstance()->setNameIdentifyState(1);
        enterLoginNotice();
    }
}

// Decided on the role's data of this login, which the role information has filled by now; without
// it the role's level is unknown and nothing is asked.
void QZ_SceneLoading::sendSmeltRequests() {
    if (!m_roleInfoArrived) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    if (role->getLevel() >= role->getSmeltLimit()) smelt->cs_factory_smelterInfo();
    if (role->getLevel() >= role->getFactoryLimit()) smelt->cs_factory_storeInfo();
}

// The scene change waits for the frame's scene step, so this layer (and its scene) outlive the
// handler or tick that asked for it.
void QZ_SceneLoading::enterLoginNotice() {
    if (m_finished) return;
    m_finished = true;
    engine::log("QZ_SceneLoading: enter the login notice");
    engine::Director::getInstance()->replaceScene(QZ_LoginNotice::scene());
}

void QZ_SceneLoading::goUpdate(engine::Ref*) {
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kCheckedUpdate, false);
    backToLoginBackground(nullptr);
}

// No account is logged in on this connection any more, so a later loss offers no reconnection.
void QZ_SceneLoading::backToLoginBackground(const char* toastKey) {
    if (SocketClient::isAlive()) SocketClient::getInstance()->canAutoConnect(0);
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    director->replaceScene(QZ_SceneLoginBackground::scene());
    QZ_SDKPlatform::playLobbyMusic();
    if (!toastKey) return;
    std::string key = toastKey;
    engine::MainThreadQueue::getInstance()->post([key] { message()->showMessage(text(key.c_str())); });
}
