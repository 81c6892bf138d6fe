// The item store: templates, the player's bag and its per-kind lists, the item tables and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/QZ_DataManager.h"
#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_Property.h"
#include "Game/Item/GerAssisItemRankConfig.h"
#include "Game/Item/IndexIconInfo.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemForgeTemplete.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_ItemQualityCostTemplete.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Item/TreaForgeCostTemplete.h"
#include "Game/Item/TreaRecastCostTemplete.h"
#include "engine/Ref.h"

class DailyRewardValue;
class DescriptionCommonUnit;
class ReplyReader;
class SerBuffer;
class GerData;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Process-wide store of everything item-related. The bag (itemDataArray) and the per-kind lists
// are retaining engine arrays; every split (updateSubArray) rebuilds the lists from the bag in
// bag order, so other code reads them (and may reorder one in place) but leaves their contents to
// the store. Screens never change the bag: they call a cs_ request and redraw after the reply.
// Open screens registered with the store (QZ_DataManager) hear of a used item (callUi 10618).
// Main thread only.
class ItemManager : public QZ_DataManager {
public:
    // A large eat request cut into batches of at most kEatBatch food uids.
    struct MultiEat {
        uint64_t itemUID = 0;
        std::deque<std::vector<uint64_t>> batches;  // the front batch is the one on the wire
        bool empty() const { return batches.empty(); }
    };
    static constexpr size_t kEatBatch = 2000;
    static constexpr int kTreasureBonusKinds = 14;
    static constexpr int kTreasureRanks = 10;
    static constexpr unsigned kBagFull = 800;  // the bag counts as full from this many items

    static ItemManager* getInstance();
    static void destroyInstance();
    static bool exists();

    // Forge state carried from a request to its reply.
    QZ_PROPERTY(uint64_t, ItemForgeGerID)
    QZ_PROPERTY(uint8_t, ItemForgePos)
    QZ_PROPERTY(uint8_t, ItemGerForgePos)
    QZ_PROPERTY(uint64_t, TreaForgeGerID)
    QZ_PROPERTY(uint8_t, TreaForgePos)
    QZ_PROPERTY(uint64_t, LastNewItemID)
    QZ_PROPERTY(uint8_t, GetDailyType)  // who asked for the last daily claim

public:
    // --- the bag and its lists (created with the manager, never null)
    ItemArray* itemDataArray;  // every owned item, equipped or not, in the order of the last sort
    ItemArray* equipArray;     // types 1, 2, 3
    ItemArray* equipArray1;
    ItemArray* equipArray2;
    ItemArray* equipArray3;
    ItemArray* treasureArray;       // types 4 to 17 and 25 to 32
    ItemArray* runeArray;           // type 38
    ItemArray* assisItemArray;      // type 18
    ItemArray* otherItemArray;      // types 19, 24, 33, 37 (24, 37 and a few ids of 19 in front)
    ItemArray* equipPieceArray;     // types 21 to 23
    ItemArray* gerPieceArray;       // type 20
    ItemArray* preciousArray;       // type 34
    ItemArray* preciousPieceArray;  // type 35
    ItemArray* canEquipTreaArray;   // the last getCanEquipTreaArray
    ItemArray* boxArray;            // boxes, each counting its number; nothing fills it (the split puts
                                    // boxes, type 24, into otherItemArray)
    std::vector<uint64_t> eatItemArray;  // uids of the foods of the last eat request
    MultiEat multiEatArray;
    std::vector<uint16_t> enhanceLevelList;  // level gains of the last enhance reply
    uint64_t enhanceItemUid = 0;

    engine::Array* getItemDataArray() const { return itemDataArray; }

