/*
 * Computes improvement notices from the current state of the role, team, general and item
 * managers, storing no result except ChangeItemID. MainNodeNotice builds the lists for the whole
 * line-up, while GerScrollNodeNotice gathers one general's flags and slot codes. Both rely on
 * GerHasNodeNotice for generals and ItemHasNodeNotice for items, which in turn call the small
 * affordability and material checks in the anonymous namespace. Only a call that passes a general
 * looks for replacement items, so the main lists never produce code 5.
 */
#include "Game/UI/NodeNotice.h"

#include "Game/General/GerData.h"
#include "Game/General/NoticeObject.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Log.h"

// findReplacement writes this together with the caller's uid. A search that finds nothing leaves
// the earlier value here, so the outcome of a single call is told by uid, which ItemHasNodeNotice
// zeroes first.
uint64_t ChangeItemID = 0;

namespace {

constexpr uint16_t kNoNoticeItem = 26001;
constexpr uint16_t kTrainingItem = 21122;
constexpr uint16_t kExchangeItem = 21110;
constexpr int kTrainingLevel = 45;

bool isEquipmentType(int type) { return type >= 1 && type <= 3; }
bool isForgeTreasureType(int type) { return type >= 25 && type <= 32; }
// The forge range lies inside the treasure types: type 27 satisfies both tests, type 6 only this
// one.
bool isTreasureType(int type) { return (type >= 4 && type <= 11) || isForgeTreasureType(type); }

ItemManager* items() { return ItemManager::getInstance(); }
QZ_RoleData* role() { return QZ_RoleData::getInstance(); }

// Templates are looked up quietly where a missing one only means "no notice".
ItemTemplete* itemTemplete(uint16_t id) { return id ? items()->getItemTempleteByID(id) : nullptr; }
GerTemplete* gerTemplete(GerData* ger) { return ger ? QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID()) : nullptr; }

engine::Array* equipListOfType(int type) {
    ItemManager* m = items();
    switch (type) {
        case 1: return m->equipArray1;
        case 2: return m->equipArray2;
        case 3: return m->equipArray3;
        default: return nullptr;
    }
}

int starOf(ItemData* item) {
    // A missing template counts as star 0, which ranks the item below any starred one in the
    // comparisons.
    ItemTemplete* t = itemTemplete(item->getItemID());
    return t ? t->getItemStar() : 0;
}

const char* nameOf(ItemData* item) {
    ItemTemplete* t = itemTemplete(item->getItemID());
    return t ? t->getItemName().c_str() : "";
}

int64_t coins() { return role()->getCoin(); }

// Coins a rank-up still needs: the target's total less what both parts already cost; 0 when negative.
int64_t rankUpCost(int64_t c1, int64_t c2, int64_t c3) {
    // With parts worth 300 and 100 and a target total of 1000, 600 coins are still due. With a
    // target total of 350 the difference is -50, so nothing is due.
    int64_t need = c3 - c1 - c2;
    return need > 0 ? need : 0;
}

bool destinyNeeds(const QZ_DestinyData* d, int32_t id) {
    // The eight need fields are treated alike, and a match in one is enough. Zero marks an unused
    // field, so an id of 0 never matches.
    const int32_t needs[] = {d->getDestinyNeed1(),     d->getDestinyNeed2(),     d->getDestinyNeed3(),
                             d->getDestinyNeed4(),     d->getdestinyNeedlist1(), d->getdestinyNeedlist2(),
                             d->getdestinyNeedlist3(), d->getdestinyNeedlist4()};
    for (int32_t n : needs)
        if (n != 0 && n == id) return true;
    return false;
}

