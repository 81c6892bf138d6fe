#include "Game/Item/ItemManager.h"

#include <algorithm>
#include <cstring>

#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {
ItemManager* g_instance = nullptr;
constexpr size_t kTemplateIds = 65536;

// Copies text into out (size bytes, always terminated), cut at a character boundary.
void copyText(const std::string& text, char* out, size_t size) {
    if (!out || size == 0) return;
    size_t n = text.size() < size ? text.size() : size - 1;
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}
}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!g_instance) g_instance = new ItemManager();
    return g_instance;
}

// Releases the manager; the forge and daily state start again from 0 with the next one.
void ItemManager::destroyInstance() { engine::safeRelease(g_instance); }

bool ItemManager::exists() { return g_instance != nullptr; }

const std::vector<uint16_t>& ItemManager::registeredNumbers() {
    using namespace ItemMsg;
    static const std::vector<uint16_t> numbers = {
        kBagReply, kBagPiece, kNew, kEquipReply, kUpdate, kDeleteNotify, kUpdateRank, kSellReply,
        kDownEquipReply, kUpEquipReply, kUseReply, kReinforceReply, kMaxReinforceReply, kUpRankReply,
        kUpRank2, kCompoundReply, kCompoundAllReply, kEatReply, kTreaUpRankReply, kReinforcementsUpReply,
        kReinforcementsDownReply, kRoleLevelUp, kDailyGetListReply, kDailyFamily, kDailyDrawReply,
    };
    return numbers;
}

// Reads every table (a table that cannot be read leaves its store empty and logs its line), then
// registers every reply and push of the item protocol. The bag is empty until the first bag reply.
ItemManager::ItemManager() : m_templeteIndex(kTemplateIds, nullptr) {
    for (ItemArray** list : lists()) {
        *list = ItemArray::create();
        (*list)->retain();
    }
    m_daily = engine::Array::create();
    m_daily->retain();
    if (!initItemTemplete()) engine::log("init ItemTemplete failed.");
    if (!initItemQualityCost()) engine::log("init item qualityCost failed.");
    if (!initItemForge()) engine::log("init item itemforge failed.");
    if (!initGerAssisItemRank()) engine::log("initGerAssisItemRank failed.");
    if (!initIndexIconInfo()) engine::log("initIndexIconInfo failed.");
    if (!initDailyRewardTemplete()) engine::log("initDailyRewardTemplete failed.");
    if (!initLevelRewardTemplete()) engine::log("initLevelRewardTemplete failed.");
    if (!initTitleRewardTemplete()) engine::log("initTitleRewardTemplete failed.");
    if (!initGuildRewardTemplete()) engine::log("initGuildRewardTemplete failed.");
    if (!initExp()) engine::log("initExp failed.");
    if (!initItemRank()) engine::log("initItemRank failed.");
    if (!initTreaForge()) engine::log("initTreaForge failed.");
    if (!initTreaRecast()) engine::log("initTreaRecast failed.");

    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : registeredNumbers())
        registry->registerResponseObject(number, callfuncND_selector(ItemManager::onServerMsgRecv), this);
}

ItemManager::~ItemManager() {
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    for (ItemArray** list : lists()) (*list)->release();
    for (ItemTemplete* t : m_templetes) t->release();
    for (auto* r : m_qualityCosts) r->release();
    for (auto* r : m_forgeRecipes) r->release();
    for (auto* r : m_treaForgeCosts) r->release();
    for (auto* r : m_treaRecastCosts) r->release();
    for (auto* r : m_levelRewards) r->release();
    for (auto* r : m_titleRewards) r->release();
    for (auto* r : m_guildRewards) r->release();
    for (auto* r : m_dailyRewards) r->release();
    engine::safeRelease(m_daily);
}

