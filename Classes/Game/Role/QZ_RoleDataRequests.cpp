// The role's requests, the replies to them, the payment results and the shared operations.
#include <algorithm>

#include "Common/PayMentView.h"
#include "Common/PlatformHelper.h"
#include "Common/QZ_Audio.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SendRequest.h"
#include "Common/ReplyReader.h"
#include "Common/SettingKeys.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerFirstRecharge.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

using R = QZ_RoleData;

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

void QZ_RoleData::sendEmpty(uint16_t number) { sendEmptyRequest(number); }

// A request with its head written, for the caller to add its fields and send.
SocketRequest* QZ_RoleData::beginRequest(uint16_t number) {
    engine::log("Send proto:%d", number);
    return SocketClient::getInstance()->newRequest(number);
}

int QZ_RoleData::cs_role_info() {
    sendEmpty(RoleMsg::kRoleInfo);
    return 1;
}

int QZ_RoleData::cs_role_challengegod_info() {
    sendEmpty(RoleMsg::kChallengeGodInfo);
    return 1;
}

int QZ_RoleData::cs_role_setting() {
    sendEmpty(RoleMsg::kRoleSetting);
    return 1;
}

int QZ_RoleData::cs_role_buy_coin_value() {
    sendEmpty(RoleMsg::kBuyCoinValue);
    return 1;
}

int QZ_RoleData::cs_invite_info() {
    sendEmpty(RoleMsg::kInviteInfo);
    return 1;
}

int QZ_RoleData::cs_monthVIP_info() {
    sendEmpty(RoleMsg::kMonthVipInfo);
    return 1;
}

int QZ_RoleData::cs_monthVIP_buy() {
    sendEmpty(RoleMsg::kMonthVipBuy);
    return 1;
}

int QZ_RoleData::cs_monthVIP_get_gift() {
    sendEmpty(RoleMsg::kMonthVipGetGift);
    return 1;
}

int QZ_RoleData::cs_monthVIP_buy_reward() {
    sendEmpty(RoleMsg::kMonthVipBuyReward);
    return 1;
}

int QZ_RoleData::cs_monthVIP_hron_pass() {
    sendEmpty(RoleMsg::kMonthVipHronPass);
    return 1;
}

// 11122 with the wait mask: the reply closes it.
int QZ_RoleData::cs_card_times() {
    message()->showMessage("", 5.0f);
    sendEmpty(RoleMsg::kCardTimes);
    return 1;
}

// 16601 with the wait mask: the reply closes it.
int QZ_RoleData::cs_reincarnation_bang() {
    message()->showMessage("", 5.0f);
    sendEmpty(RoleMsg::kReincarnation);
    return 1;
}

// 10150: u8 type (2 night mute); u16 value (1 on, 0 off).
int QZ_RoleData::cs_role_push_setting(unsigned char type, unsigned short value) {
    SocketRequest* request = beginRequest(RoleMsg::kPushSetting);
    request->getBuffer()->WriteUINT8(type);
    request->getBuffer()->WriteUINT16(value);
    SocketClient::getInstance()->sendRequest(request);
    return 1;
}

// 10105: u8 purchase kind (kBuyTimesType).
int QZ_RoleData::cs_role_buy_energy(unsigned char type) {
    SocketRequest* request = beginRequest(RoleMsg::kBuyEnergy);
    request->getBuffer()->WriteUINT8(type);
    SocketClient::getInstance()->sendRequest(request);
    return 1;
}

// 10530 after the price check: the price of the next free explore against gold plus bonus gold.
// A missing price (-1) always passes.
int QZ_RoleData::cs_explore_free() {
    int price = getExplorFreeNeedMonney();
    if (price != -1 && static_cast<long long>(getGoldBoune()) + getGold() < price) {
        message()->showMessage("  ", text("30000471"), text("30000472"), text("30000473"), this,
                               menu_selector(QZ_RoleData::goCharge), nullptr);
        return 0;
    }
    sendEmpty(RoleMsg::kExploreFree);
    return 1;
}

// 10125: u16 count; count x u8 settings codes. Nine codes are kept; the length says how many
// were stored. A missing count changes nothing.
void QZ_RoleData::sc_role_setting(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t count = 0;
    if (!r.read(count)) return;
    uint32_t n = r.bounded(count, 1, kSettingsCapacity);
    std::fill(std::begin(m_settings), std::end(m_settings), 0);
    for (uint32_t i = 0; i < n; ++i) r.read(m_settings[i]);
    m_settingLength = static_cast<uint16_t>(n);
}

