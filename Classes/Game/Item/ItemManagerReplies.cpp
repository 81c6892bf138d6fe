// The item manager's replies and pushes that change the bag alone: bag pieces, new items, counts,
// deletions, sale, use, enhance, compose and eat, and the daily part's numbers.
#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemWire.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Log.h"

namespace {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

void closeBoxes() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }

// A box with a title, a text and the one button "10000014" (texts by key; "" for no title).
void showBox(const char* titleKey, const std::string& body) {
    QZ_Message::sharedQZ_Message()->showMessage(titleKey[0] ? text(titleKey) : "", body.c_str(), text("10000014"));
}

void addAchievement(int type, int64_t amount) { QZ_AchievementManager::getInstance()->addTime(type, amount); }

void addTask(int type) { QZ_TaskManager::getInstance()->addTime(type, 1); }

// Enhance failures 3 to 6 of 10621 and 10623.
void showReinforceFailure(uint8_t result) {
    static const char* const texts[] = {"10000090", "10000091", "10000030", "10000092"};
    if (result >= 3 && result <= 6) showBox("10000088", text(texts[result - 3]));
}

}  // namespace

// --- bag lists

// uint16 n; n item records, each appended to the bag as a new item. A new item of the bag form
// becomes the last new item in turn, and new equipment of star 4 or 5 counts for the
// achievements 121 and 122; the equipment form carries holder and slot and number 0.
void ItemManager::appendItems(ReplyReader& r, bool equipForm) {
    uint16_t n = 0;
    r.read(n);
        for (auto each = r.entries(n, equipForm ? ItemWire::kEquipRecordBytes : ItemWire::kBagRecordBytes); each.next();) {
        auto* item = new ItemData();
        ItemWire::readItemRecord(r, item, equipForm);
        itemDataArray->adopt(item);
        if (equipForm) continue;
        m_LastNewItemID = item->getItemUID();
        const ItemTemplete* t = findItemTemplete(item->getItemID());
        if (t && isEquipType(t->getItemType())) {
            if (t->getItemStar() == 4) addAchievement(121, 1);
            else if (t->getItemStar() == 5) addAchievement(122, 1);
        }
    }
}

// 10602: uint8 pieceCount, uint8 pieceNo, then the new-items list. A piece numbered above the
// count is ignored; piece 1 empties the bag first (the worn items of 10605 too, when it comes
// after them).
void ItemManager::sc_item_bag(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t pieceCount = 0, pieceNo = 0;
    r.read(pieceCount);
    r.read(pieceNo);
    if (pieceNo > pieceCount) return;
    if (pieceNo == 1) clearBag();
    appendItems(r, false);
    sortItemDataArray();
}

// 14028: the bag's pieces as the server answers 10601; the same fields as 10602.
void ItemManager::sc_item_bag2(SerBuffer* b) { sc_item_bag(b); }

// 10613: uint16 n; n item records in the bag form.
void ItemManager::sc_item_new(SerBuffer* b) {
    ReplyReader r(b);
    appendItems(r, false);
    sortItemDataArray();
}

// 10605: uint16 n; n item records in the equipment form, appended with number 0.
void ItemManager::sc_item_equip(SerBuffer* b) {
    ReplyReader r(b);
    appendItems(r, true);
    sortItemDataArray();
}

// 10614: uint16 n; n x (uint64 uid, uint16 number). An item at 0 stays in the bag.
void ItemManager::sc_item_update(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t n = 0;
    r.read(n);
    for (auto each = r.entries(n, 10); each.next();) {
        uint64_t uid = 0;
        uint16_t number = 0;
        r.read(uid);
        r.read(number);
        if (ItemData* item = findItemData(uid)) item->setItemNumber(number);
    }
    sortItemDataArray();
}

// 10619: uint16 n; n x uint64 uid of the items removed.
void ItemManager::sc_item_delete_notify(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t n = 0;
    r.read(n);
    uint32_t count = r.bounded(n, 8);
    std::vector<uint64_t> uids(count, 0);
    for (uint64_t& uid : uids) r.read(uid);
    std::sort(uids.begin(), uids.end());
    dropItems(uids);
    sortItemDataArray();
}

// 10624: uint64 uid, uint8 rank, uint32 rankOverTim (end of a timed rank); applied in place,
// without a sort.
void ItemManager::sc_item_update_rank(SerBuffer* b) {
    ReplyReader r(b);
    uint64_t uid = 0;
    uint8_t rank = 0;
    uint32_t rankOverTim = 0;
    r.read(uid);
    bool gotRank = r.read(rank);
    bool gotTime = r.read(rankOverTim);
    ItemData* item = findItemData(uid);
    if (!item) return;
    if (gotRank) item->setItemRank(rank);
    if (gotTime) item->setItemRankOverTim(rankOverTim);
}

// --- sale and use

// 10608: uint8 result. 1 removes the marked items; else the marks are cleared and the tip of
// the result's row of "item_sell_result.xml" shows (no sort).
void ItemManager::sc_item_sell(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    closeBoxes();
    if (result == 1) {
        removeItemAfterSell();
        sortItemDataArray();
        return;
    }
    clearItemForSell();
    QZ_GameInfo::ShowWndTip("item_sell_result.xml", result, QZ_TextMgr::getText("10000005"));
}