// Skips the frame header, logs the number and calls its handler.
void ItemManager::onServerMsgRecv(engine::Node*, void* data) {
    auto* response = static_cast<SocketResponse*>(data);
    if (!response) return;
    uint16_t number = 0;
    SerBuffer* b = response->startReading(number);
    engine::log("%d", number);
    using namespace ItemMsg;
    switch (number) {
        case kBagReply: sc_item_bag(b); break;
        case kBagPiece: sc_item_bag2(b); break;
        case kNew: sc_item_new(b); break;
        case kEquipReply: sc_item_equip(b); break;
        case kUpdate: sc_item_update(b); break;
        case kDeleteNotify: sc_item_delete_notify(b); break;
        case kUpdateRank: sc_item_update_rank(b); break;
        case kSellReply: sc_item_sell(b); break;
        case kDownEquipReply: sc_item_down_equip(b); break;
        case kUpEquipReply: sc_item_up_equip(b); break;
        case kUseReply: sc_item_use(b); break;
        case kReinforceReply: sc_item_reinforce(b); break;
        case kMaxReinforceReply: sc_item_max_reinforce(b); break;
        case kUpRankReply: sc_item_up_rank(b); break;
        case kUpRank2: sc_item_up_rank2(b); break;
        case kCompoundReply: sc_item_compound(b); break;
        case kCompoundAllReply: sc_item_compound_all(b); break;
        case kEatReply: sc_item_eat(b); break;
        case kTreaUpRankReply: sc_item_treaUpRank(b); break;
        case kReinforcementsUpReply: sc_reinforcements_up_item(b); break;
        case kReinforcementsDownReply: sc_reinforcements_down_item(b); break;
        case kRoleLevelUp: cs_daily_get_list(); break;
        case kDailyGetListReply: sc_daily_get_list(b); break;
        case kDailyFamily: sc_daily_family(b); break;
        case kDailyDrawReply: sc_daily_draw(b); break;
        default: break;
    }
}

// --- templates and bag lookups

ItemTemplete* ItemManager::findItemTemplete(uint32_t id) const {
    return id < kTemplateIds ? m_templeteIndex[id] : nullptr;
}

void ItemManager::addItemTemplete(ItemTemplete* templete) {
    if (!templete || m_templeteIndex[templete->getItemID()]) return;
    templete->retain();
    m_templeteIndex[templete->getItemID()] = templete;
    m_templetes.insert(std::lower_bound(m_templetes.begin(), m_templetes.end(), templete,
                                        [](const ItemTemplete* a, const ItemTemplete* b) {
                                            return a->getItemID() < b->getItemID();
                                        }),
                       templete);
}

ItemTemplete* ItemManager::getItemTempleteByID(uint16_t id) const {
    ItemTemplete* t = m_templeteIndex[id];
    if (!t) engine::log("ID:%d item not exist.", id);
    return t;
}

ItemData* ItemManager::getItemDataByUID(uint64_t uid) const {
    if (ItemData* item = findItemData(uid)) return item;
    engine::log("UID:%lld item instance not exist.", static_cast<long long>(uid));
    return nullptr;
}

ItemData* ItemManager::findItemData(uint64_t uid) const {
    for (ItemData* item : *itemDataArray)
        if (item->getItemUID() == uid) return item;
    return nullptr;
}

ItemData* ItemManager::getTreasureByUID(uint64_t uid) const {
    for (ItemData* item : *treasureArray)
        if (item->getItemUID() == uid) return item;
    engine::log("UID:%llu treasure instance not exist.", static_cast<unsigned long long>(uid));
    return nullptr;
}

ItemData* ItemManager::firstItemOfTemplete(uint16_t tid) const {
    for (ItemData* item : *itemDataArray)
        if (item->getItemID() == tid) return item;
    return nullptr;
}

// --- counts

uint32_t ItemManager::getItemEntityCount(uint32_t tid) const {
    uint32_t n = 0;
    for (ItemData* item : *itemDataArray)
        if (item->getItemID() == tid) n += item->getItemNumber();
    return n;
}

// An equipped piece carries number 0 and counts as one.
uint32_t ItemManager::getItemEntityCountWithEquip(uint32_t tid) const {
    uint32_t n = 0;
    for (ItemData* item : *itemDataArray)
        if (item->getItemID() == tid) n += item->getItemNumber() ? item->getItemNumber() : 1;
    return n;
}

// Only what may be spent: rank 0, level at most 9, held by nobody.
uint32_t ItemManager::getItemEntityCostableCount(uint32_t tid) const {
    uint32_t n = 0;
    for (ItemData* item : *itemDataArray)
        if (item->getItemID() == tid && item->getItemRank() == 0 && item->getItemLevel() <= 9 && item->getItemGerID() == 0)
            n += item->getItemNumber();
    return n;
}

// The currencies count from the role; everything else is what may be spent.
int64_t ItemManager::getItemEntityCountTrans(uint32_t tid) const {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    switch (tid) {
        case ItemID::kCoin: return role->getCoin();
        case ItemID::kGold: return static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
        case ItemID::kReputation: return role->getReputation();
        default: return getItemEntityCostableCount(tid);
    }
}

// Free items of that id below level 10 and rank 0; a stack below 2 counts as one.
uint32_t ItemManager::getItemNumForExchangeByType(uint16_t tid) const {
    uint32_t n = 0;
    for (ItemData* item : *itemDataArray)
        if (item->getItemID() == tid && item->getItemLevel() <= 9 && item->getItemRank() == 0 && item->getItemGerID() == 0)
            n += item->getItemNumber() < 2 ? 1 : item->getItemNumber();
    return n;
}

