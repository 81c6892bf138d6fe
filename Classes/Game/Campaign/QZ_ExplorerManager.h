// The adventure map: the encounter kinds, the current encounters and their dungeons.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads the adventure table, the explore replies and the shop
// replies (10702's counts, 10705 adding a bought count) and adds the rest. Here: the registrations
// of its first replies, the first requests the loading sends, and
// the records the campaign's place nodes and dungeon popups read, which callers fill (addExplorer).
class QZ_ExplorerManager : public QZ_ManagerSingleton<QZ_ExplorerManager> {
public:
    static QZ_ExplorerManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10512, no fields (reply 10513).
    void cs_explore_list();
    // Request 10710, no fields (reply 10711).
    void cs_shop_encounter();
    // Request 10518, no fields (reply 10519).
    void cs_explore_auto_explore_check();
    // Request 10520: u16 chapter id (reply 10521).
    void cs_explore_encounter_pass_reward(uint16_t chapterID);

    // Whether the player holds at least the price in that cost kind: 1 gold plus bound gold, 2
    // coins, 3 reputation, 4 gold used, 5 to 8 items 21153, 9 to 14 items 21141 to 21146, 15 the
    // arena score, 16 items of the type itemId; any other kind is never enough.
    bool isEngouCost(int costType, int price, int itemId) const;

    // The record of that id among all kinds, or null.
    QZ_ExplorerData* getExplorerInAllDataByID(uint16_t id) const;
    // The record of that id among the current encounters, or null.
    QZ_ExplorerData* getExplorerDataByID(uint16_t id) const;
    engine::Array* getExplorerArray() const { return m_current; }
    // Loads the encounter chapter's dungeons once (QZ_ExpDungeonData, not touchable); true when
    // they are there.
    bool initDungeonsByChapterID(uint16_t chapterID);
    // The loaded dungeons of the chapter, or null.
    engine::Array* getDungeonArrayByChapterID(uint16_t chapterID) const;
    // Takes the encounter off the current list, then drops its dungeons.
    void removeExplorerByChapterId(uint16_t chapterID);

    // The explorer shop of that chapter among all kinds, or null.
    QZ_ExplorerShop* getShopByChapterId(int chapterID) const;
    // Request 10701, no fields (reply 10702, the bought counts of every explorer shop).
    void cs_shop_buy_num();
    // Request 10704: u16 shop id, u16 sell id, u8 count (reply 10705).
    void cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count);
    // Request 10720: u16 shop id (reply 10721).
    void cs_shop_refresh(uint16_t shopID);

    // TODO: the table and the explore list fill these; until then callers add kinds (and make
    // them current).
    void addExplorer(QZ_ExplorerData* record, bool current);

private:
    friend class QZ_ManagerSingleton<QZ_ExplorerManager>;
    QZ_ExplorerManager();
    ~QZ_ExplorerManager() override;

    engine::Array* m_all;      // retained
    engine::Array* m_current;  // retained
    std::map<uint16_t, engine::Array*> m_dungeons;  // retained
};