// 10618: uint8 result; on 1 uint64 uid, uint8 count (that many used). Else the tip of the
// result's row of "useitem_result.xml".
void ItemManager::sc_item_use(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        QZ_GameInfo::ShowWndTip("useitem_result.xml", result, QZ_TextMgr::getText("10000005"));
        return;
    }
    uint64_t uid = 0;
    uint8_t count = 0;
    r.read(uid);
    r.read(count);
    removeItem(uid, count);
    callUi(ItemMsg::kUseReply, nullptr);
    sortItemDataArray();
}

// --- enhance

// A successful enhance: task 12 and achievement 124 count one more; the level list gets each new
// level's gain over the one before it (the first over the item's old level) and the item takes
// the last level.
void ItemManager::applyEnhance(uint64_t uid, const std::vector<uint16_t>& levels) {
    addTask(12);
    addAchievement(124, 1);
    enhanceItemUid = uid;
    ItemData* item = findItemData(uid);
    if (!item) return;
    uint16_t previous = item->getItemLevel();
    for (uint16_t level : levels) {
        enhanceLevelList.push_back(static_cast<uint16_t>(level - previous));
        previous = level;
    }
    if (!levels.empty()) item->setItemLevel(static_cast<uint8_t>(previous));
}

// 10621: uint8 result; on 1 uint64 uid, uint16 newLevel. The level list is emptied first.
void ItemManager::sc_item_reinforce(SerBuffer* b) {
    ReplyReader r(b);
    enhanceLevelList.clear();
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        uint64_t uid = 0;
        uint16_t newLevel = 0;
        r.read(uid);
        std::vector<uint16_t> levels;
        if (r.read(newLevel)) levels.push_back(newLevel);
        applyEnhance(uid, levels);
        sortItemDataArray();
    } else if (result == 2) {
        WarningManager::getInstance()->GoNoticeWarning(nullptr, 0, 0);
    } else {
        showReinforceFailure(result);
    }
}

// 10623: uint8 result; on 1 uint64 uid, uint16 n, n x uint16 level.
void ItemManager::sc_item_max_reinforce(SerBuffer* b) {
    ReplyReader r(b);
    enhanceLevelList.clear();
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        uint64_t uid = 0;
        uint16_t n = 0;
        r.read(uid);
        r.read(n);
        std::vector<uint16_t> levels(r.bounded(n, 2), 0);
        for (uint16_t& level : levels) r.read(level);
        applyEnhance(uid, levels);
        sortItemDataArray();
    } else if (result == 2) {
        showBox("10000088", text("10000089"));
    } else {
        showReinforceFailure(result);
    }
}

// --- compose

// 10632: uint8 result; on 1 uint16 pieceID. Else the toast "10000085".
void ItemManager::sc_item_compound(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        QZ_Message::sharedQZ_Message()->showMessage(text("10000085"));
        return;
    }
    uint16_t pieceID = 0;
    r.read(pieceID);
    applyCompose(pieceID, 1);
}

// 10642: uint8 result; on 1 uint16 pieceID, uint16 times.
void ItemManager::sc_item_compound_all(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) return;
    uint16_t pieceID = 0, times = 0;
    r.read(pieceID);
    r.read(times);
    applyCompose(pieceID, times);
}

// The first stack of the fragment pays composeNum x times; what it lacks is paid in universal
// fragments of grade star + 1 (21141 to 21143 for general fragments, 21144 to 21146 for
// equipment fragments), all of it (the count is not cut to 8 bits). Then every box closes.
void ItemManager::applyCompose(uint16_t pieceID, uint32_t times) {
    const ItemTemplete* t = findItemTemplete(pieceID);
    ItemData* piece = firstItemOfTemplete(pieceID);
    if (t && piece) {
        uint32_t need = uint32_t{t->getComposeNum()} * times;
        uint32_t number = piece->getItemNumber();
        if (number == need) {
            dropItem(piece);
            sortItemDataArray();
        } else if (number > need) {
            piece->setItemNumber(static_cast<uint16_t>(number - need));
        } else {
            uint32_t missing = need - number;
            uint8_t type = t->getItemType();
            dropItem(piece);
            sortItemDataArray();
            unsigned grade = t->getItemStar() + 1u;
            if (grade < 3 || grade > 5) {
                QZ_Message::sharedQZ_Message()->showMessage(text("10000084"));
            } else if (type == ITEM_TYPE_GER_PIECE) {
                removeItemByTypeID(static_cast<uint16_t>(ItemID::kGerPieceGrade3 + grade - 3), missing);
            } else if (isEquipPieceType(type)) {
                removeItemByTypeID(static_cast<uint16_t>(ItemID::kEquipPieceGrade3 + grade - 3), missing);
            }
        }
    }
    closeBoxes();
}

// --- eat

