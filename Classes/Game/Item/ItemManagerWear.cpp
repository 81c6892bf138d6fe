// The item manager's replies that move items on and off the line-up: wear, take off, rank-up,
// the replacement push, the treasure forge and the reinforcement positions.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
constexpr int kDestinyAchievement = 123;
constexpr int kBattlePositions = 6;
}  // namespace

// --- line-up plumbing

// The lieutenant entry (0 to 8) whose general has this uid, -1 when none.
int ItemManager::lieutenantIndexOfGer(uint64_t gerUID) {
    const auto& lieutenants = QZ_TeamData::getInstance()->m_pLieutenantArray;
    for (size_t i = 0; i < lieutenants.size(); ++i) {
        GerData* ger = lieutenants[i]->getGer();
        if (ger && ger->getGerID() == gerUID) return static_cast<int>(i);
    }
    return -1;
}

// Takes a held item off its holder: at the holder's line-up position, else from the lieutenant
// entry whose general holds it. The item keeps its holder and slot fields.
void ItemManager::takeOffHolder(ItemData* item) {
    uint64_t holder = item->getItemGerID();
    if (!holder) return;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    uint8_t pos = team->getGerPosByGerID(holder);
    if (pos < QZ_TeamData::kPositions && team->equipDownByItemUID(pos, item->getItemUID())) return;
    int entry = lieutenantIndexOfGer(holder);
    if (entry >= 0) team->equipDownLiByItemUID(static_cast<uint8_t>(entry), item);
}

// Puts a bag item on its holder: at the general's line-up position, else in the lieutenant
// entry whose general has that uid.
void ItemManager::putOn(uint64_t gerUID, uint64_t itemUID) {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    uint8_t pos = team->getGerPosByGerID(gerUID);
    if (pos < QZ_TeamData::kPositions) {
        team->equipUpByItemUID(pos, itemUID);
        return;
    }
    int entry = lieutenantIndexOfGer(gerUID);
    if (entry >= 0) team->equipUpLiByItemUID(static_cast<uint8_t>(entry), itemUID);
}

// Counts the destinies unlocked by the battle positions (1 from IsUnLockDestiny) and adds what
// exceeds the progress of the destiny achievement (type 123).
void ItemManager::countUnlockedDestinies() {
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    int64_t progress = 0;
    for (engine::Ref* o : *achievements->getAchievementArray()) {
        auto* entry = static_cast<QZ_AchievementData*>(o);
        QZ_AchievementTemplete* t = achievements->getTempleteByAchievementID(entry->getAchievementsId());
        if (t && t->getAchievementType() == kDestinyAchievement) {
            progress = entry->getAchievementCompleteTimes();
            break;
        }
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    int64_t unlocked = 0;
    for (int pos = 0; pos < kBattlePositions; ++pos) {
        GerData* ger = team->m_pTeamPos[pos].getGer();
        GerTemplete* t = ger ? QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID()) : nullptr;
        if (!t) continue;
        for (int i = 0; i < GerTemplete::kDestinySlots; ++i) {
            QZ_DestinyData* destiny = QZ_DestinyManager::getInstance()->getDestinyDataByID(t->getDestinyByIndex(i));
            if (destiny && team->IsUnLockDestiny(destiny, &team->m_pTeamPos[pos]) == 1) ++unlocked;
        }
    }
    if (unlocked > progress) achievements->addTime(kDestinyAchievement, unlocked - progress);
}

// --- wear and take off

// 10610: uint8 result; on 1 uint64 gerUID, uint8 itemPos: the bag item of that holder and slot
// loses both. Other results are logged only.
void ItemManager::sc_item_down_equip(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        engine::log("sc_item_down_equip errcode:%d", result);
        return;
    }
    uint64_t gerUID = 0;
    uint8_t itemPos = 0;
    r.read(gerUID);
    r.read(itemPos);
    engine::log("sc_item_down_equip gerUID=%lld, itemPos=%d", static_cast<long long>(gerUID), itemPos);
    for (ItemData* item : *itemDataArray)
        if (item->getItemGerID() == gerUID && item->getItemPos() == itemPos) {
            item->setItemGerID(0);
            item->setItemPos(0);
            break;
        }
    sortItemDataArray();
}