// Step 2 of the item rule: a better or destiny candidate for the general's slot (code 5).
bool findReplacement(ItemData* item, GerData* ger, ItemTemplete* T, uint64_t& uid) {
    // Equipment gets two passes: first for a higher star, then for a destiny item of at least the
    // same star. Treasures get only the second pass. On success uid and ChangeItemID both hold the
    // chosen item's uid.
    int type = T->getItemType();
    engine::Array* candidates = nullptr;
    if (isEquipmentType(type)) {
        candidates = equipListOfType(type);
    } else if (isTreasureType(type)) {
        engine::Array* wearable = items()->getCanEquipTreaArray(ger->getGerID(), item->getItemPos());
        if (wearable) {
            candidates = engine::Array::create();
            // Only the forge types 25 to 32 are kept as candidates. A wearable treasure of type 4
            // to 11 is never proposed, even for a slot that holds one.
            for (engine::Ref* r : *wearable) {
                ItemTemplete* t = itemTemplete(static_cast<ItemData*>(r)->getItemID());
                if (t && isForgeTreasureType(t->getItemType())) candidates->addObject(r);
            }
        }
    }
    if (!candidates || candidates->empty()) return false;

    if (isEquipmentType(type)) {
        bool chosen = false;
        for (engine::Ref* r : *candidates) {
            auto* c = static_cast<ItemData*>(r);
            // An item with a general's id on it is already worn, so it is passed over without
            // ending the scan.
            if (c->getItemGerID() != 0) continue;
            int star = starOf(c);
            // Stopping here instead of skipping relies on the list running from high star to low.
            // Once one free item is no better than the worn one, none after it is expected to be.
            if (star <= T->getItemStar()) break;
            bool stop = false;
            if (!chosen) {
                // This tests the worn item, not the candidate: a destiny item is not given up for
                // a plain four-star one. It applies only while nothing has been chosen, so a
                // five-star candidate met first still replaces a destiny item.
                if (star == 4 && isDestinyForGer(ger, item, nullptr)) {
                    engine::log("break for circle,item name :%s,item star:%d", nameOf(c), star);
                    break;
                }
                engine::log("find item to change ,item Name :%s", nameOf(c));
                chosen = true;
                ChangeItemID = uid = c->getItemUID();
                // The first better item is the fallback choice. If it has five stars or more the
                // scan goes on, since a later destiny item may take its place; at four or fewer it
                // is accepted after its own destiny check. For a worn three-star item and free
                // items of stars 5, 5 and 4, the first is chosen, but a destiny match on either of
                // the others overrides it.
                stop = star <= 4;
            }
            bool destiny = isDestinyForGer(ger, c, nullptr);
            engine::log("name of item %s,isdestiny? %s", nameOf(c), destiny ? "true" : "false");
            if (destiny) {
                ChangeItemID = uid = c->getItemUID();
                return true;
            }
            if (stop) break;
        }
        if (chosen) return true;
    }

    // Reached when no higher-star equipment was chosen, and for treasures. A worn item that
    // already serves a destiny is kept. Otherwise an item of equal star is good enough if it
    // serves one, hence the strict comparison that ends the scan.
    if (!isDestinyForGer(ger, item, nullptr)) {
        for (engine::Ref* r : *candidates) {
            auto* c = static_cast<ItemData*>(r);
            if (c->getItemGerID() != 0) continue;
            if (starOf(c) < T->getItemStar()) break;
            if (isDestinyForGer(ger, c, nullptr)) {
                engine::log("-----find isdestiny equip:%s", nameOf(c));
                ChangeItemID = uid = c->getItemUID();
                return true;
            }
        }
    }
    return false;
}

// Step 3: a treasure at its top rank that the role can afford to forge, with a fodder treasure.
int treasureForgeCode(ItemData* item, ItemTemplete* T) {
    // The caller has checked that the top rank is not 0. The item itself therefore has a nonzero
    // rank here and cannot be picked as its own fodder below, where rank 0 is required.
    if (item->getItemRank() != T->getItemRankMax()) return 0;
    const std::vector<TreaForgeCostTemplete*>& cost = items()->getTreaForgeCostArray();
    // The cost table must hold exactly two rows, read by position: the first is compared with
    // coins, the second with reputation. The size test comes first because it guards both index
    // accesses.
    if (cost.size() != 2 || coins() < cost[0]->getItemNum() || role()->getReputation() < cost[1]->getItemNum())
        return 0;
    for (engine::Ref* r : *items()->treasureArray) {
        auto* t = static_cast<ItemData*>(r);
        ItemTemplete* tt = itemTemplete(t->getItemID());
        if (tt && tt->getItemType() >= 25 && t->getItemGerID() == 0 && t->getItemRank() == 0 && tt->getItemRankMax() != 0)
            return 6;
    }
    return 0;
}

bool canBreakThrough(ItemTemplete* T) {
    // An id of 0 means the item has no break-through. Otherwise every listed material must be
    // owned in full; coins play no part in this check.
    if (T->getBreakThroughID() == 0) return false;
    ItemForgeTemplete* forge = items()->getItemForgeTempleteByID(T->getBreakThroughID());
    if (!forge) return false;
    for (const ItemForgeTempleteValue& m : forge->getForgeValues())
        if (items()->getItemEntityCount(m.getTypeID()) < m.getItemNumber()) return false;
    return true;
}