// 10634: uint8 result, uint64 itemUID; on 1 also uint8 rank, uint16 exp. Success removes the
// foods of the request in one pass, sends the next pending batch and counts task 18 (not for a
// rune). A failure drops every pending batch and shows its text.
void ItemManager::sc_item_eat(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    uint64_t itemUID = 0;
    r.read(result);
    r.read(itemUID);
    ItemData* item = findItemData(itemUID);
    const ItemTemplete* t = item ? findItemTemplete(item->getItemID()) : nullptr;
    bool rune = t && t->getItemType() == ITEM_TYPE_RUNE;
    if (result != 1) {
        engine::log("sc_item_eat errcode:%d, itemid=%lld， bRune=%d", result, static_cast<long long>(itemUID), rune);
        multiEatArray.batches.clear();
        showEatFailure(result, rune);
        return;
    }
    uint8_t rank = 0;
    uint16_t exp = 0;
    bool gotRank = r.read(rank);
    bool gotExp = r.read(exp);
    if (item && gotRank) item->setItemRank(rank);
    if (item && gotExp) item->setExp(exp);
    std::vector<uint64_t> foods = eatItemArray;
    std::sort(foods.begin(), foods.end());
    dropItems(foods);
    if (!multiEatArray.batches.empty()) {
        engine::log("sc_item_eat multiEat=%d", static_cast<int>(multiEatArray.batches.size()));
        multiEatArray.batches.pop_front();
        sendNextEatBatch();
    }
    if (!rune) addTask(18);
    sortItemDataArray();
}

// The failure box of an eat: title "10000101", a text chosen by the result and by whether the
// fed item is a rune.
void ItemManager::showEatFailure(uint8_t result, bool rune) const {
    struct Texts {
        const char* rune;
        const char* other;
    };
    static const Texts byResult[] = {
        {"被精炼符文中有已装备符文", "10000102"},                            // 2
        {"被精炼符文中有已装备符文", "10000102"},                            // 3
        {"该符文已满阶", "10000103"},                                        // 4
        {"10000104", "10000104"},                                            // 5
        {"精炼失败-材料宝物不存在", "精炼失败-材料宝物不存在"},              // 6
        {"精炼失败-含有五星材料，无法吞噬", "精炼失败-含有五星宝物，无法吞噬"},  // 7
        {"精炼失败-其他符文石条件未到达", "精炼失败-其他宝物条件未到达"},    // 8
    };
    const Texts& chosen = result >= 2 && result <= 8 ? byResult[result - 2] : byResult[0];
    const char* shown = rune ? chosen.rune : chosen.other;
    // Eight-digit keys are language texts; the others are shown as they stand.
    bool key = std::all_of(shown, shown + std::char_traits<char>::length(shown), [](char c) { return c >= '0' && c <= '9'; });
    showBox("10000101", key ? text(shown) : shown);
}

// --- daily rewards

// 11002: the list emptied; u16 n (missing: logged; 0: "无登陆领取"), n x (u8 kind, u8 value, u8
// claim state). A role at or past the long-board level then asks for that event's state.
void ItemManager::sc_daily_get_list(SerBuffer* b) {
    m_daily->removeAllObjects();
    ReplyReader r(b);
    uint16_t count = 0;
    if (!r.u16(count)) {
        engine::log("parse sc_daily_get_list failed.");
        return;
    }
    if (count == 0) {
        engine::log("无登陆领取");
        return;
    }
    for (uint32_t i : r.entries(count, 3)) {
        (void)i;
        uint8_t kind = 0, value = 0, state = 0;
        r.u8(kind);
        r.u8(value);
        if (!r.u8(state)) break;
        m_daily->addObject(DailyRewardValue::create(kind, value, state));
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getLevel() >= role->getRoleLongBoardLimit()) QZ_EventManager::getInstence()->cs_cbpo_info();
}

// 11004: the guild's daily state and level reset, then u8 state, u8 level.
void ItemManager::sc_daily_family(SerBuffer* b) {
    m_dailyGuildState = 0;
    m_dailyGuildLv = 0;
    ReplyReader r(b);
    r.u8(m_dailyGuildState);
    r.readAs<uint8_t>(m_dailyGuildLv);
    engine::log("m_dailyGuildState:%d  m_dailyGuildLv:%d ", m_dailyGuildState, m_dailyGuildLv);
}

// 11006: u8 result (1 success); then u8 kind, u8 value, u8 claim state: the kind's entry moves to
// the end of the list with the new state. A claimed login reward counts for achievement 112.
void ItemManager::sc_daily_draw(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.u8(result);
    if (result != 1) {
        engine::log("Daily reward failed. errcode:%d", result);
        return;
    }
    engine::log("每日领取成功");
    uint8_t kind = 0, value = 0, state = 0;
    r.u8(kind);
    r.u8(value);
    if (!r.u8(state)) return;
    if (kind == kDailyLoginKind) addAchievement(kDailyLoginAchievement, 1);
    for (unsigned i = 0; i < m_daily->count(); ++i) {
        if (static_cast<DailyRewardValue*>(m_daily->objectAtIndex(i))->getType() == kind) {
            m_daily->removeObjectAtIndex(i);
            break;
        }
    }
    m_daily->addObject(DailyRewardValue::create(kind, value, state));
}