    // --- queries on templates and the bag
    ItemTemplete* getItemTempleteByID(uint16_t id) const;
    // The template, or null without a log line (for code that probes).
    ItemTemplete* findItemTemplete(uint32_t id) const;
    // Adds a template the item table lacks (retained; a known id keeps the first), for callers
    // that build their own templates, such as other areas' tests.
    void addItemTemplete(ItemTemplete* templete);
    ItemData* getItemDataByUID(uint64_t uid) const;
    // The bag item, or null without a log line.
    ItemData* findItemData(uint64_t uid) const;
    ItemData* getTreasureByUID(uint64_t uid) const;
    uint32_t getItemEntityCount(uint32_t tid) const;
    uint32_t getItemEntityCountWithEquip(uint32_t tid) const;
    uint32_t getItemEntityCostableCount(uint32_t tid) const;
    int64_t getItemEntityCountTrans(uint32_t tid) const;
    uint32_t getItemNumForExchangeByType(uint16_t tid) const;
    uint64_t getItemEntityUID(uint32_t tid, uint32_t minimum) const;
    uint16_t getComposeCostItemID(uint16_t id) const;
    std::string getItemNameByTid(uint32_t tid) const;
    std::string getItemNameByUid(uint64_t uid) const;
    // The template name into out (always terminated, cut to fit); the array form knows its size.
    void realNameByTypeID(char* out, size_t outSize, uint16_t tid) const;
    template <size_t N>
    void realNameByTypeID(char (&out)[N], uint16_t tid) const {
        realNameByTypeID(out, N, tid);
    }
    // The display name of an owned item (rank prefix, name, " +n").
    std::string realName(uint64_t uid) const;
    void realName(char* out, size_t outSize, uint64_t uid) const;
    template <size_t N>
    void realName(char (&out)[N], uint64_t uid) const {
        realName(out, N, uid);
    }
    uint32_t getCanComposItemNum() const;
    uint32_t getCanComposGerNum() const;
    uint32_t getCanComposItemNumByType(const ItemData* piece) const;
    uint32_t getCanComposGerNumByType(const ItemData* piece) const;
    ItemArray* getCanEquipTreaArray(uint64_t gerUID, uint8_t pos);
    const std::vector<uint16_t>& getEnhanceLevelList() const { return enhanceLevelList; }
    uint64_t getEnhanceItemUid() const { return enhanceItemUid; }
    const MultiEat& getMultiEatArray() const { return multiEatArray; }
    static RewardTempleteValue* read_p_reward_view(SerBuffer* buffer);
    static RewardTempleteValue* read_p_reward_view(ReplyReader& reader);
    // Reads up to count reward views, appending the autoreleased values to out; stops at the first
    // unknown kind, whose length is unknown, so nothing after it can be read. Returns how many.
    static size_t read_p_reward_view_list(SerBuffer* buffer, uint32_t count, std::vector<RewardTempleteValue*>& out);
    static size_t read_p_reward_view_list(ReplyReader& reader, uint32_t count, std::vector<RewardTempleteValue*>& out);
    void setSpriteFrame(engine::Sprite* sprite, const std::string& frameName) const;

    // --- tables and texts
    ItemForgeTemplete* getItemForgeTempleteByID(uint16_t itemID) const;
    int32_t getTresureOtherAttributeValue(uint16_t kind, uint8_t rank) const;
    uint16_t getExpByRank(uint8_t rank, uint8_t star) const;
    uint8_t getRankByExp(uint16_t exp, uint8_t star) const;
    int getRecastCostByRank(int rank) const;
    const GerAssisItemRankConfig* getGerAssisItemRankConfig(uint16_t rankLevel, uint16_t itemID) const;
    const std::vector<IndexIconInfo>& getIndexIconInfoVector(int type) const;
    const IndexIconInfo* getIndexIconInfoById(int id) const;
    // The reward tables' readers (the constructor calls them; false when the file cannot be read).
    // "xml/item/reward_daily.xml": the login rows, read by position (30 once, then a cycle).
    bool initDailyRewardTemplete();
    bool initLevelRewardTemplete();
    bool initTitleRewardTemplete();
    bool initGuildRewardTemplete();
    const std::vector<RewardTemplete*>& getLevelRewardArray() const { return m_levelRewards; }
    const std::vector<RewardTemplete*>& getTitleRewardArray() const { return m_titleRewards; }
    const std::vector<RewardTemplete*>& getGuildRewardArray() const { return m_guildRewards; }
    const std::vector<QZ_ItemQualityCostTemplete*>& getQualityCostArray() const { return m_qualityCosts; }
    const std::vector<ItemForgeTemplete*>& getItemForgeArray() const { return m_forgeRecipes; }
    const std::vector<TreaForgeCostTemplete*>& getTreaForgeCostArray() const { return m_treaForgeCosts; }
    const std::vector<TreaRecastCostTemplete*>& getTreaRecastCostArray() const { return m_treaRecastCosts; }
    DescriptionCommonUnit* getItemAttributeCommon(uint16_t type) const;
    DescriptionCommonUnit* getItemTypeCommon(uint16_t type) const;
    bool canBeEnhancedByItemTid(uint16_t tid) const;
    static bool isAttrValueDecimal(uint16_t type) { return type == 13 || type == 14; }
    std::string attrConvertToDes(uint16_t type, float value) const;
    std::string attrConvertToDesValue(uint16_t type, float value) const;
    uint32_t getEnhanceItemCostByUID(uint64_t uid) const;
    uint32_t getItemCostByUID(uint64_t uid) const;

