// The adventure map: the encounter kinds, the current encounters and their dungeons, and the
// encounter shops' state.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "engine/Array.h"

class ReplyReader;

// Reads "xml/chapter/adventurelist.xml" at construction (every kind, in table order; ids 1111,
// 2222, 3333, 6666 and 8888 as QZ_ExplorerShop). The current encounters are references to those
// records in arrival order. Each loaded dungeon array is a retained object: whoever keeps one
// beyond the manager's say (a dungeon popup waiting for its fight reply) retains it too, so
// dropping the encounter never frees a record still in use.
class QZ_ExplorerManager : public QZ_ManagerSingleton<QZ_ExplorerManager> {
public:
    static QZ_ExplorerManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- look-ups
    // The record of that id among all kinds, or null (logs "%d adventrue").
    QZ_ExplorerData* getExplorerInAllDataByID(uint16_t id) const;
    // The record of that id among the current encounters, or null.
    QZ_ExplorerData* getExplorerDataByID(uint16_t id) const;
    engine::Array* getExplorerArray() const { return m_current; }
    // The first current encounter still to be shown, or null.
    QZ_ExplorerData* getNeeoToShowNode() const;
    // The loaded dungeons (QZ_ExpDungeonData) of the chapter, or null.
    engine::Array* getDungeonArrayByChapterID(uint16_t chapterID) const;
    // Whether the player holds at least the price in that cost kind: 1 gold plus bonus gold, 2
    // coins, 3 reputation, 4 gold used, 5 to 8 items 21153, 9 to 14 items 21141 to 21146, 15 the
    // arena score (64 bits), 16 items of the type itemId; any other kind is never enough.
    bool isEngouCost(int costType, int price, int itemId) const;

    // --- tables
    // Loads the encounter chapter's dungeons once (not touchable, 0 stars, state 100); true when
    // they are there.
    bool initDungeonsByChapterID(uint16_t chapterID);

    // --- removal
    // Takes the encounter off the current list with its notifications, then drops its dungeons.
    void removeExplorerByChapterId(uint16_t chapterID);
    // Releases the chapter's dungeon array; false (logged) when none is loaded.
    bool removeDungeonsByChapterID(uint16_t chapterID);

    // --- requests
    // 10510: u16 chapter id (reply 10511, read by the panel that sent it).
    void cs_explore_giveup_encounter(uint16_t chapterID);
    // 10512, no fields (reply 10513).
    void cs_explore_list();
    // 10518, no fields (reply 10519).
    void cs_explore_auto_explore_check();
    // 10520: u16 chapter id (reply 10521).
    void cs_explore_encounter_pass_reward(uint16_t chapterID);
    // Records the current count, then 10532, no fields (reply 10533).
    void cs_explore_auto();
    // 10534: u16 count, count x u16 chapter id (reply 10535).
    void cs_explore_auto_collect(const std::vector<uint16_t>& chapterIDs);

    // --- replies the screens hand over
    // 10502 up to its entries; returns the result (0 when cut). The reader stands at the explore
    // reward afterwards for results 1 and 6.
    uint8_t sc_explore_one(ReplyReader& reader);

    // The count of current encounters before the last explore request.
    int getPreExplorerCount() const { return m_preExplorerCount; }
    void setPreExplorerCount(int count) { m_preExplorerCount = count; }
    uint8_t getAutoExplorerVipLimit() const { return m_autoExplorerVipLimit; }
    bool getIssuccess() const { return m_issuccess; }
    void setIssuccess(bool value) { m_issuccess = value; }

    // --- encounter shops
    // The standing slots (general 6666, mysterious 2222, item 8888) and the encounter shops (1111,
    // 3333): their lists, bought counts, buying and refreshing.
    QZ_ExplorerShop* getGerShop() const { return m_gerShop; }
    QZ_ExplorerShop* getItemShop() const { return m_itemShop; }
    QZ_ExplorerShop* getSteriousShop() const { return m_steriousShop; }
    // The encounter shop stored for that explorer id, or null.
    QZ_ExplorerShop* getShopByChapterId(int chapterID) const;
    // The first encounter shop (by explorer id) with that shop id, or null.
    QZ_ExplorerShop* getShopByShopId(uint16_t shopID) const;
    // Moves the shop encounters to the front of the current list and counts them.
    void setPreShopIndex();
    int getPreShopIndex() const { return m_preShopIndex; }
    uint8_t getRefreshLeft() const { return m_refreshLeft; }
    // 10701, no fields (reply 10702).
    void cs_shop_buy_num();
    // Remembers the purchase and sends 10704: u16 shop id, u16 sell id, u8 count (reply 10705).
    void cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count);
    // 10710, no fields (reply 10711).
    void cs_shop_encounter();
    // 10720: u16 shop id (reply 10721).
    void cs_shop_refresh(uint16_t shopID);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ExplorerManager>;
    QZ_ExplorerManager();
    ~QZ_ExplorerManager() override;

    void initExplorerTemplete();
    // Reads count encounter entries of a list (10513), an explore (10502) or an auto explore
    // (10533); each known one gets its times and flags, is appended and gets its tip.
    enum class EntryMode { List, One, Auto };
    void readEncounters(ReplyReader& r, uint16_t count, EntryMode mode);
    void addTip(QZ_ExplorerData* record) const;
    void removeTips(QZ_ExplorerData* record) const;
    QZ_ExplorerShop* findShop(uint16_t shopID) const;

    void sc_explore_dungeon_list(SerBuffer* buffer);
    void sc_explore_delete_encounter(SerBuffer* buffer);
    void sc_explore_list(SerBuffer* buffer);
    void sc_explore_auto_explore_check(SerBuffer* buffer);
    void sc_explore_encounter_pass_reward(SerBuffer* buffer);
    void sc_explore_auto(SerBuffer* buffer);
    void sc_explore_auto_collect(SerBuffer* buffer);

    // Shop lists: u16 shop id, u32 close time, u16 count, count x u16 sell id.
    enum class ListKind { Encounter, New, Refresh, AutoRefresh };
    bool readShopList(ReplyReader& r, ListKind kind);
    void sc_shop_buy_num(SerBuffer* buffer);
    void sc_shop_buy(SerBuffer* buffer);
    void sc_shop_encounter(SerBuffer* buffer);
    void sc_shop_new(SerBuffer* buffer);
    void sc_shop_refresh(SerBuffer* buffer);
    void sc_shop_auto_refresh(SerBuffer* buffer);

    engine::Array* m_all;      // retained, owns every kind
    engine::Array* m_current;  // retained
    std::map<uint16_t, engine::Array*> m_dungeons;  // one retain each
    int m_preExplorerCount = 0;
    uint8_t m_autoExplorerVipLimit = 0;
    bool m_issuccess = false;

    QZ_ExplorerShop* m_gerShop = nullptr;       // records of m_all
    QZ_ExplorerShop* m_itemShop = nullptr;
    QZ_ExplorerShop* m_steriousShop = nullptr;
    std::map<uint16_t, QZ_ExplorerShop*> m_shops;  // by explorer id, records of m_all
    std::vector<uint16_t> m_shopIds;               // the encounter shops' explorer ids
    int m_preShopIndex = 0;
    uint8_t m_refreshLeft = 0;
    bool m_buyPending = false;
    uint16_t m_activeShop = 0;
    uint16_t m_activeSellID = 0;
    uint8_t m_activeSellNum = 0;
};