// 10151: u8 result; when 1: u8 type (1 PvP push, 2 night mute); u16 value (1 on).
void QZ_RoleData::sc_role_push_setting(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0, type = 0;
    uint16_t value = 0;
    if (!r.read(result) || result != 1 || !r.read(type) || !r.read(value)) return;
    if (type == 1) setisPvpPushopen(value == 1);
    else if (type == 2) setisPushNightMute(value == 1);
}

// 10531: u8 result (2 and 3 are refusals shown as toasts).
void QZ_RoleData::sc_explore_free(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result == 2) message()->showMessage(text("30000474"));
    else if (result == 3) message()->showMessage(text("30000475"));
}

// 11123 (also pushed): u8 card draws done; u8 refreshes done. A missing field stores nothing.
void QZ_RoleData::sc_card_times(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t done = 0;
    if (r.read(done)) {
        engine::log("已经抽卡的次数%d", done);
        setCardTimes(99 - done);
    }
    if (r.read(done)) {
        engine::log("已经刷新的次数%d", done);
        setRefreshTimes(99 - done);
    }
}

// 11802: u8 microblog bound (1); u8 invitation code entered (1); u16 invited players; str inviter
// name; u16 first-pay rewards earned from them.
void QZ_RoleData::sc_invite_info(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t flag = 0;
    if (r.read(flag)) setisBindWeibo(flag == 1);
    if (r.read(flag)) setisInputInviteCode(flag == 1);
    r.readSet<uint16_t>(this, &R::setInvireNum);
    std::string name;
    setInviterText(r.str(name) && !name.empty() ? name.c_str() : " ");
    r.readSet<uint16_t>(this, &R::setGetFirstPayRewardNum);
}

// 13302, read in the month-card page's layout: u32 seconds left; u16 days left; u16 gold value;
// u16 reward price; u16 gold needed; u8 gift taken; u8 reward bought; u8 pass state (two reward
// blocks follow, which the month-card page reads). A missing field stores nothing.
void QZ_RoleData::sc_monthVIP_info(SerBuffer* b) {
    ReplyReader r(b);
    r.readSet<uint32_t>(this, &R::setRoleAvalibleSecond);
    r.readSet<uint16_t>(this, &R::setRoleAvalibleDays);
    r.readSet<uint16_t>(this, &R::setRolePayGod);
    r.readSet<uint16_t>(this, &R::setRoleBuyRewardPrice);
    r.readSet<uint16_t>(this, &R::setRoleBuyNeedGod);
    r.readSet<uint8_t>(this, &R::setRoleIsGetGift);
    r.readSet<uint8_t>(this, &R::setRoleIsBuyReward);
    r.readSet<uint8_t>(this, &R::setRoleIsHronPass);
    setRoleIsMonthCard(getRoleAvalibleDays() != 0);
}

// 16602: u8 result; when 1: u8 rebirth count.
void QZ_RoleData::sc_reincarnation_bang(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    if (!r.read(result)) return;
    if (result == 1) r.readSet<uint8_t>(this, &R::setRebornNum);
    else if (result == 2) message()->showMessage(text("60000053"));
    else if (result == 3) message()->showMessage(text("60000237"));
    else if (result == 4) message()->showMessage(text("60000238"));
}

// After a paid recharge: u8 flag; 1 shows the VIP message with the pay description under a title.
void QZ_RoleData::showPayBoxes(ReplyReader& r) {
    uint8_t flag = 0;
    if (!r.read(flag)) return;
    if (flag == 1) message()->showMessage(text("30000496"), showVipMessage(true).c_str(), text("30000425"));
    else message()->showMessage("", showVipMessage(false).c_str(), text("30000425"));
}

// The payment results. Store form (10191): u8 result; when 1: str receipt, u32 gold recharged,
// u8 flag; when 2, 3 or 4: str receipt. Platform form (10189, 10196): u8 result; when 1: u32 gold
// recharged, u8 flag.
void QZ_RoleData::readPaymentResult(SerBuffer* b, bool storeReceipt) {
    ReplyReader r(b);
    message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.read(result)) return;
    std::string receipt;
    if (result == 1) {
        engine::log("pay succeed.");
        if (storeReceipt && r.str(receipt) && !receipt.empty()) PayMentView::sharedPayMentView()->removeCoord(receipt);
        r.readSet<uint32_t>(this, &R::setGoldPay);
        showPayBoxes(r);
        return;
    }
    engine::log("pay failed. errcode:%d", result);
    if (!storeReceipt) {
        if (result == 2) message()->showMessage(text("30000501"));
        else if (result == 3) message()->showMessage(text("30000502"));
        return;
    }
    const char* key = "30000505";
    if (result >= 2 && result <= 4) {
        if (r.str(receipt) && !receipt.empty()) PayMentView::sharedPayMentView()->removeCoord(receipt);
        key = result == 3 ? "30000504" : "30000503";
    }
    message()->showMessage("", text(key), text("30000425"));
}