    // --- daily rewards (ItemManagerDaily.cpp; replies in ItemManagerReplies.cpp)
    // Reward kinds of 11002, 11005 and 11006.
    static constexpr uint8_t kDailyTitleKind = 1;
    static constexpr uint8_t kDailyLoginKind = 2;
    static constexpr uint8_t kDailyLevelKind = 3;
    static constexpr uint8_t kDailyGuildKind = 4;
    // The achievement a claimed login reward counts for.
    static constexpr int kDailyLoginAchievement = 112;
    // The daily states (DailyRewardValue: at most one per kind; a claim moves its kind to the end).
    engine::Array* getDailyArray() const { return m_daily; }
    // The login reward rows ("xml/item/reward_daily.xml").
    const std::vector<RewardTemplete*>& getDailyRewardArray() const { return m_dailyRewards; }
    // The first row of the table whose id is the value, or none.
    static RewardTemplete* findRewardTemplete(const std::vector<RewardTemplete*>& rows, int id);
    // The kind of a daily state in the list, or none.
    DailyRewardValue* getDailyRewardByKind(uint8_t kind) const;
    // 1 claimable, 2 claimed, 3 not shown; 0 before the first 11004.
    uint8_t getDailyGuildState() const { return m_dailyGuildState; }
    uint16_t getDailyGuildLv() const { return m_dailyGuildLv; }

    // --- local bag changes (each re-splits the bag, without sorting)
    void removeItemByUID(uint64_t uid);
    void removeItem(uint64_t uid, uint32_t count);
    void removeItemByTypeID(uint16_t tid, uint32_t count);
    void removeItemBatch(const std::vector<uint64_t>& pairs);
    void clearItemForSell();
    void removeItemAfterSell();

    // --- sorting
    void sortItemDataArray();
    void sortTreasureArray();
    void sortRuneArray();
    void updateSubArray();

    // --- requests
    void cs_item_bag();
    void cs_item_equip();
    void cs_item_sell();
    void cs_item_down_equip(uint64_t gerUID, uint8_t itemPos);
    void cs_item_up_equip(uint64_t gerUID, uint8_t itemPos, uint64_t itemUID, uint64_t oldGerUID);
    void cs_item_use(uint64_t itemUID, uint8_t count);
    void cs_item_reinforce(uint64_t itemUID, uint64_t gerUID);
    void cs_item_max_reinforce(uint64_t itemUID, uint64_t gerUID);
    void cs_item_up_rank(uint64_t itemUID, uint64_t foodUID, uint64_t itemGerUID, uint64_t foodGerUID);
    void cs_item_compound(uint16_t pieceID);
    void cs_item_compound_all(uint16_t pieceID);
    void cs_item_eat(uint64_t itemUID, const std::vector<uint64_t>& foodUIDs);
    void cs_item_eat(uint64_t itemUID, const engine::Array* foods);
    void cs_item_eat_ex(uint64_t itemUID, const std::vector<uint64_t>& foodUIDs);
    void cs_item_eat_ex(uint64_t itemUID, const engine::Array* foods);
    void cs_item_treaUpRank(uint64_t itemUID, uint64_t gerUID, uint64_t materialUID);
    void cs_reinforcements_up_item(uint64_t itemUID, uint8_t toPos, uint8_t fromPos);
    void cs_reinforcements_down_item(uint8_t pos);
    void cs_daily_get_list();
    // Request 11005: u8 kind (the kDaily*Kind above); the reply 11006 updates the list.
    void cs_daily_draw(uint8_t kind);