// 10612: uint8 result; on 1 uint64 gerUID, uint8 itemPos, uint64 itemUID. The piece the holder
// wore in that slot loses holder and slot; the item is taken off another general first, then
// takes the holder and slot and is put on (line-up position, else lieutenant entry).
void ItemManager::sc_item_up_equip(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (result != 1) {
        engine::log("sc_item_up_equip failed. errcode:%d", result);
        return;
    }
    uint64_t gerUID = 0, itemUID = 0;
    uint8_t itemPos = 0;
    r.read(gerUID);
    r.read(itemPos);
    r.read(itemUID);
    bool replacedDone = false, wornDone = false;
    for (ItemData* item : *itemDataArray) {
        if (!replacedDone && item->getItemGerID() == gerUID && item->getItemPos() == itemPos) {
            item->setItemGerID(0);
            item->setItemPos(0);
            replacedDone = true;
        }
        if (!wornDone && item->getItemUID() == itemUID) {
            if (item->getItemGerID() != 0 && item->getItemGerID() != gerUID) takeOffHolder(item);
            item->setItemGerID(gerUID);
            item->setItemPos(itemPos);
            wornDone = true;
        }
        if (replacedDone && wornDone) break;
    }
    if (wornDone) putOn(gerUID, itemUID);
    countUnlockedDestinies();
    sortItemDataArray();
}

// --- rank-up

// 10626: uint8 result; for results other than 12 and 13 uint64 itemUID, uint64 foodUID; on 1
// also uint8 level, uint8 rank (read into the item). 1 raises the item and consumes the food
// (taken off its holder first); 12 puts the forge result (the last new item) where the item was;
// 13 sorts only; others show their text.
void ItemManager::sc_item_up_rank(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result == 12) {
        engine::log("至尊强化成功");
        if (ItemData* forged = findItemData(m_LastNewItemID)) {
            forged->setItemGerID(m_ItemForgeGerID);
            forged->setItemPos(m_ItemForgePos);
            QZ_TeamData* team = QZ_TeamData::getInstance();
            team->equipUpByItemUID(team->getGerPosByGerID(m_ItemForgeGerID), m_LastNewItemID);
        }
        sortItemDataArray();
        return;
    }
    if (result == 13) {
        engine::log("援军道具强化成功");
        sortItemDataArray();
        return;
    }
    uint64_t itemUID = 0, foodUID = 0;
    r.read(itemUID);
    r.read(foodUID);
    if (result != 1) {
        engine::log("sc_item_up_rank errcode:%d", result);
        showRankUpFailure(result, itemUID);
        return;
    }
    engine::log("道具升品成功");
    bool itemDone = false;
    ItemData* food = nullptr;
    for (ItemData* item : *itemDataArray) {
        if (!itemDone && item->getItemUID() == itemUID) {
            uint8_t level = 0, rank = 0;
            if (r.read(level)) item->setItemLevel(level);
            if (r.read(rank)) item->setItemRank(rank);
            itemDone = true;
        }
        if (!food && item->getItemUID() == foodUID) food = item;
        if (itemDone && food) break;
    }
    if (food) {
        takeOffHolder(food);
        dropItem(food);
    }
    sortItemDataArray();
}

