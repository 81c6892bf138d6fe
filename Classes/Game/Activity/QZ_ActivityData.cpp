/*
 * Works out which activities are on show, numbers them and creates their windows for the hub. A
 * refresh runs through a fixed table, tests the condition of each row and gives the shown ones
 * consecutive positions; button files, captions, the two lookup maps and the groups are built from
 * that one numbering. The getters read this snapshot and don't test the conditions again, so
 * refreshAllActivity has to run first and again after an activity opens or closes. Positions from
 * before a refresh may mean another activity afterwards.
 */
#include "Game/Activity/QZ_ActivityData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventChangeCoin.h"
#include "Game/Activity/QZ_LayerEventEmperor.h"
#include "Game/Activity/QZ_LayerEventGift.h"
#include "Game/Activity/QZ_LayerEventKingTreasure.h"
#include "Game/Activity/QZ_LayerEventMonthCard.h"
#include "Game/Activity/QZ_LayerEventRecoveryEnergy.h"
#include "Game/Activity/QZ_LayerLevelMatch.h"
#include "Game/Activity/QZ_LayerLimitTimeGod.h"
#include "Game/Activity/QZ_LayerOldUserReturn.h"
#include "Game/Activity/QZ_LayerPowerMatch.h"
#include "Game/Activity/QZ_LayerServerMission.h"
#include "Game/Activity/QZ_LayerSevenConsume.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_MainLayerFireCracker.h"
#include "Game/Activity/QZ_MainLayerGiftMoney.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Campaign/QZ_LayerEventTreasure.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/QZ_LayerAuctionMain.h"
#include "engine/Log.h"

namespace {

// Signed 64 bits, like the end times cast in the table, so the comparisons there don't mix signed
// and unsigned values. They are strict: at the end time itself the activity is already hidden.
int64_t now() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }

// Decides both the base count and the emperor row, so the two agree. The sign-in record is tested
// for null before its flag is read.
bool emperorShown() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_MoneySignEmperor* sign = QZ_MoneyEevntManager::getInstance()->getSignEmperor();
    return role->getLevel() >= role->getRoleEmperorLimit() && sign && sign->getIsHasEmperor() == 1;
}

// A level equal to the required one is enough, but a state of 0 hides the auction at every level.
bool auctionShown() {
    QZ_AuctionData* auction = QZ_AuctionData::getInstance();
    return auction->getState() != 0 && QZ_RoleData::getInstance()->getLevel() >= auction->getNeedRoleLevel();
}

// One row of the fixed table: its condition, layout file and caption (a text key unless literal).
struct ActivityRow {
    // The key ties a row to its group list and to its branch in getWindowByName; the spelling must
    // be the same in all three places.
    const char* key;
    bool (*shown)();
    // False for the rows already in the base count (four unconditional ones and the emperor) and
    // also for redgift and auction, so the count can be lower than the number of buttons.
    bool counted;  // raises the static-button count
    std::string (*file)();
    std::string (*caption)();
};

// Lambdas without captures convert to the plain function pointers of the row. They also put off
// the text lookup until a refresh, instead of running it while static objects are being set up.
#define QZ_FIXED(text) [] { return std::string(text); }
#define QZ_TEXT(key) [] { return QZ_TextMgr::getText(key); }