// The coin total of reaching a rank at a star ("xml/item/item_rank.xml"); 0 without a row.
int64_t rankCost(int rank, int star) {
    for (const QZ_ItemQualityCostTemplete* row : items()->getQualityCostArray())
        if (row->getQuality() == rank && row->getStar() == star) return row->getCoin();
    return 0;
}

bool canRankUp(ItemData* item, ItemTemplete* T) {
    ItemData* material = nullptr;
    const std::vector<engine::Ref*>& bag = items()->itemDataArray->data();
    // Any match has the same template and rank 0, so whichever copy is found gives the same cost.
    // The scan can stop at the first one from the end.
    for (size_t i = bag.size(); i-- > 0;) {
        auto* c = static_cast<ItemData*>(bag[i]);
        if (c != item && c->getItemUID() != item->getItemUID() && c->getItemID() == item->getItemID() &&
            c->getItemGerID() == 0 && c->getItemRank() == 0) {
            material = c;
            break;
        }
    }
    if (!material) return false;
    // The material's rank is 0, so the target is one above the item's rank: 3 becomes 4. The cap
    // holds it at 9, so a rank of 9 would look up 9 rather than 10.
    int target = item->getItemRank() + material->getItemRank() + 1;
    if (target > 8) target = 9;
    int64_t c1 = rankCost(item->getItemRank(), T->getItemStar());
    int64_t c2 = rankCost(material->getItemRank(), starOf(material));
    int64_t c3 = rankCost(target, T->getItemStar());
    return coins() >= rankUpCost(c1, c2, c3);
}

// The king, saint or god recipe of a general at quality 9, 19 or 29: every one of its first four
// materials owned in the number needed.
bool godRankReady(GerTemplete* G, int quality) {
    uint16_t recipe = quality == 9 ? G->getRankGodID() : quality == 19 ? G->getRankSaintID() : G->getRankKingID();
    QZ_GerQualityCostSpecialTemplete* cost = QZ_GerManager::getInstance()->getGodCostByID(recipe);
    if (!cost) return false;
    int n = 0;
    for (engine::Ref* r : *cost->getItemList()) {
        // Counting before the check lets exactly four entries through; a fifth ends the loop
        // without being tested.
        if (n++ >= 4) break;
        auto* v = static_cast<QZ_GerQualityCostSpecialTempleteValue*>(r);
        if (items()->getItemEntityCount(v->getItemTypeID()) < v->getNum()) return false;
    }
    return true;
}

int64_t qualityCoin(uint8_t star, int quality) {
    QZ_GerQualityCostTemplete* row = QZ_GerManager::getInstance()->getQualityCost(star, static_cast<uint16_t>(quality));
    return row ? row->getCoin() : 0;
}

bool canRankGer(GerData* ger, GerTemplete* G) {
    int q = ger->getGerQuallity();
    // These three qualities are thresholds passed with recipe materials alone, so they return
    // before the search for a fodder general and the coin check.
    if (q == 9 || q == 19 || q == 29) return godRankReady(G, q);
    // Quality 30 is the end for every general, and 20 is already the end for a four-star one.
    if ((q == 20 && G->getGerStar() == 4) || q == 30) return false;
    const std::vector<engine::Ref*>& gers = QZ_GerManager::getInstance()->getGerDataArray()->data();
    for (size_t i = gers.size(); i-- > 0;) {
        auto* f = static_cast<GerData*>(gers[i]);
        // Fodder must be another general of the same type with quality below 9. The last such
        // general in the array settles the answer alone, as the function returns after pricing it.
        if (f->getGerTypeID() != ger->getGerTypeID() || f->getGerID() == ger->getGerID() || f->getGerQuallity() >= 9)
            continue;
        // Quality 12 with a fodder of quality 3 aims at 16. Quality 28 with one of 8 would give 37
        // and is held at 29, so fodder cannot carry a general past the recipe step.
        int target = q + f->getGerQuallity() + 1;
        if (target >= 30) target = 29;
        GerTemplete* F = gerTemplete(f);
        int64_t c1 = qualityCoin(G->getGerStar(), q);
        int64_t c2 = qualityCoin(F ? F->getGerStar() : G->getGerStar(), f->getGerQuallity());
        int64_t c3 = qualityCoin(G->getGerStar(), target);
        return coins() >= rankUpCost(c1, c2, c3);
    }
    return false;
}

