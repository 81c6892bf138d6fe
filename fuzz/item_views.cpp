// Random item messages fill the bag, the line-up and the gem holes, then every item view is drawn
// from that state: the icon in its record and uid forms, the row in a mode picked by the input,
// the detail popup, the fragment row, and an equipment change list of a kind picked by the input,
// which then hears a random equip reply. Then the bags, the sale list and the level-up, rank-up
// and forge screens of a bag item read the same input again as their replies (each after its
// store: box rewards, sale, rank-up and forge, new uid, gem removal, compose), and redraw. The
// views read the shipped layouts; the item, gem and rune tables are the target's own, in the
// writable folder that is searched first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/GerData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerItemUpdate.h"
#include "Game/Item/QZ_LayerItemUnionUnit.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"

namespace {

const char* const kItems =
    "<r><Item Id=\"1\" Type=\"1\" Star=\"4\" RankMax=\"20\" newItemID=\"2\" stone=\"9\"><Attribute Type=\"1\" Value=\"5\"/>"
    "<Attribute Type=\"13\" Value=\"275\"/></Item><Item Id=\"2\" Type=\"2\" Star=\"9\"/>"
    "<Item Id=\"3\" Type=\"4\" Star=\"5\" RankMax=\"10\"><Attribute Type=\"3\" Value=\"1\"/><Attribute Type=\"14\" Value=\"-9\"/>"
    "<Attribute Type=\"0\" Value=\"1\"/></Item><Item Id=\"4\" Type=\"18\"/><Item Id=\"5\" Type=\"19\" Stack=\"true\"/>"
    "<Item Id=\"6\" Type=\"20\" Star=\"3\" ComposeItemID=\"1\" ComposeNeedNum=\"10\" ComposeCommonMaxNum=\"30\"/>"
    "<Item Id=\"7\" Type=\"21\" Star=\"0\" ComposeItemID=\"9\" ComposeNeedNum=\"0\"/><Item Id=\"8\" Type=\"24\"/>"
    "<Item Id=\"9\" Type=\"34\"/><Item Id=\"10\" Type=\"35\"/><Item Id=\"11\" Type=\"33\"/><Item Id=\"12\" Type=\"38\" Star=\"4\" RankMax=\"200\"/>"
    "<Item Id=\"13\" Type=\"99\"/><Item Id=\"26001\" Type=\"18\"/><Item Id=\"21142\" Type=\"19\"/><Item Id=\"21145\" Type=\"19\"/>"
    "<Item Id=\"25070\" Type=\"19\" Stack=\"true\"/></r>";

struct Target {
    uint16_t number;
    void (*deliver)(SocketResponse*);
};

// The store's bag, equipment, new-item and update messages and the gem state.
std::vector<Target> targets() {
    std::vector<Target> out;
    for (uint16_t n : {ItemMsg::kBagPiece, ItemMsg::kEquipReply, ItemMsg::kNew, ItemMsg::kUpdate, ItemMsg::kUpdateRank})
        out.push_back({n, [](SocketResponse* r) { ItemManager::getInstance()->onServerMsgRecv(nullptr, r); }});
    out.push_back({PreciousMsg::kInfoReply, [](SocketResponse* r) { QZ_PreciousData::getInstance()->onServerMsgRecv(nullptr, r); }});
    return out;
}

void resetStores() {
    static const uint8_t emptyBag[] = {1, 1, 0, 0};
    static const uint8_t emptyGems[] = {0, 0, 0, 0, 0};
    fuzzsupport::hear(ItemManager::getInstance(), ItemMsg::kBagPiece, emptyBag, sizeof emptyBag);
    fuzzsupport::hear(QZ_PreciousData::getInstance(), PreciousMsg::kInfoReply, emptyGems, sizeof emptyGems);
}

void placeGenerals() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (uint64_t uid : {1, 2, 3}) {
        GerData* ger = GerData::create();
        ger->setGerID(uid);
        if (uid == 3) team->m_pLieutenantArray[0]->setGer(ger);
        else team->m_pTeamPos[uid - 1].setGer(ger);
    }
}

// Every view of every bag item (at most 8), with modes and kinds taken from the input's tail.
void drawViews(const uint8_t* data, size_t size) {
    ItemManager* items = ItemManager::getInstance();
    std::vector<ItemData*> bag;
    for (ItemData* item : *items->itemDataArray) {
        if (bag.size() >= 8) break;
        bag.push_back(item);
    }
    size_t pick = 0;
    auto next = [&]() -> uint8_t { return size ? data[(pick++) % size] : 0; };
    for (ItemData* item : bag) {
        QZ_NodeItem::create(item->getItemUID());
        QZ_NodeItem::create(item);
        if (QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(next() % 24, item)) {
            row->setNodeNotice(static_cast<int8_t>(next()));
            row->onResetData(next() % 24, item);
        }
        QZ_NodeItemUnit::create(next() % 24, item->getItemUID(), static_cast<ItemView::QZ_NodeItemType>(next() % 3));
        if (QZ_LayerItemDetail* detail = QZ_LayerItemDetail::create(item->getItemUID())) detail->tickDiscount(1);
        QZ_LayerItemDetail::createByType(item->getItemID());
        if (QZ_LayerItemUnionUnit* piece = QZ_LayerItemUnionUnit::create()) piece->setData(item);
    }
    static const int32_t kinds[] = {4, 5, 6, 7, 18, 19, 20};
    uint8_t k = next();
    QZ_LayerListEquipChange* list = QZ_LayerListEquipChange::create(
        kinds[k % 7], next() % 14, bag.empty() ? 0 : bag[next() % bag.size()]->getItemUID(), next() % 4, next() % 3);
    if (list) {
        list->onItemRankClick(nullptr, 0);
        list->onItemLevelClick(nullptr, 0);
        static const uint16_t replies[] = {ItemMsg::kUpEquipReply, ItemMsg::kReinforcementsUpReply, RuneMsg::kEquipReply};
        fuzzsupport::hear(list, replies[next() % 3], data, size < 16 ? size : 16);
    }
}