// The row order is the button order. With just the unconditional rows shown, callgeneral,
// monthcard, changecoin and recoveryenergy get 0 to 3; if emperor joins them it takes 2 and the
// last two move to 3 and 4. Inserting a row shifts those after it.
const ActivityRow kRows[] = {
    {"callgeneral", [] { return true; }, false, QZ_FIXED("ccbfiles/obj_event_btn_2.ccbi"), QZ_TEXT("10000404")},
    {"limittimegod", [] { return QZ_LimitTimeGodData::getInstance()->getIsActive(); }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_12.ccbi"), QZ_TEXT("70000013")},
    {"monthcard", [] { return true; }, false, QZ_FIXED("ccbfiles/obj_event_btn_10.ccbi"), QZ_TEXT("10000405")},
    {"emperor", emperorShown, false, QZ_FIXED("ccbfiles/obj_event_btn_5.ccbi"), QZ_TEXT("10000408")},
    {"kingtreasures", [] { return bool(QZ_KingTreasuresEventManager::getInstance()->getIsOpen()); }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_6.ccbi"), QZ_TEXT("10000406")},
    {"firecracker", [] { return QZ_FireCrackerManager::getInstance()->getIsOpen(); }, true,
     [] { return QZ_FireCrackerManager::getInstance()->getActivityIcon(); },
     [] { return QZ_FireCrackerManager::getInstance()->getActivityName(); }},
    {"dragontreasure", [] { return QZ_DragonTreasureData::getInstance()->getActivityState() == 1; }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_14.ccbi"), QZ_FIXED("龙脉探宝")},
    {"sevenconsume", [] { return QZ_SevenConsumeManager::getInstance()->getIsOpen() != 0; }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_15.ccbi"), QZ_FIXED("七日消费")},
    {"levelmatch", [] { return now() < int64_t(QZ_LevelMatchManager::getInstance()->getEndTime()); }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_9.ccbi"), QZ_TEXT("10000407")},
    {"powermatch", [] { return now() < int64_t(QZ_PowerMatchManager::getInstance()->getEndTime()); }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_13.ccbi"), QZ_TEXT("70000015")},
    {"servermission", [] { return now() < int64_t(QZ_ServerMissionManager::getInstance()->getTime()); }, true,
     QZ_FIXED("ccbfiles/obj_event_btn_16.ccbi"), QZ_TEXT("80000096")},
    {"changecoin", [] { return true; }, false, QZ_FIXED("ccbfiles/obj_event_btn_4.ccbi"), QZ_TEXT("10000410")},
    {"recoveryenergy", [] { return true; }, false, QZ_FIXED("ccbfiles/obj_event_btn_3.ccbi"), QZ_TEXT("10000409")},
    {"olduserreturn",
     [] {
         QZ_OldUserReturnData* back = QZ_OldUserReturnData::getInstance();
         return back->getIsIback() != 0 && back->IsOpen();
     },
     true, QZ_FIXED("ccbfiles/obj_event_btn_11.ccbi"), QZ_TEXT("70000014")},
    {"giftmoney", [] { return QZ_GiftMoneyManager::getInstance()->getIsOpen(); }, true,
     [] { return QZ_GiftMoneyManager::getInstance()->getActivityIcon(); },
     [] { return QZ_GiftMoneyManager::getInstance()->getActivityName(); }},
    {"redgift", [] { return QZ_EventGiftData::getInstance()->getGiftState() == 1; }, false,
     [] { return QZ_EventGiftData::getInstance()->getShowIcon(); },
     [] { return QZ_EventGiftData::getInstance()->getActivityName(); }},
    {"auction", auctionShown, false, QZ_FIXED("ccbfiles/obj_event_btn_18.ccbi"), QZ_TEXT("70000236")},
};

#undef QZ_FIXED
#undef QZ_TEXT

// Each of the 17 table keys stands in exactly one of the three lists. A row added to the table but
// to none of them gets a button, yet has type 0 and no window in the hub.
const char* const kGroupOneKeys[] = {"sevenconsume", "levelmatch", "powermatch", "servermission"};
const char* const kGroupTwoKeys[] = {"callgeneral", "monthcard",     "emperor",  "changecoin",
                                     "recoveryenergy", "olduserreturn", "giftmoney"};
const char* const kGroupThirdKeys[] = {"limittimegod", "kingtreasures", "firecracker",
                                       "dragontreasure", "redgift",      "auction"};

// The result for a missing key is -1 because 0 is a real position, that of the first shown
// activity.
int findIn(const std::map<std::string, int>& group, const std::string& key) {
    auto it = group.find(key);
    return it == group.end() ? -1 : it->second;
}

}  // namespace

// The list of message numbers is empty: the data is pulled from the other managers during a
// refresh, not received as replies.
QZ_ActivityData::QZ_ActivityData() : QZ_ManagerSingleton("QZ_ActivityData", {}, false) {}

void QZ_ActivityData::refreshAllActivity() {
    // The emperor counts as the fifth; the count is taken before the lists.
    m_activityCount = emperorShown() ? 5 : 4;
    for (const ActivityRow& row : kRows)
        if (row.counted && row.shown()) ++m_activityCount;

    m_pMapActivityInfo.clear();
    m_pMapActivityInfo2.clear();
    m_btnFiles.clear();
    m_btnNames.clear();
    int position = 0;
    for (const ActivityRow& row : kRows) {
        // A hidden row uses up no position, so the numbers have no gaps and also serve as indexes
        // into the two button vectors.
        if (!row.shown()) continue;
        m_pMapActivityInfo[row.key] = position;
        m_pMapActivityInfo2[position] = row.key;
        m_btnFiles.push_back(row.file());
        m_btnNames.push_back(row.caption());
        ++position;
    }
    // The groups are filled from the two maps above, so these calls must come after the loop.
    refreshOneActivity();
    refreshTwoActivity();
    refreshThirdActivity();
    refreshForuActivity();
}

void QZ_ActivityData::refreshOneActivity() {
    m_groupOne.clear();
    for (const char* key : kGroupOneKeys) {
        int position = findIn(m_pMapActivityInfo, key);
        if (position >= 0) m_groupOne[key] = position;
    }
}

// This group is keyed by position, unlike groups one and three, which are keyed by name. Walking
// it therefore gives the button order.
void QZ_ActivityData::refreshTwoActivity() {
    m_groupTwo.clear();
    for (const auto& [position, key] : m_pMapActivityInfo2)
        for (const char* member : kGroupTwoKeys)
            if (key == member) m_groupTwo[position] = key;
}

void QZ_ActivityData::refreshThirdActivity() {
    m_groupThird.clear();
    for (const char* key : kGroupThirdKeys) {
        int position = findIn(m_pMapActivityInfo, key);
        if (position >= 0) m_groupThird[key] = position;
    }
}

void QZ_ActivityData::refreshForuActivity() {}

// Returns -1 for an activity that isn't shown. Each call logs the whole map first, which matters
// if it is called often.
int QZ_ActivityData::getActivityPos(const std::string& key) const {
    for (const auto& [name, id] : m_pMapActivityInfo)
        engine::log("m_pMapActivityInfo name=%s, id=%d", name.c_str(), id);
    return findIn(m_pMapActivityInfo, key);
}

// The pointer refers to a string inside the map and is valid until the next refresh clears it; a
// position without an activity gives null.
const char* QZ_ActivityData::getActivityNameByIndex(int position) const {
    for (const auto& [id, name] : m_pMapActivityInfo2)
        engine::log("m_pMapActivityInfo2 id=%d, name=%s", id, name.c_str());
    auto it = m_pMapActivityInfo2.find(position);
    return it == m_pMapActivityInfo2.end() ? nullptr : it->second.c_str();
}

// Gives the group number of a position, or 0 for none. The answer depends on what is shown: with
// the four unconditional rows, position 2 is changecoin and gives 2; once levelmatch opens it
// takes position 2 and the result is 1.
int QZ_ActivityData::getActivityTypeByIndex(int position) const {
    auto holds = [position](const std::map<std::string, int>& group) {
        for (const auto& entry : group)
            if (entry.second == position) return true;
        return false;
    };
    if (holds(m_groupOne)) return 1;
    if (m_groupTwo.count(position)) return 2;
    if (holds(m_groupThird)) return 3;
    if (holds(m_groupFour)) return 4;
    return 0;
}

int QZ_ActivityData::getOneActivityPos(const std::string& key) const { return findIn(m_groupOne, key); }

// The names are the values of this map, so the key has to be searched for entry by entry.
int QZ_ActivityData::getTwoActivityPos(const std::string& key) const {
    for (const auto& [position, name] : m_groupTwo)
        if (name == key) return position;
    return -1;
}

int QZ_ActivityData::getThirdActivityPos(const std::string& key) const { return findIn(m_groupThird, key); }

int QZ_ActivityData::getFourActivityPos(const std::string& key) const { return findIn(m_groupFour, key); }

// An index past the end gets the general button layout. A -1 passed in becomes 255 in the uint8_t,
// far beyond the 17 possible buttons, and ends up here too.
std::string QZ_ActivityData::getBtnFileByIndex(uint8_t index) const {
    return index < m_btnFiles.size() ? m_btnFiles[index] : std::string("ccbfiles/obj_event_btn.ccbi");
}

std::string QZ_ActivityData::getBtnNameByIndex(uint8_t index) const {
    return index < m_btnNames.size() ? m_btnNames[index] : std::string();
}

// Makes a new window at each call and returns null for an unknown key. A new activity needs a
// branch here as well as its table row and group entry.
QZ_LayerWindow* QZ_ActivityData::getWindowByName(const std::string& key) {
    if (key == "callgeneral") return QZ_CallGeneralMainView::create();
    if (key == "dragontreasure") return QZ_LayerEventTreasure::create();
    if (key == "servermission") return QZ_LayerServerMission::create();
    if (key == "limittimegod") return QZ_LayerLimitTimeGod::create();
    if (key == "levelmatch") return QZ_LayerLevelMatch::create(0);
    if (key == "powermatch") return QZ_LayerPowerMatch::create(0);
    if (key == "sevenconsume") return QZ_LayerSevenConsume::create();
    if (key == "giftmoney") return QZ_MainLayerGiftMoney::create();
    if (key == "firecracker") return QZ_MainLayerFireCracker::create();
    if (key == "changecoin") return QZ_LayerEventChangeCoin::create();
    if (key == "recoveryenergy") return QZ_LayerEventRecoveryEnergy::create();
    if (key == "emperor") return QZ_LayerEventEmperor::create();
    if (key == "monthcard") return QZ_LayerEventMonthCard::create();
    if (key == "olduserreturn") return QZ_LayerOldUserReturn::create();
    if (key == "auction") return QZ_LayerAuctionMain::create();
    if (key == "kingtreasures") return QZ_LayerEventKingTreasure::create();
    if (key == "redgift") return QZ_LayerEventGift::create();
    return nullptr;
}

void QZ_ActivityData::refreshLayerWindowByType(int group, QZ_LayerAllEvent* hub) const {
    if (!hub) return;
    auto add = [hub](const std::string& key) {
        // A key without a window is passed over, so the hub is never handed a null one.
        if (QZ_LayerWindow* window = getWindowByName(key)) hub->addStaticWindow(window, key);
    };
    if (group == 2) {
        for (const auto& entry : m_groupTwo) add(entry.second);
        return;
    }
    // These groups are walked in alphabetical order of their keys, not in button order:
    // sevenconsume comes before levelmatch in the table, but its window is added last in group
    // one. Another group number leaves the pointer null and adds nothing.
    const std::map<std::string, int>* byKey = group == 1   ? &m_groupOne
                                              : group == 3 ? &m_groupThird
                                              : group == 4 ? &m_groupFour
                                                           : nullptr;
    if (byKey)
        for (const auto& entry : *byKey) add(entry.first);
}

// Adds the windows of the whole group the key belongs to, not just one: "monthcard" brings in the
// shown activities of group two. A key that isn't shown is in no group and leaves the hub as it
// was.
void QZ_ActivityData::refreshLayerWindowByName(const std::string& key, QZ_LayerAllEvent* hub) const {
    int group = 0;
    if (m_groupOne.count(key))
        group = 1;
    else if (getTwoActivityPos(key) >= 0)
        group = 2;
    else if (m_groupThird.count(key))
        group = 3;
    else if (m_groupFour.count(key))
        group = 4;
    if (group) refreshLayerWindowByType(group, hub);
}
