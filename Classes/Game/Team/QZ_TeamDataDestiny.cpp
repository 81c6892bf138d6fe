// The destiny (bond) rules of the line-up: which destinies the main team, the lieutenants and the
// assistants meet, and the count of them for the achievement.
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_DestinyData.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Log.h"

using namespace team_ids;

namespace {

// "All-of via X": X on the four needs, stopping at the first that fails.
template <class Test>
bool allOf(const QZ_DestinyData* d, Test test) {
    return test(d->getDestinyNeed1()) && test(d->getDestinyNeed2()) && test(d->getDestinyNeed3()) &&
           test(d->getDestinyNeed4());
}

// "Any-of via X": X on the four listed needs, stopping at the first that holds.
template <class Test>
bool anyOf(const QZ_DestinyData* d, Test test) {
    return test(d->getdestinyNeedlist1()) || test(d->getdestinyNeedlist2()) || test(d->getdestinyNeedlist3()) ||
           test(d->getdestinyNeedlist4());
}

bool namesNeed(const QZ_DestinyData* d, int id) {
    return d->getDestinyNeed1() == id || d->getDestinyNeed2() == id || d->getDestinyNeed3() == id ||
           d->getDestinyNeed4() == id || d->getdestinyNeedlist1() == id || d->getdestinyNeedlist2() == id ||
           d->getdestinyNeedlist3() == id || d->getdestinyNeedlist4() == id;
}

GerTemplete* gerTemplete(int type) {
    return QZ_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(type));
}

bool hasItemTemplete(int itemID) {
    return ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(itemID)) != nullptr;
}

bool holdsType(GerData* ger, int type) { return ger && ger->getGerTypeID() == type; }