// The last matching stack in bag order, 0 when none.
uint64_t ItemManager::getItemEntityUID(uint32_t tid, uint32_t minimum) const {
    uint64_t uid = 0;
    for (ItemData* item : *itemDataArray)
        if (item->getItemID() == tid && item->getItemNumber() >= minimum) uid = item->getItemUID();
    return uid;
}

// The fragment (first template in ascending id) that composes into id; 0 when none.
uint16_t ItemManager::getComposeCostItemID(uint16_t id) const {
    for (ItemTemplete* t : m_templetes)
        if (t->getComposeItemID() == id) return t->getItemID();
    return 0;
}

// --- names

std::string ItemManager::getItemNameByTid(uint32_t tid) const {
    ItemTemplete* t = findItemTemplete(tid);
    return t ? t->name : std::string();
}

std::string ItemManager::getItemNameByUid(uint64_t uid) const {
    const ItemData* item = findItemData(uid);
    return item ? getItemNameByTid(item->getItemID()) : std::string();
}

void ItemManager::realNameByTypeID(char* out, size_t outSize, uint16_t tid) const {
    copyText(getItemNameByTid(tid), out, outSize);
}

// Rank 20 and above gets the prefix "10000313", 10 to 19 "10000314"; a units digit of the rank
// that is not 0 follows as " +n". Empty when the item or its template is missing.
std::string ItemManager::realName(uint64_t uid) const {
    const ItemData* item = findItemData(uid);
    const ItemTemplete* t = item ? findItemTemplete(item->getItemID()) : nullptr;
    if (!t) return std::string();
    std::string name;
    if (item->getItemRank() > 19) name = QZ_TextMgr::getText("10000313");
    else if (item->getItemRank() >= 10) name = QZ_TextMgr::getText("10000314");
    name += t->name;
    if (item->getItemRank() % 10) name += engine::formatString(" +%d", item->getItemRank() % 10);
    return name;
}

void ItemManager::realName(char* out, size_t outSize, uint64_t uid) const { copyText(realName(uid), out, outSize); }

// --- composes

namespace {
// Composes from one stack: whole groups, plus one when the rest is at least the group size less
// composeCommonMaxNum and the universal pieces held (of universalID, 0 for none) complete it.
uint32_t composeFrom(const ItemManager& m, const ItemData* piece, const ItemTemplete* t, uint16_t universalID) {
    uint32_t need = t->getComposeNum();
    if (need == 0) return 0;  // a fragment without a group size composes nothing
    uint32_t number = piece->getItemNumber();
    uint32_t full = number / need;
    uint32_t rest = number % need;
    if (static_cast<int64_t>(rest) < static_cast<int64_t>(need) - t->getComposeCommonMaxNum()) return full;
    uint32_t universal = universalID ? m.getItemEntityCount(universalID) : 0;
    return rest + universal >= need ? full + 1 : full;
}

// The universal piece of a target star: base for star 3, base + 1 for 4, base + 2 for 5, else 0.
uint16_t universalFor(uint16_t base, unsigned star) {
    return star >= 3 && star <= 5 ? static_cast<uint16_t>(base + star - 3) : 0;
}
}  // namespace

uint32_t ItemManager::getCanComposItemNumByType(const ItemData* piece) const {
    const ItemTemplete* t = piece ? findItemTemplete(piece->getItemID()) : nullptr;
    if (!t) return 0;
    const ItemTemplete* target = findItemTemplete(t->getComposeItemID());
    return composeFrom(*this, piece, t, universalFor(ItemID::kEquipPieceGrade3, target ? target->getItemStar() : 0));
}

uint32_t ItemManager::getCanComposGerNumByType(const ItemData* piece) const {
    const ItemTemplete* t = piece ? findItemTemplete(piece->getItemID()) : nullptr;
    if (!t) return 0;
    const GerTemplete* target = QZ_GerManager::getInstance()->getGerTempleteByID(t->getComposeItemID());
    return composeFrom(*this, piece, t, universalFor(ItemID::kGerPieceGrade3, target ? target->getGerStar() : 0));
}

uint32_t ItemManager::getCanComposItemNum() const {
    uint32_t n = 0;
    for (ItemData* piece : *equipPieceArray) n += getCanComposItemNumByType(piece);
    return n;
}