bool canStarUp(GerData* ger) {
    QZ_GerStarDel* star = QZ_StarGerManager::getInstance()->getGerStarDelByUID(ger->getGerID());
    // A need of zero items or zero reputation is taken as no star step to open, not as a free one.
    if (!star || star->getOpenNeedItemNum() == 0 || star->getOpenCostRepu() == 0) return false;
    return items()->getItemEntityCount(star->getOpenNeedItem()) >= star->getOpenNeedItemNum() &&
           static_cast<int64_t>(role()->getReputation()) >= static_cast<int64_t>(star->getOpenCostRepu());
}

// A letter cost covered by the role's currencies or the costable items; an id without a template
// counts as covered.
bool costCovered(uint16_t id, uint32_t number) {
    QZ_RoleData* r = role();
    switch (id) {
        case 21100: return static_cast<int64_t>(r->getCoin()) >= number;
        case 21102: return static_cast<int64_t>(r->getReputation()) >= number;
        // Widening the first operand makes the addition 64-bit, so the sum of the two gold
        // balances cannot overflow before it is compared.
        case 21101: return static_cast<int64_t>(r->getGold()) + r->getGoldBoune() >= number;
        default:
            if (!items()->getItemTempleteByID(id)) return true;
            return items()->getItemEntityCostableCount(id) >= number;
    }
}

void letterNotices(std::vector<NoticeVecType>& out) {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (TeamDataStruct& pos : team->m_pTeamPos) {
        GerData* ger = pos.getGer();
        if (!ger) continue;
        const GerLetterData* letter = QZ_GerManager::getInstance()->getGerLetterDataByUID(ger->getGerID());
        if (!letter || letter->costItemIDs.empty()) continue;
        if (letter->getLevelUpLimitLevel() > role()->getLevel()) return;
        bool covered = true;
        for (size_t i = 0; i < letter->costItemIDs.size() && covered; ++i) {
            uint16_t id = letter->costItemIDs[i];
            // An id of 0 is an unused cost entry and is skipped. A real id whose number is 0, or
            // absent because the number list is shorter, counts as not covered and ends the loop.
            if (id == 0) continue;
            uint32_t number = i < letter->costItemNums.size() ? letter->costItemNums[i] : 0;
            covered = number != 0 && costCovered(id, number);
        }
        if (!covered) continue;
        NoticeVecType entry;
        entry.uid = ger->getGerID();
        entry.flags.flag[GerNoticeFlags::kLetter] = 1;
        out.push_back(entry);
    }
}

// Visits every general of the nine positions and of the nine lieutenant records.
template <class F>
void forEachTeamGer(F visit) {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (TeamDataStruct& pos : team->m_pTeamPos)
        if (pos.getGer()) visit(pos.getGer());
    for (int i = 0; i < QZ_TeamData::kLieutenants; ++i)
        if (LieutenantData* l = team->getLieutenantData(i))
            if (GerData* g = l->getGer()) visit(g);
}

}  // namespace

bool isDestinyForGer(GerData* ger, ItemData* item, GerData* other) {
    // At least one of item and other must be given; if both are, a match on either suffices.
    if (!ger || (!item && !other)) return false;
    GerTemplete* G = gerTemplete(ger);
    if (!G) return false;
    QZ_DestinyManager* destinies = QZ_DestinyManager::getInstance();
    if (item && itemTemplete(item->getItemID())) {
        for (int i = 0; i < 5; ++i) {
            int32_t id = G->getDestinyByIndex(i);
            if (id <= 0) continue;
            QZ_DestinyData* d = destinies->getDestinyDataByID(id);
            // Type 1 destinies list generals and all others list items, so each half filters by
            // type before comparing ids. Being listed is enough: whether the remaining needs are
            // met is not examined.
            if (d && d->getDestinyType() != 1 && destinyNeeds(d, item->getItemID())) return true;
        }
    }
    if (other) {
        for (int i = 0; i < 5; ++i) {
            int32_t id = G->getDestinyByIndex(i);
            if (id <= 0) continue;
            QZ_DestinyData* d = destinies->getDestinyDataByID(id);
            if (d && d->getDestinyType() == 1 && destinyNeeds(d, other->getGerTypeID())) return true;
        }
    }
    return false;
}