// The template's destiny at index 0-4, or none for an empty slot or an unknown id.
QZ_DestinyData* destinyAt(const GerTemplete* t, int index) {
    int id = t->getDestinyByIndex(index);
    return id > 0 ? QZ_DestinyManager::getInstance()->getDestinyDataByID(id) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- searches

// A lieutenant of that type in slots 1-6: an active one, or any one with flag. A type the table
// does not know answers !flag2.
bool QZ_TeamData::IsFindInLiTeam(int gerTypeID, bool flag, bool flag2) const {
    if (!gerTemplete(gerTypeID)) return !flag2;
    for (int i = 0; i < kLieutenantSlots; ++i) {
        LieutenantData* li = getLieutenantData(i);
        if (holdsType(li->getGer(), gerTypeID) && (flag || li->isActive())) return true;
    }
    return false;
}

// An assistant of that type on positions 7-9 whose bond with ownType its item unlocks (or any
// with flag). Type 0 or a type the table does not know answers !flag2.
bool QZ_TeamData::IsFindInAssisTeam(int gerTypeID, bool flag, bool flag2, int ownType) const {
    if (gerTypeID == 0 || !gerTemplete(gerTypeID)) return !flag2;
    for (int i = kFirstAssisIndex; i < kPositions; ++i)
        if (holdsType(m_pTeamPos[i].getGer(), gerTypeID) && (flag || IsUnlockByOtherGer(ownType, gerTypeID, true, nullptr)))
            return true;
    return false;
}

// The record wears that item in slots 1-6. An id the item table does not know answers !flag.
bool QZ_TeamData::IsFindInItem(int itemID, TeamDataStruct* record, bool flag) const {
    if (!hasItemTemplete(itemID)) return !flag;
    if (!record) return false;
    for (int slot = 1; slot <= kLastTreasurePos; ++slot) {
        ItemData* item = record->getItem(slot);
        if (item && item->getItemID() == itemID) return true;
    }
    return false;
}

bool QZ_TeamData::IsFindInItem(int itemID, LieutenantData* lieutenant, bool flag) const {
    if (!hasItemTemplete(itemID)) return !flag;
    if (!lieutenant) return false;
    for (int e = 1; e <= 3; ++e) {
        ItemData* item = lieutenant->getEquip(e);
        if (item && item->getItemID() == itemID) return true;
    }
    return false;
}

// As IsFindInItem for an assistant, whose item bonds count only as far as its item unlocks them.
bool QZ_TeamData::IsFindInItemAssis(int itemID, TeamDataStruct* record, bool flag) const {
    if (!hasItemTemplete(itemID)) return !flag;
    int type = record && record->getGer() ? record->getGer()->getGerTypeID() : 0;
    if (!isAssisDestinyUnlockByNeedType(type, itemID)) return false;
    engine::log("IsFindInItemAssis %d can sup %d", type, itemID);
    return IsFindInItem(itemID, record, flag);
}

// Where a general of that type counts: 1 a battle position, 2 an active lieutenant (slots 1-6),
// 3 an assistant position, 0 nowhere (or a type the table does not know).
int QZ_TeamData::getGerTypeActivePos(int gerTypeID) const {
    if (!gerTemplete(gerTypeID)) return 0;
    for (int i = 0; i < kBattlePositions; ++i)
        if (holdsType(m_pTeamPos[i].getGer(), gerTypeID)) return 1;
    for (int i = 0; i < kLieutenantSlots; ++i) {
        LieutenantData* li = getLieutenantData(i);
        if (holdsType(li->getGer(), gerTypeID) && li->isActive()) return 2;
    }
    for (int i = kFirstAssisIndex; i < kPositions; ++i)
        if (holdsType(m_pTeamPos[i].getGer(), gerTypeID)) return 3;
    return 0;
}

// One of a's five destinies names b among its eight needs.
bool QZ_TeamData::hasDestinyForGerType(int a, int b) const {
    if (a == 0 || b == 0) return false;
    GerTemplete* t = gerTemplete(a);
    if (!t) return false;
    for (int i = 0; i < GerTemplete::kDestinySlots; ++i) {
        QZ_DestinyData* d = destinyAt(t, i);
        if (d && namesNeed(d, b)) return true;
    }
    return false;
}

// ---------------------------------------------------------------- assistants

// The first assistant of type a unlocks its destinies in template order, as many as its item's
// rank gives: the one naming b counts when its index is within that number.
bool QZ_TeamData::isAssisDestinyUnlockByNeedType(int a, int b) const {
    if (a == 0 || b == 0) return false;
    int record = -1;
    for (int i = 0; i < kAssisPositions && record < 0; ++i)
        if (holdsType(m_pTeamPos[kFirstAssisIndex + i].getGer(), a)) record = i;
    if (record < 0) return false;
    GerTemplete* t = gerTemplete(a);
    if (!t) return false;
    int index = -1;
    for (int i = 0; i < GerTemplete::kDestinySlots && index < 0; ++i) {
        QZ_DestinyData* d = destinyAt(t, i);
        if (d && namesNeed(d, b)) index = i;
    }
    if (index < 0) {
        engine::log("isAssisDestinyUnlockByNeedType %d<-%d, nCurDesIndex=%d outrage", a, b, 0);
        return false;
    }
    int number = getGerAssisPosActiveDestinyNumber(record);
    engine::log("isAssisDestinyUnlockByNeedType %d<-%d, nCurDesIndex=%d, nDesNumber=%d", a, b, index + 1, number);
    return number >= index + 1;
}

// An assistant of that type wears an existing item of a rank above 0.
bool QZ_TeamData::isAssisDestinyUnlockSingle(int gerTypeID) const {
    if (gerTypeID == 0) return false;
    for (int i = 0; i < kAssisPositions; ++i) {
        if (!holdsType(m_pTeamPos[kFirstAssisIndex + i].getGer(), gerTypeID)) continue;
        uint64_t uid = m_pAssisPos[i].getItemUID();
        ItemData* item = uid ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr;
        if (item && item->getItemRank() != 0) return true;
    }
    return false;
}

// Whether general type a's bond with type b holds given where each stands (battle, lieutenant,
// assistant) and, for assistants, what their items unlock. out (when given) gets 1 when the
// bond is the main team's and 2 when lieutenants or assistants make it.
bool QZ_TeamData::IsUnlockByOtherGer(int a, int b, bool flag, int* out) const {
    if (a == 0 || b == 0 || !gerTemplete(a) || !gerTemplete(b)) return !flag;
    int pb = getGerTypeActivePos(b);
    if (pb == 0) return false;
    int pa = getGerTypeActivePos(a);
    if (pa == 0) return false;
    if (!hasDestinyForGerType(a, b)) return false;
    bool dual = hasDestinyForGerType(b, a);
    if (dual) {
        if (pa == 3 && !isAssisDestinyUnlockByNeedType(a, b)) {
            engine::log("dual isAssisDestinyUnlockByNeedType failed %d<-%d", a, b);
            return false;
        }
        if (pb == 3 && !isAssisDestinyUnlockByNeedType(b, a)) {
            engine::log("dual isAssisDestinyUnlockByNeedType failed %d<-%d", b, a);
            return false;
        }
    } else {
        if (pa == 3 && !isAssisDestinyUnlockByNeedType(a, b)) {
            engine::log("single isAssisDestinyUnlockByNeedType failed %d<-%d", a, b);
            return false;
        }
        if (pb == 3 && !isAssisDestinyUnlockSingle(b)) {
            engine::log("single isAssisDestinyUnlockSingle failed %d", b);
            return false;
        }
    }
    if (out) {
        if (pa == 1)
            *out = pb == 1 ? 1 : 2;
        else
            *out = pa == pb ? 2 : 1;
    }
    if (dual)
        engine::log("IsUnlockByOtherGer dual success! %d(%d)<->%d(%d)", a, pa, b, pb);
    else
        engine::log("IsUnlockByOtherGer single success! %d(%d)<-%d(%d)", a, pa, b, pb);
    return true;
}

// ---------------------------------------------------------------- answers 0, 1, 2

// The destiny of the general on a line-up position: 1 met by the main team (or its items), 2 by
// lieutenants or assistants only, 0 not met. Assistants answer by their own rule.
int QZ_TeamData::IsUnLockDestiny(QZ_DestinyData* destiny, TeamDataStruct* record) const {
    if (!destiny || !record || !record->getGer()) return 0;
    GerData* ger = record->getGer();
    if (getGerPosByGerID(ger->getGerID()) > 5) return IsUnLockDestinyAssis(destiny, record);
    if (destiny->getDestinyType() == 1) {
        int own = ger->getGerTypeID();
        if (allOf(destiny, [&](int need) { return IsFindInTeam(need, false); })) return 1;
        if (anyOf(destiny, [&](int need) { return IsFindInTeam(need, true); })) return 1;
        if (allOf(destiny, [&](int need) { return IsFindInLiTeam(need, false, false); })) return 2;
        if (anyOf(destiny, [&](int need) { return IsFindInLiTeam(need, false, true); })) return 2;
        if (allOf(destiny, [&](int need) { return IsFindInAssisTeam(need, false, false, own); })) return 2;
        if (anyOf(destiny, [&](int need) { return IsFindInAssisTeam(need, false, true, own); })) return 2;
        return 0;
    }
    if (allOf(destiny, [&](int need) { return IsFindInItem(need, record, false); })) return 1;
    if (anyOf(destiny, [&](int need) { return IsFindInItem(need, record, true); })) return 1;
    return 0;
}

// The destiny of a lieutenant: 2 through other lieutenants (active or not); then, only for an
// active lieutenant, 1 through the main team or the assistants; 0 otherwise.
int QZ_TeamData::IsUnLockDestiny(QZ_DestinyData* destiny, LieutenantData* lieutenant) const {
    if (!destiny || !lieutenant) return 0;
    if (destiny->getDestinyType() == 1) {
        if (allOf(destiny, [&](int need) { return IsFindInLiTeam(need, true, false); })) return 2;
        if (anyOf(destiny, [&](int need) { return IsFindInLiTeam(need, true, true); })) return 2;
        if (!lieutenant->isActive()) return 0;
        int own = lieutenant->getGer() ? lieutenant->getGer()->getGerTypeID() : 0;
        if (allOf(destiny, [&](int need) { return IsFindInTeam(need, false); })) return 1;
        if (anyOf(destiny, [&](int need) { return IsFindInTeam(need, true); })) return 1;
        if (allOf(destiny, [&](int need) { return IsFindInAssisTeam(need, false, false, own); })) return 1;
        if (anyOf(destiny, [&](int need) { return IsFindInAssisTeam(need, false, true, own); })) return 1;
        return 0;
    }
    if (allOf(destiny, [&](int need) { return IsFindInItem(need, lieutenant, false); })) return 1;
    if (anyOf(destiny, [&](int need) { return IsFindInItem(need, lieutenant, true); })) return 1;
    return 0;
}

// The destiny of a general on an assistant position: the answer the last matching need wrote
// (0 when no need names a general, as with four empty all-of needs); item bonds as far as the
// assistant's item unlocks them.
int QZ_TeamData::IsUnLockDestinyAssis(QZ_DestinyData* destiny, TeamDataStruct* record) const {
    if (!destiny || !record || !record->getGer()) return 0;
    int a = record->getGer()->getGerTypeID();
    int out = 0;
    if (destiny->getDestinyType() == 1) {
        if (allOf(destiny, [&](int need) { return IsUnlockByOtherGer(a, need, false, &out); })) return out;
        if (anyOf(destiny, [&](int need) { return IsUnlockByOtherGer(a, need, true, &out); })) return out;
        return 0;
    }
    if (allOf(destiny, [&](int need) { return IsFindInItemAssis(need, record, false); }) ||
        anyOf(destiny, [&](int need) { return IsFindInItemAssis(need, record, true); }))
        return 1;
    return 0;
}

// The destinies of the battle positions met by the main team (answer exactly 1) against the
// last type-123 record's count; the growth is added to the achievement.
void QZ_TeamData::countDestinyAchievement() {
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    int64_t prev = 0;
    for (engine::Ref* r : *achievements->getAchievementArray()) {
        auto* record = static_cast<QZ_AchievementData*>(r);
        QZ_AchievementTemplete* t = achievements->getTempleteByAchievementID(record->getAchievementsId());
        if (t && t->getAchievementType() == kAchieveDestinies) prev = record->getAchievementCompleteTimes();
    }
    int cur = 0;
    for (int i = 0; i < kBattlePositions; ++i) {
        GerData* ger = m_pTeamPos[i].getGer();
        GerTemplete* t = ger ? gerTemplete(ger->getGerTypeID()) : nullptr;
        if (!t) continue;
        for (int k = 0; k < GerTemplete::kDestinySlots; ++k) {
            QZ_DestinyData* d = destinyAt(t, k);
            if (d && IsUnLockDestiny(d, &m_pTeamPos[i]) == 1) ++cur;
        }
    }
    engine::log("Destiny times :cur:%d,pre:%d", cur, static_cast<int>(prev));
    if (cur > prev) achievements->addTime(kAchieveDestinies, cur - prev);
}