// The screens of one input, each held until the input ends.
struct Screens {
    fuzzsupport::Held hold;
    QZ_LayerListEquip* equip = nullptr;
    QZ_LayerListTreasure* treasure = nullptr;
    QZ_LayerListOther* other = nullptr;
    QZ_LayerListItemSale* sale = nullptr;
    QZ_LayerItemUpdate* levelUp = nullptr;
    QZ_LayerItemEnhance* rankUp = nullptr;
    QZ_LayerItemForge* forge = nullptr;
};
Screens* g_screens = nullptr;

// A reply for a screen, after the store that reads it first.
struct ScreenTarget {
    uint16_t number;
    void (*store)(SocketResponse*);
    void (*screen)(SocketResponse*);
};

void toItems(SocketResponse* r) { ItemManager::getInstance()->onServerMsgRecv(nullptr, r); }
void toGems(SocketResponse* r) { QZ_PreciousData::getInstance()->onServerMsgRecv(nullptr, r); }
void toShop(SocketResponse* r) { QZ_ShopManager::getInstance()->onServerMsgRecv(nullptr, r); }

const std::vector<ScreenTarget>& screenTargets() {
    static const std::vector<ScreenTarget> targets = {
        {12012, toShop, [](SocketResponse* r) { g_screens->other->onServerMsgRecv(nullptr, r); }},
        {12002, toShop, [](SocketResponse* r) { g_screens->other->onServerMsgRecv(nullptr, r); }},
        {17002, toShop, [](SocketResponse* r) { g_screens->other->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kSellReply, toItems, [](SocketResponse* r) { g_screens->sale->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kUpRankReply, toItems, [](SocketResponse* r) { g_screens->rankUp->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kUpRankReply, toItems, [](SocketResponse* r) { g_screens->forge->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kUpRank2, toItems, [](SocketResponse* r) { g_screens->forge->onServerMsgRecv(nullptr, r); }},
        {PreciousMsg::kDownOnekeyReply, toGems, [](SocketResponse* r) { g_screens->forge->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kCompoundReply, toItems, [](SocketResponse* r) { g_screens->equip->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kCompoundAllReply, toItems, [](SocketResponse* r) { g_screens->equip->onServerMsgRecv(nullptr, r); }},
        {ItemMsg::kMaxReinforceReply, toItems, [](SocketResponse* r) { g_screens->levelUp->onServerMsgRecv(nullptr, r); }},
    };
    return targets;
}

// The screens of the first bag item (or none), their replies from the input, and a redraw of each.
void playScreens(const uint8_t* data, size_t size) {
    ItemManager* items = ItemManager::getInstance();
    uint64_t uid = items->itemDataArray->count() ? items->itemDataArray->itemAt(0)->getItemUID() : 0;
    Screens screens;
    g_screens = &screens;
    screens.equip = screens.hold(QZ_LayerListEquip::create(size % 2 ? 0 : 3));
    screens.treasure = screens.hold(QZ_LayerListTreasure::create(1));
    screens.other = screens.hold(QZ_LayerListOther::create());
    screens.sale = screens.hold(QZ_LayerListItemSale::create(8));
    screens.levelUp = screens.hold(QZ_LayerItemUpdate::create(uid));
    screens.rankUp = screens.hold(QZ_LayerItemEnhance::create(uid));
    screens.forge = screens.hold(QZ_LayerItemForge::create(uid));
    if (!screens.equip || !screens.treasure || !screens.other || !screens.sale || !screens.levelUp || !screens.rankUp ||
        !screens.forge)
        std::abort();
    fuzzsupport::forEachResponse(data, size, screenTargets(), [](const ScreenTarget& t, SocketResponse* r) {
        t.store(r);
        t.screen(r);
    });
    screens.levelUp->playEnhanceAnimation();
    screens.rankUp->onCommitClicked(nullptr, 0);
    screens.forge->onForgeClicked(nullptr, 0);
    screens.sale->onAutoClicked(nullptr);
    for (QZ_LayerWindow* w : std::initializer_list<QZ_LayerWindow*>{screens.equip, screens.treasure, screens.other, screens.sale,
                                                                   screens.levelUp, screens.rankUp, screens.forge})
        w->onResetWnd();
    while (RewardTempleteValue* v = QZ_ShopManager::getInstance()->showRewardFromArray()) (void)v;
    g_screens = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Target> kTargets = [] {
        std::string folder = fuzzsupport::shippedScreens("qz_fuzz_views_");
        fuzzsupport::writeText(folder, "xml/item/item.xml", kItems);
        fuzzsupport::writeText(folder, "xml/item/runeinfo.xml", "<r><Rune itemTypeID=\"12\" runeType=\"1\" runeType1=\"2\"/></r>");
        fuzzsupport::writeText(folder, "xml/precious/precious.xml", "<r><pru id=\"9\" type=\"15\" lv=\"1\"/></r>");
        return targets();
    }();
    if (size < 1 || size > 20000) return 0;
    resetStores();
    placeGenerals();
    fuzzsupport::forEachResponse(data, size, kTargets, [](const Target& t, SocketResponse* r) { t.deliver(r); });
    drawViews(data, size);
    playScreens(data, size);
    QZ_TeamData::destroyInstance();
    QZ_ShopManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    WarningManager::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