// Steps in order: the excluded item; with a general a replacement (5); a forgeable treasure (6);
// for equipment enhance, break-through and rank-up (0 to 3).
int NodeNotice::ItemHasNodeNotice(ItemData* item, GerData* ger, uint64_t& uid) {
    uid = 0;
    if (!item || item->getItemID() == kNoNoticeItem) return 0;
    ItemTemplete* T = itemTemplete(item->getItemID());
    if (!T) return 0;
    // This runs before the type checks, so a replacement hides any forge, enhance or rank-up
    // notice for the same item.
    if (ger && findReplacement(item, ger, T, uid)) return 5;
    int type = T->getItemType();
    // A forgeable treasure with ranks ends here with 6 or 0. Treasures of other kinds leave at the
    // next line with 0.
    if (isForgeTreasureType(type) && T->getItemRankMax() != 0) return treasureForgeCode(item, T);
    if (!isEquipmentType(type)) return 0;

    bool enhance = item->getItemLevel() < role()->getGerAndItemMaxLv() &&
                   coins() >= items()->getEnhanceItemCostByUID(item->getItemUID());
    bool upgrade = false;
    // At top rank the only way on is a break-through, open below six stars; under top rank it is a
    // rank-up with a duplicate. The two are exclusive, which is why they share code 2.
    if (T->getItemStar() < 6 && item->getItemRank() == T->getItemRankMax())
        upgrade = canBreakThrough(T);
    else if (item->getItemRank() < T->getItemRankMax())
        upgrade = canRankUp(item, T);
    if (upgrade) return enhance ? 3 : 2;
    return enhance ? 1 : 0;
}

std::unique_ptr<GerNoticeFlags> NodeNotice::GerHasNodeNotice(GerData* ger, bool trainingWanted, bool active) {
    if (!ger) return nullptr;
    auto flags = std::make_unique<GerNoticeFlags>();
    if (!active) return flags;
    QZ_RoleData* r = role();
    if (trainingWanted && r->getLevel() > kTrainingLevel &&
        (QZ_TeamData::getInstance()->getFreeTimes() != 0 || items()->getItemEntityCount(kTrainingItem) != 0))
        flags->flag[GerNoticeFlags::kTrain] = 1;
    if (ger->getGerLevel() < r->getGerAndItemMaxLv()) {
        for (engine::Ref* o : *QZ_GerManager::getInstance()->getGerDataArray()) {
            auto* other = static_cast<GerData*>(o);
            if (other->getGerID() == ger->getGerID()) continue;
            GerTemplete* t = gerTemplete(other);
            // Any other general below three stars is enough for the level notice, so the search
            // stops at the first.
            if (t && t->getGerStar() < 3) {
                flags->flag[GerNoticeFlags::kLevel] = 1;
                break;
            }
        }
    }
    GerTemplete* G = gerTemplete(ger);
    // Rank and star notices need four stars or more, and the star notice also a quality of at
    // least 10. The letter flag is never set here; letterNotices fills it.
    if (G && G->getGerStar() > 3) {
        if (canRankGer(ger, G)) flags->flag[GerNoticeFlags::kRank] = 1;
        if (ger->getGerQuallity() > 9 && canStarUp(ger)) flags->flag[GerNoticeFlags::kStar] = 1;
    }
    return flags;
}