void QZ_RoleData::sc_role_pay_store(SerBuffer* b) { readPaymentResult(b, true); }
void QZ_RoleData::sc_role_pay_platform(SerBuffer* b) { readPaymentResult(b, false); }
void QZ_RoleData::sc_role_pay_sdk(SerBuffer* b) { readPaymentResult(b, false); }

int QZ_RoleData::getCurrency(kmCurrency_Type type) {
    switch (type) {
        case kmCurrency_Gold: return getGold();
        case kmCurrency_Coin: return getCoin();
        case kmCurrency_Reputation: return getReputation();
        case kmCurrency_SpendPoints: return getGoldUsed();
    }
    return 0;
}

// The display form of a count: as it is up to 9999, then in ten-thousands ("30000545"), then in
// hundred-millions with ("30000546") or without ("30000547") the ten-thousands left. The text
// stays valid until the next call.
const char* QZ_RoleData::getNumChangeShow(int n) {
    if (n <= 9999) {
        m_numberText = std::to_string(n);
    } else if (n <= 99999999) {
        m_numberText = QZ_Format::fillKey("30000545", n / 10000);
    } else {
        int rest = (n % 100000000) / 10000;
        if (rest < 1) m_numberText = QZ_Format::fillKey("30000547", n / 100000000);
        else m_numberText = QZ_Format::fillKey("30000546", n / 100000000, rest);
    }
    return m_numberText.c_str();
}

// On a name other than the one this device last saw, the device settings of the previous player
// go back to their first values. Then the sound switches, the screen lock and the pending local
// notices follow the settings.
void QZ_RoleData::checkIsNewUser() {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    if (settings->getStringForKey("UserName") != m_name) {
        settings->setBoolForKey(SettingKeys::kMusicOff, false);
        settings->setBoolForKey(SettingKeys::kSoundOff, false);
        settings->setBoolForKey("adventure", true);
        settings->setBoolForKey("LockScreen", true);
        settings->setIntegerForKey("talentPicId", 0);
        settings->setIntegerForKey("plundKind", 0);
        settings->setFloatForKey("posofbattle", 10.0f);
        settings->setFloatForKey("posofbattle2", 10.0f);
        settings->setFloatForKey("posofbattle3", 10.0f);
        settings->setStringForKey("UserName", m_name);
        settings->setIntegerForKey("LastBuyGerIndex", 0);
        settings->flush();
    }
    if (!settings->getBoolForKey(SettingKeys::kMusicOff)) QZ_Audio::getInstance()->setBackGrondOpen(true);
    if (!settings->getBoolForKey(SettingKeys::kSoundOff)) QZ_Audio::getInstance()->setEffectsoundOpen(true);
    PlatformHelper::setLockSceen(settings->getBoolForKey("LockScreen"));
    PlatformHelper::removeAllMessage();
}

// "60000026" filled with the VIP level and a hint that depends on VIP level and level; with the
// description, a line break and the pay table's description follow.
std::string QZ_RoleData::showVipMessage(bool withDescription) {
    int v = getVipLevel();
    int level = getLevel();
    const char* hint = "";
    if (v <= 1) hint = text("60000029");
    else if (v <= 5) hint = text(level <= 29 ? "60000030" : "60000027");
    else if (v <= 8) hint = text(level <= 59 ? "60000031" : "60000028");
    std::string out = QZ_Format::fillKey("60000026", v, hint);
    if (withDescription) out += "\n" + m_payDescription;
    return out;
}

// The recharge screen, through a main scene made again when the running scene has none.
void QZ_RoleData::goCharge(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getOrMake()) main->enterLayer(5, 62, false);
}

void QZ_RoleData::goMain(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 17, false);
}

void QZ_RoleData::goFirstCharge(engine::Ref*) {
    if (QZ_LayerFirstRecharge* window = QZ_LayerFirstRecharge::create()) QZ_SceneMain::showCommonView(window);
}