uint32_t ItemManager::getCanComposGerNum() const {
    uint32_t n = 0;
    for (ItemData* piece : *gerPieceArray) n += getCanComposGerNumByType(piece);
    return n;
}

// The treasures a line-up general may wear in treasure slot pos (4, 5 or 6): those not already
// his that share no attribute type with the treasures of his two other treasure slots (at most
// ten distinct types collected, each as one byte).
ItemArray* ItemManager::getCanEquipTreaArray(uint64_t gerUID, uint8_t pos) {
    canEquipTreaArray->removeAllObjects();
    uint8_t types[10];
    int typeCount = 0;
    auto seen = [&](uint8_t t) {
        for (int i = 0; i < typeCount; ++i)
            if (types[i] == t) return true;
        return false;
    };
    QZ_TeamData* team = QZ_TeamData::getInstance();
    uint8_t gerPos = team->getGerPosByGerID(gerUID);
    if (gerPos < QZ_TeamData::kPositions) {
        int others[2] = {4, 5};
        if (pos == 4) others[0] = 5, others[1] = 6;
        else if (pos == 5) others[1] = 6;
        for (int slot : others) {
            ItemData* worn = team->m_pTeamPos[gerPos].getItem(slot);
            const ItemTemplete* t = worn ? findItemTemplete(worn->getItemID()) : nullptr;
            if (!t) continue;
            for (const auto& attr : t->getAtrributeMap()) {
                uint8_t type = static_cast<uint8_t>(attr.first);
                if (typeCount < 10 && !seen(type)) types[typeCount++] = type;
            }
        }
    }
    for (ItemData* treasure : *treasureArray) {
        if (treasure->getItemGerID() == gerUID) continue;
        const ItemTemplete* t = findItemTemplete(treasure->getItemID());
        bool clash = false;
        if (t)
            for (const auto& attr : t->getAtrributeMap())
                if (seen(static_cast<uint8_t>(attr.first))) {
                    clash = true;
                    break;
                }
        if (!clash) canEquipTreaArray->addObject(treasure);
    }
    return canEquipTreaArray;
}

// --- reward views

// One reward view: uint8 kind; kinds 1 to 5 a uint32 amount of the currency 21100 to 21104;
// kind 6 (item) and 7 (general) a uint32 with the template id in its high half and the number
// in its low half. Any other kind is logged and gives none; its length is unknown, so a list
// that holds one cannot be read past it. The value is autoreleased.
RewardTempleteValue* ItemManager::read_p_reward_view(SerBuffer* b) {
    if (!b) return nullptr;
    ReplyReader r(b);
    return read_p_reward_view(r);
}

RewardTempleteValue* ItemManager::read_p_reward_view(ReplyReader& r) {
    uint8_t kind = 0;
    r.read(kind);
    uint32_t v = 0;
    if (kind >= 1 && kind <= 5) {
        r.read(v);
        return RewardTempleteValue::create()
            ->setType(1)
            ->setValueID(static_cast<uint16_t>(ItemID::kCoin + kind - 1))
            ->setNumber(v);
    }
    if (kind == 6 || kind == 7) {
        r.read(v);
        return RewardTempleteValue::create()
            ->setType(kind == 6 ? 1 : 2)
            ->setValueID(static_cast<uint16_t>(v >> 16))
            ->setNumber(v & 0xFFFF);
    }
    engine::log("unkown reward type:%d", kind);
    return nullptr;
}

size_t ItemManager::read_p_reward_view_list(SerBuffer* b, uint32_t count, std::vector<RewardTempleteValue*>& out) {
    if (!b) return 0;
    ReplyReader r(b);
    return read_p_reward_view_list(r, count, out);
}

size_t ItemManager::read_p_reward_view_list(ReplyReader& r, uint32_t count, std::vector<RewardTempleteValue*>& out) {
    size_t n = 0;
    for (auto each = r.entries(count, 5); each.next() && r.ok(); ++n) {
        RewardTempleteValue* v = read_p_reward_view(r);
        if (!v) break;
        out.push_back(v);
    }
    return n;
}

// Loads the sheets "pic_1.plist" and "pic_2.plist", then shows the named frame on the sprite.
void ItemManager::setSpriteFrame(engine::Sprite* sprite, const std::string& frameName) const {
    if (!sprite || frameName.empty()) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("pic_1.plist");
    cache->addSpriteFramesWithFile("pic_2.plist");
    engine::SpriteFrame* frame = cache->findSpriteFrame(frameName);
    if (!frame) {
        engine::log("ItemManager::setSpriteFrame NULL frame (%s)", frameName.c_str());
        return;
    }
    sprite->setDisplayFrame(frame);
}