// The boxes of a failed rank-up (empty title, button "10000014"); results not listed show nothing.
void ItemManager::showRankUpFailure(uint8_t result, uint64_t itemUID) const {
    std::string body;
    if (result == 2) {
        const ItemData* item = findItemData(itemUID);
        int rank = item ? item->getItemRank() : 0;
        if (rank > 8) {
            body = QZ_TextMgr::getText("10000093");
        } else {
            engine::log("equip quality : %d", 9 - rank);
            body = QZ_Format::fillKey("10000094", 9 - rank);
        }
    } else if (result >= 3 && result <= 8) {
        static const char* const texts[] = {"10000095", "10000096", "10000097", "10000098", "10000099", "10000100"};
        body = QZ_TextMgr::getText(texts[result - 3]);
    } else if (result >= 9 && result <= 11) {
        static const char* const texts[] = {"60000033", "60000034", "60000035"};
        body = QZ_TextMgr::getText(texts[result - 9]);
    } else {
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", body.c_str(), QZ_TextMgr::getText("10000014").c_str());
}

// 10627: uint64 oldUID, uint64 newUID (the new item came before in a new-items list). The new
// item takes the old one's place: its holder and slot, on the line-up position or, for a
// lieutenant, in the lieutenant entry with the old item's slot. When the old item is not in the
// bag the new one goes to the forge holder (itemForgeGerID) in slot itemForgePos. Without the
// new item in the bag nothing changes.
void ItemManager::sc_item_up_rank2(SerBuffer* b) {
    ReplyReader r(b);
    uint64_t oldUID = 0, newUID = 0;
    r.read(oldUID);
    r.read(newUID);
    ItemData* fresh = findItemData(newUID);
    if (!fresh) {
        engine::log("sc_item_up_rank2 new item %llu not in the bag", static_cast<unsigned long long>(newUID));
        return;
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    ItemData* old = findItemData(oldUID);
    if (old) {
        uint64_t holder = old->getItemGerID();
        if (holder) {
            fresh->setItemGerID(holder);
            uint8_t pos = team->getGerPosByGerID(holder);
            if (pos < QZ_TeamData::kPositions && team->equipDownByItemUID(pos, oldUID)) {
                fresh->setItemPos(old->getItemPos());
                team->equipUpByItemUID(pos, newUID);
            } else {
                int entry = lieutenantIndexOfGer(holder);
                if (entry >= 0) {
                    team->equipDownLiByItemUID(static_cast<uint8_t>(entry), old);
                    fresh->setItemPos(old->getItemPos());
                    team->equipUpLiByItemUID(static_cast<uint8_t>(entry), newUID);
                }
            }
        }
        dropItem(old);
        sortItemDataArray();
    } else if (m_ItemForgeGerID) {
        fresh->setItemGerID(m_ItemForgeGerID);
        fresh->setItemPos(m_ItemForgePos);
        uint8_t pos = team->getGerPosByGerID(m_ItemForgeGerID);
        if (pos < QZ_TeamData::kPositions) {
            team->equipUpByItemUID(pos, newUID);
        } else {
            int entry = lieutenantIndexOfGer(m_ItemForgeGerID);
            if (entry >= 0) team->equipUpLiByItemUID(static_cast<uint8_t>(entry), newUID);
        }
        sortItemDataArray();
    }
}

// 10636: uint8 result, uint64 newUID, uint32 (not used). 1: the new treasure takes the holder
// and slot remembered by the request and is put on; other results change nothing.
void ItemManager::sc_item_treaUpRank(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    uint64_t newUID = 0;
    r.read(result);
    r.read(newUID);
    r.skip(4);
    if (result != 1) return;
    if (ItemData* treasure = findItemData(newUID)) {
        treasure->setItemGerID(m_TreaForgeGerID);
        treasure->setItemPos(m_TreaForgePos);
        QZ_TeamData* team = QZ_TeamData::getInstance();
        team->equipUpByItemUID(team->getGerPosByGerID(m_TreaForgeGerID), newUID);
    }
    sortItemDataArray();
}

// --- reinforcement positions 7 to 9

// 15309: uint8 result; on 0 uint8 formPos, uint64 itemUID. The item worn at formPos leaves it,
// the new one takes it (its itemGerID holds the position), and the line-up records it there
// and nowhere else. Failures show a toast.
void ItemManager::sc_reinforcements_up_item(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 0) {
        static const char* const keys[] = {"70000123", "70000124", "70000125", "70000126", "70000127"};
        static const char* const logs[] = {"援军道具装备位置非法", "该援军道具不存在", "该援军道具不能装在此位置",
                                           "该援军道具已经装在此位置", "装备位置未激活"};
        if (result <= 5) {
            engine::log("%s", logs[result - 1]);
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(keys[result - 1]).c_str());
        } else {
            engine::log("装备援军装备未知错误 (%d)", result);
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000128").c_str());
        }
        return;
    }
    uint8_t formPos = 0;
    uint64_t itemUID = 0;
    r.read(formPos);
    r.read(itemUID);
    GerAssisPosData* slots = QZ_TeamData::getInstance()->m_pAssisPos;
    bool assisPos = formPos >= 7 && formPos <= 9;
    if (assisPos) {
        uint64_t worn = slots[formPos - 7].getItemUID();
        if (ItemData* old = worn ? findItemData(worn) : nullptr) {
            old->setItemGerID(0);
            engine::log("item %llu remove from pos %d", static_cast<unsigned long long>(worn), formPos);
        }
    }
    if (ItemData* item = findItemData(itemUID)) {
        item->setItemGerID(formPos);
        engine::log("item %llu add to pos %d", static_cast<unsigned long long>(itemUID), formPos);
    }
    for (int pos = 7; pos <= 9; ++pos)
        if (slots[pos - 7].getItemUID() == itemUID) {
            slots[pos - 7].setItemUID(0);
            engine::log("remove item from pos %d", pos);
        }
    if (assisPos) {
        engine::log("add item at pos %d, old item is %llu", formPos,
                    static_cast<unsigned long long>(slots[formPos - 7].getItemUID()));
        slots[formPos - 7].setItemUID(itemUID);
    }
    sortItemDataArray();
}

// 15311: uint8 formPos, uint8 result. 0 empties the reinforcement position; others are logged.
void ItemManager::sc_reinforcements_down_item(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t formPos = 0, result = 0;
    r.read(formPos);
    r.read(result);
    if (result != 0) {
        engine::log("sc_reinforcements_down_item errcode:%d", result);
        return;
    }
    if (formPos >= 7 && formPos <= 9) QZ_TeamData::getInstance()->m_pAssisPos[formPos - 7].setItemUID(0);
    sortItemDataArray();
}