    // --- replies and pushes (the buffer is positioned after the message number)
    void onServerMsgRecv(engine::Node* sender, void* data);
    void sc_item_bag(SerBuffer* b);
    void sc_item_bag2(SerBuffer* b);
    void sc_item_new(SerBuffer* b);
    void sc_item_equip(SerBuffer* b);
    void sc_item_update(SerBuffer* b);
    void sc_item_delete_notify(SerBuffer* b);
    void sc_item_update_rank(SerBuffer* b);
    void sc_item_sell(SerBuffer* b);
    void sc_item_down_equip(SerBuffer* b);
    void sc_item_up_equip(SerBuffer* b);
    void sc_item_use(SerBuffer* b);
    void sc_item_reinforce(SerBuffer* b);
    void sc_item_max_reinforce(SerBuffer* b);
    void sc_item_up_rank(SerBuffer* b);
    void sc_item_up_rank2(SerBuffer* b);
    void sc_item_compound(SerBuffer* b);
    void sc_item_compound_all(SerBuffer* b);
    void sc_item_eat(SerBuffer* b);
    void sc_item_treaUpRank(SerBuffer* b);
    void sc_reinforcements_up_item(SerBuffer* b);
    void sc_reinforcements_down_item(SerBuffer* b);
    void sc_daily_get_list(SerBuffer* b);
    void sc_daily_family(SerBuffer* b);
    void sc_daily_draw(SerBuffer* b);

    // The reply numbers the manager registers, in registration order.
    static const std::vector<uint16_t>& registeredNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"ItemManager"};  // counted among the managers the loading tears down
    ItemManager();
    ~ItemManager() override;

    // Tables, read once by the constructor in this order.
    bool initItemTemplete();
    bool initItemQualityCost();
    bool initItemForge();
    bool initGerAssisItemRank();
    bool initIndexIconInfo();
    bool initExp();
    bool initItemRank();
    bool initTreaForge();
    bool initTreaRecast();

    // Every list, for making and releasing them.
    std::vector<ItemArray**> lists();

    // Bag plumbing.
    void clearBag();
    void appendItems(ReplyReader& r, bool equipForm);
    // Removes the items whose uid is in the sorted list from the bag in one pass (no split).
    void dropItems(const std::vector<uint64_t>& sortedUIDs);
    // Removes that one record from the bag (no split).
    void dropItem(ItemData* item);
    ItemData* firstItemOfTemplete(uint16_t tid) const;
    int typeOf(ItemData* item) const;
    void sortList(ItemArray* list, bool treasureOrder, bool copyHoles);

    // Line-up plumbing of the wear and rank-up replies.
    static int lieutenantIndexOfGer(uint64_t gerUID);
    static void takeOffHolder(ItemData* item);
    static void putOn(uint64_t gerUID, uint64_t itemUID);
    static void countUnlockedDestinies();
    void applyCompose(uint16_t pieceID, uint32_t times);
    void applyEnhance(uint64_t uid, const std::vector<uint16_t>& levels);
    void showEatFailure(uint8_t result, bool rune) const;
    void showRankUpFailure(uint8_t result, uint64_t itemUID) const;
    void sendNextEatBatch();

    std::vector<ItemTemplete*> m_templetes;      // ascending id (owning)
    std::vector<ItemTemplete*> m_templeteIndex;  // by id, 65536 entries (views)
    std::vector<ItemData*> m_frontOthers;        // split scratch: other items shown first
    std::vector<ItemData*> m_others;             // split scratch: the other items appended
    ItemArray::SortScratch m_sortScratch;

    std::vector<QZ_ItemQualityCostTemplete*> m_qualityCosts;
    std::vector<ItemForgeTemplete*> m_forgeRecipes;
    std::map<uint8_t, int32_t> m_treasureRank[kTreasureBonusKinds];  // rank -> bonus
    uint16_t m_treasureExp[kTreasureRanks] = {};
    uint16_t m_treasureExp5[kTreasureRanks] = {};
    std::vector<TreaForgeCostTemplete*> m_treaForgeCosts;
    std::vector<TreaRecastCostTemplete*> m_treaRecastCosts;
    std::map<uint16_t, std::map<uint16_t, GerAssisItemRankConfig>> m_assisItemRanks;
    std::map<int, std::vector<IndexIconInfo>> m_indexIcons;
    std::vector<RewardTemplete*> m_levelRewards;
    std::vector<RewardTemplete*> m_titleRewards;
    std::vector<RewardTemplete*> m_guildRewards;
    engine::Array* m_daily = nullptr;             // retained
    std::vector<RewardTemplete*> m_dailyRewards;  // owning
    uint8_t m_dailyGuildState = 0;
    uint16_t m_dailyGuildLv = 0;
};