std::vector<NoticeVecType> NodeNotice::MainNodeNotice(NoticeType type) {
    std::vector<NoticeVecType> out;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    switch (type) {
        case kNoticeTypeGer:
            forEachTeamGer([&out](GerData* ger) {
                std::unique_ptr<GerNoticeFlags> flags = GerHasNodeNotice(ger, false, true);
                // Only the level and rank flags earn a place in the list. A star flag alone adds
                // no entry, though it is copied when one is made.
                if (!flags->flag[GerNoticeFlags::kLevel] && !flags->flag[GerNoticeFlags::kRank]) return;
                NoticeVecType entry;
                entry.uid = ger->getGerID();
                entry.flags = *flags;
                out.push_back(entry);
            });
            break;
        case kNoticeTypeEquip: {
            auto add = [&out](ItemData* item) {
                if (!item) return;
                uint64_t uid = 0;
                int code = ItemHasNodeNotice(item, nullptr, uid);
                // No general is passed, so 5 cannot occur, and the range test drops 0 and 6.
                if (code < 1 || code > 3) return;
                NoticeVecType entry;
                entry.uid = item->getItemUID();
                entry.code = code;
                out.push_back(entry);
            };
            for (TeamDataStruct& pos : team->m_pTeamPos)
                for (int slot = 1; slot <= 3; ++slot) add(pos.getItem(slot));
            for (int i = 0; i < QZ_TeamData::kLieutenants; ++i) {
                LieutenantData* l = team->getLieutenantData(i);
                if (!l) continue;
                add(l->getEquip1());
                add(l->getEquip2());
                add(l->getEquip3());
            }
            break;
        }
        case kNoticeTypeTreasure:
            for (TeamDataStruct& pos : team->m_pTeamPos)
                for (int slot = 4; slot <= 6; ++slot) {
                    ItemData* item = pos.getItem(slot);
                    uint64_t uid = 0;
                    if (!item || ItemHasNodeNotice(item, nullptr, uid) != 6) continue;
                    NoticeVecType entry;
                    entry.uid = item->getItemUID();
                    entry.code = 6;
                    out.push_back(entry);
                }
            break;
        case kNoticeTypeLetter:
            letterNotices(out);
            break;
        case kNoticeTypeExchange:
            if (items()->getItemEntityCount(kExchangeItem) > 4) {
                NoticeVecType entry;
                entry.itemCountFlag = 1;
                out.push_back(entry);
            }
            break;
    }
    return out;
}

// Treasure slots open with the role's level: slot 4 at 20, slot 5 at 30, slot 6 at 40.
bool NodeNotice::CanEquipNodeNotice(int slot, NoticeObject* object) {
    if (slot >= 1 && slot <= 3) {
        engine::Array* list = equipListOfType(slot);
        // Slot numbers 1 to 3 double as equipment types, so the slot selects the list directly and
        // object may be null here.
        const std::vector<engine::Ref*>& owned = list->data();
        for (size_t i = owned.size(); i-- > 0;)
            if (static_cast<ItemData*>(owned[i])->getItemGerID() == 0) return true;
        return false;
    }
    if (slot < 4 || slot > 6 || !object) return false;
    int level = role()->getLevel();
    // At level 35 slots 4 and 5 pass and slot 6 does not.
    if (level < 20 || (level < 30 && slot >= 5) || (level < 40 && slot == 6)) return false;
    engine::Array* wearable = items()->getCanEquipTreaArray(object->getGerID(), object->getTreasurePos());
    if (!wearable) return false;
    const std::vector<engine::Ref*>& owned = wearable->data();
    for (size_t i = owned.size(); i-- > 0;)
        if (static_cast<ItemData*>(owned[i])->getItemGerID() == 0) return true;
    return false;
}

std::unique_ptr<GerNoticeData> NodeNotice::GerScrollNodeNotice(GerData* ger, engine::Array* slots, bool trainingWanted) {
    auto data = std::make_unique<GerNoticeData>();
    std::unique_ptr<GerNoticeFlags> flags = GerHasNodeNotice(ger, trainingWanted, true);
    if (flags) data->flags = *flags;
    bool any = false;
    // The loop stops before the letter flag, so letters do not count towards anyNotice.
    for (int f = 0; f < GerNoticeFlags::kLetter; ++f) any = any || data->flags.flag[f] != 0;
    unsigned count = slots ? slots->count() : 0;
    // The second bound keeps writes inside the fixed arrays when more than six slots are passed.
    for (unsigned i = 0; i < count && i < static_cast<unsigned>(GerNoticeData::kSlots); ++i) {
        engine::Ref* object = slots->objectAtIndex(i);
        // The object's type tells a filled slot from an empty one. Anything else, including a null
        // entry, keeps code 0.
        if (auto* item = dynamic_cast<ItemData*>(object)) {
            ChangeItemID = 0;
            uint64_t uid = 0;
            data->slotCode[i] = ItemHasNodeNotice(item, ger, uid);
            data->changeItemID[i] = uid;
        } else if (auto* empty = dynamic_cast<NoticeObject*>(object)) {
            data->slotCode[i] = CanEquipNodeNotice(empty->getType(), empty) ? 4 : 0;
        }
        any = any || data->slotCode[i] != 0;
    }
    data->anyNotice = any;
    return data;
}
