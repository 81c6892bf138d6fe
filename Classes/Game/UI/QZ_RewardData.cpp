#include "Game/UI/QZ_RewardData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

namespace {

// A u16 count, bounded by the whole 6-byte entries left, then that many entries; a count the
// bytes cannot hold ends the block there.
template <class Entry, class ReadOne>
void readList(ReplyReader& r, std::vector<Entry>& list, ReadOne readOne) {
    uint16_t count = 0;
    r.read(count);
    ReplyReader::Entries entries = r.entries(count, QZ_RewardData::kEntryBytes);
    list.reserve(list.size() + entries.size());
    while (entries.next()) {
        Entry e;
        readOne(e);
        list.push_back(e);
    }
}

}  // namespace

QZ_RewardData* QZ_RewardData::create(SerBuffer* buffer) {
    QZ_RewardData* data = new QZ_RewardData();
    return engine::autoreleasedIfInit(data, data->init(buffer));
}

QZ_RewardData* QZ_RewardData::create(ReplyReader& reader) {
    QZ_RewardData* data = new QZ_RewardData();
    data->read(reader);
    return engine::autoreleased(data);
}

QZ_RewardData::QZ_RewardData(const QZ_RewardData& other)
    : engine::Ref(),
      coin(other.coin),
      roleExp(other.roleExp),
      gerExp(other.gerExp),
      gold(other.gold),
      reputation(other.reputation),
      items(other.items),
      gers(other.gers) {}

QZ_RewardData& QZ_RewardData::operator=(const QZ_RewardData& other) {
    coin = other.coin;
    roleExp = other.roleExp;
    gerExp = other.gerExp;
    gold = other.gold;
    reputation = other.reputation;
    items = other.items;
    gers = other.gers;
    return *this;
}

// Reads one block (see the header) and appends its entries; the read position ends after it. A
// cut block is not an error: what could not be read stays as it was (zero in a fresh object), and
// each count is bounded by the whole entries the buffer still holds.
bool QZ_RewardData::init(SerBuffer* buffer) {
    if (!buffer) return true;
    ReplyReader reader(buffer);
    read(reader);
    return true;
}

// The same inside a reply read with its own reader: a block cut in a field spends it.
void QZ_RewardData::read(ReplyReader& r) {
    r.read(coin);
    r.read(roleExp);
    r.read(gerExp);
    r.read(gold);
    r.read(reputation);
    readList(r, items, [&r](p_item_view_& v) {
        r.read(v.itemTypeID);
        r.read(v.itemLevel);
        r.read(v.itemRank);
        r.read(v.itemNum);
    });
    readList(r, gers, [&r](p_ger_view_& v) {
        r.read(v.gerQuality);
        r.read(v.gerLevel);
        r.read(v.gerTypeID);
    });
}

void QZ_RewardData::reset(SerBuffer* buffer) {
    cleanUp();
    init(buffer);
}

void QZ_RewardData::reset(ReplyReader& reader) {
    cleanUp();
    read(reader);
}

void QZ_RewardData::cleanUp() {
    coin = roleExp = gerExp = gold = reputation = 0;
    items.clear();
    gers.clear();
}

bool QZ_RewardData::queryRewardItemByIndex(p_item_view_& out, uint16_t index) const {
    if (index >= items.size()) return false;
    out = items[index];
    return true;
}

bool QZ_RewardData::queryRewardGerByIndex(p_ger_view_& out, uint16_t index) const {
    if (index >= gers.size()) return false;
    out = gers[index];
    return true;
}

RewardTempleteValue* QZ_RewardData::getRewardTempleteValueByItemIDAndType(engine::Array* values, uint16_t valueID,
                                                                          uint8_t type) {
    if (!values) return nullptr;
    for (engine::Ref* obj : *values) {
        RewardTempleteValue* v = dynamic_cast<RewardTempleteValue*>(obj);
        if (v && v->getValueID() == valueID && v->getType() == type) return v;
    }
    return nullptr;
}

// The walk both conversions share: amounts (non-zero only) in the order coin, role experience,
// general experience, gold, reputation; then items in wire order; then generals (number 1).
// Merging adds to a value of the same id and type already in the array, whose number is the
// caller's to keep (it saturates rather than wrapping).
void QZ_RewardData::convert(engine::Array* values, bool merge) const {
    if (!values) return;
    auto add = [&](uint8_t type, uint16_t id, uint32_t number) {
        RewardTempleteValue* found = merge ? getRewardTempleteValueByItemIDAndType(values, id, type) : nullptr;
        if (found) {
            uint64_t sum = static_cast<uint64_t>(found->getNumber()) + number;
            found->setNumber(sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum));
        } else {
            values->addObject(makeValue(type, id, number));
        }
    };
    const std::pair<uint32_t, uint16_t> amounts[] = {
        {coin, kCoinID}, {roleExp, kRoleExpID}, {gerExp, kGerExpID}, {gold, kGoldID}, {reputation, kReputationID}};
    for (const auto& a : amounts)
        if (a.first != 0) add(QZ_RewardData::kTypeItem, a.second, a.first);
    engine::log("sz is %d", static_cast<int>(items.size()));
    for (const p_item_view_& item : items) add(QZ_RewardData::kTypeItem, item.itemTypeID, item.itemNum);
    engine::log("sz is %d", static_cast<int>(gers.size()));
    for (const p_ger_view_& ger : gers) add(QZ_RewardData::kTypeGer, ger.gerTypeID, 1);
}

void QZ_RewardData::convert2TemplateValueArray(engine::Array* values) const { convert(values, false); }

void QZ_RewardData::convert2TemplateValueArrayAndMerge(engine::Array* values) const { convert(values, true); }

// One display record per reward: the non-zero amounts (coin, general experience, role
// experience, reputation, gold, named by the language texts), then the items and generals that
// have a template. Only items of types 20 to 23 are pieces.
bool QZ_RewardData::getAllItemsDetail(std::vector<p_items>& list) const {
    ItemManager* itemManager = ItemManager::getInstance();
    auto currency = [&](uint32_t amount, const char* textKey, uint16_t id) {
        if (amount == 0) return;
        p_items record;
        record.name = QZ_TextMgr::getText(textKey);
        if (ItemTemplete* t = itemManager->getItemTempleteByID(id)) record.icon = t->icon;
        record.num = amount;
        list.push_back(std::move(record));
    };
    currency(coin, "30000548", kCoinID);
    currency(gerExp, "30000549", kGerExpID);
    currency(roleExp, "30000550", kRoleExpID);
    currency(reputation, "30000551", kReputationID);
    currency(gold, "30000552", kGoldID);
    for (const p_item_view_& item : items) {
        ItemTemplete* t = itemManager->getItemTempleteByID(item.itemTypeID);
        if (!t) continue;
        list.push_back(p_items{t->icon, t->name, item.itemNum, isPieceItemType(t->getItemType())});
    }
    for (const p_ger_view_& ger : gers) {
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger.gerTypeID);
        if (!t) continue;
        list.push_back(p_items{t->getGerFace(), t->getGerName(), 1, false});
    }
    return !list.empty();
}

// Generals first (count 1), then items; no currencies.
bool QZ_RewardData::getAllItemsPropInfo(std::vector<PropInfo>& list) const {
    for (const p_ger_view_& ger : gers) list.emplace_back(ger.gerTypeID, 1);
    for (const p_item_view_& item : items) list.emplace_back(item.itemTypeID, item.itemNum);
    return !list.empty();
}
