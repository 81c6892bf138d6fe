// Random bodies for the PvP entrance's and the arena's replies: the ladder manager's (10802, 10805),
// the arena manager's (20102 to 20117), the ranking table's (10802, 10807 on its first-eight tab,
// 10810, 10106, 10116), the ladder screen's (10805), the command panel's, and the arena screens'
// (the main screen's 20106/20116/20117 redraws, the ranking's and reports' lists rebuilt from the
// arena manager's records, the arena shop's 10702, 10705, 10721, 10730), and the three-versus-three
// manager's (15802 to 15822) and the treasure scramble manager's (10902 to 10921) with its tables,
// on the shipped layouts.
// The first byte picks the message, a 16-bit length the body's size; several messages per input.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/Arena/QZ_LayerArenaRank.h"
#include "Game/Arena/QZ_LayerArenaReport.h"
#include "Game/Arena/QZ_LayerArenaShop.h"
#include "Game/Arena/QZ_LayerPVPRanking.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Selects the case in the switch below, which decides what handles a message. ArenaScreens differs
// from Arena in that the manager's handler is followed by the arena screens' redraws.
enum class Reader { Ladder, Arena, Table, Ranking, Panel, ArenaScreens, Shop, TVT, Treasure, Raids };

// The pair is the unit of choice, since one number can have several readers: 10802 is listed for
// both Ladder and Table, 20106 for both Arena and ArenaScreens.
struct Target {
    uint16_t number;
    Reader reader;
};

// A message's selector byte picks an entry here, not a number, so inserting or reordering entries
// changes what existing inputs exercise. A new reader also needs its case in the switch.
const Target kTargets[] = {
    {10802, Reader::Ladder}, {10805, Reader::Ladder},
    {20102, Reader::Arena},  {20106, Reader::Arena},  {20109, Reader::Arena}, {20112, Reader::Arena},
    {20115, Reader::Arena},  {20116, Reader::Arena},  {20117, Reader::Arena},
    {10802, Reader::Table},  {10807, Reader::Table},  {10810, Reader::Table}, {10106, Reader::Table},
    {10116, Reader::Table},  {10805, Reader::Ranking},
    {10107, Reader::Panel},  {12102, Reader::Panel},  {12103, Reader::Panel}, {12804, Reader::Panel},
    {12921, Reader::Panel},  {13702, Reader::Panel},  {14602, Reader::Panel}, {14603, Reader::Panel},
    {14605, Reader::Panel},  {15206, Reader::Panel},  {16411, Reader::Panel}, {16418, Reader::Panel},
    {16802, Reader::Panel},
    {20106, Reader::ArenaScreens}, {20109, Reader::ArenaScreens}, {20112, Reader::ArenaScreens},
    {20116, Reader::ArenaScreens}, {20117, Reader::ArenaScreens},
    {10702, Reader::Shop}, {10705, Reader::Shop}, {10721, Reader::Shop}, {10730, Reader::Shop},
    {15802, Reader::TVT},  {15804, Reader::TVT},  {15806, Reader::TVT},  {15808, Reader::TVT},
    {15810, Reader::TVT},  {15812, Reader::TVT},  {15818, Reader::TVT},  {15820, Reader::TVT},
    {15822, Reader::TVT},
    {10902, Reader::Treasure}, {10905, Reader::Treasure}, {10906, Reader::Treasure}, {10908, Reader::Treasure},
    {10909, Reader::Treasure}, {10911, Reader::Treasure}, {10913, Reader::Treasure}, {10916, Reader::Treasure},
    {10917, Reader::Treasure}, {10919, Reader::Treasure}, {10921, Reader::Treasure},
    {10924, Reader::Raids},
};

// The arena shop's record (chapter 1111 of the shipped adventure table, shop 5) as the server
// fills it: two goods entries (one without goods), bought counts loaded.
void arenaShop() {
    // Only goods 301 gets a goods object. The list below also names 302, which leaves that entry
    // without one.
    QZ_ShopGoodsItem* goods = engine::autoreleased(new QZ_ShopGoodsItem());
    goods->setGoodsID(301);
    goods->setCoinType(15);
    goods->setPrice(10);
    goods->setBuyNum(2);
    QZ_ShopManager::getInstance()->getGoodsArray()->addObject(goods);
    // Two-byte fields are high byte first, so 1, 45 is 1 * 256 + 45 = 301 and 1, 46 is 302.
    const uint8_t list[] = {0, 1, 0, 5, 0, 0, 0, 0, 0, 2, 1, 45, 1, 46};  // 10711: shop 5, goods 301, 302
    const uint8_t bought[] = {0, 1, 0, 5, 1, 45, 0, 0};                   // 10702: shop 5, 301 bought 0
    // The list goes before the bought counts, because 10702 refers to shop 5 and goods 301, which
    // 10711 introduces. The length travels with the pointer since sizeof no longer sees the array
    // once it has decayed.
    for (auto [number, body, length] : {std::tuple<uint16_t, const uint8_t*, size_t>{10711, list, sizeof(list)},
                                        std::tuple<uint16_t, const uint8_t*, size_t>{10702, bought, sizeof(bought)}}) {
        SocketResponse* response = fuzzsupport::response(number, body, length);
        QZ_ExplorerManager::getInstance()->onServerMsgRecv(nullptr, response);
        // The response is still held here after the handler returns, so this loop gives up its own
        // reference on each pass.
        response->release();
    }
}

// Ends an input so that the next starts with new singletons. The director is reset while the
// managers still exist, so screens that reach for one as they go do not call getInstance after
// destroyInstance.
void teardown() {
    engine::Director::getInstance()->reset();
    QZ_DataPVPManager::destroyInstance();
    QZ_ArenaManager::destroyInstance();
    QZ_TVTManager::destroyInstance();
    QZ_TreasureScrambleManager::destroyInstance();
    QZ_ExplorerManager::destroyInstance();
    QZ_ShopManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs the set-up once per process, on the first call, and stores true
    // whatever the set-up returns.
    static bool ready = (fuzzsupport::shippedScreens("qz_fuzz_pvp_"), true);
    (void)ready;
    // data[0] is read below, so an empty input stops here. Nothing has been created for this input
    // yet, so returning needs no teardown.
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_RoleData::getInstance()->setUID(1);
    QZ_DataPVPManager* ladder = QZ_DataPVPManager::getInstance();
    QZ_ArenaManager* arena = QZ_ArenaManager::getInstance();
    QZ_TVTManager* tvt = QZ_TVTManager::getInstance();
    // The input's leading byte holds flags and belongs to no message: bit 1 enters the
    // three-versus-three view, bit 0 switches the table to its first-eight tab further down. A
    // value of 3 does both, 0 neither.
    if (data[0] & 2) tvt->gotoTvtView();
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    QZ_TreasureRobTable* robScreen = QZ_TreasureRobTable::create();
    // This screen may be null, and the Raids case repeats the check.
    if (robScreen) scene->addChild(robScreen);
    QZ_PvpTable* table = QZ_PvpTable::create(false);
    scene->addChild(table);
    if (data[0] & 1) table->OnClickReportTop8(nullptr);
    QZ_LayerPVPRanking* ranking = QZ_LayerPVPRanking::create();
    scene->addChild(ranking);
    QZ_LayerPvpCommand* panel = QZ_LayerPvpCommand::create();
    scene->addChild(panel);
    QZ_LayerArenaMain* arenaMain = QZ_LayerArenaMain::create();
    scene->addChild(arenaMain);
    QZ_LayerArenaRank* arenaRank = QZ_LayerArenaRank::create();
    scene->addChild(arenaRank);
    QZ_LayerArenaReport* arenaReport = QZ_LayerArenaReport::create();
    scene->addChild(arenaReport);
    // Must come before the shop screen is created, so that the screen finds shop 5's record and
    // its goods already in the managers.
    arenaShop();
    QZ_LayerArenaShop* shop = QZ_LayerArenaShop::create();
    if (shop) scene->addChild(shop);
    // Messages start after the flag byte. Handlers are called directly instead of through the
    // registry, so a message reaches just the reader its entry names, while state left by earlier
    // messages stays in place.
    fuzzsupport::forEachResponse(data + 1, size - 1, kTargets, [&](const Target& t, SocketResponse* response) {
        switch (t.reader) {
            case Reader::Ladder: ladder->onServerMsgRecv(nullptr, response); break;
            case Reader::Arena: arena->onServerMsgRecv(nullptr, response); break;
            case Reader::Table: table->onServerMsgRecv(nullptr, response); break;
            case Reader::Ranking:
                ranking->onServerMsgRecv(nullptr, response);
                // Redrawing straight after the message makes the screen rebuild from whatever the
                // random body left behind.
                ranking->onResetWnd();
                break;
            case Reader::Panel: panel->onServerMsgRecv(nullptr, response); break;
            case Reader::ArenaScreens:
                // The manager goes first because the screens redraw from its records. The rank and
                // report screens get no message themselves, only the redraw.
                arena->onServerMsgRecv(nullptr, response);
                arenaMain->onServerMsgRecv(nullptr, response);
                arenaMain->onResetWnd();
                arenaRank->onResetWnd();
                arenaReport->onResetWnd();
                break;
            case Reader::Shop:
                if (shop) shop->onServerMsgRecv(nullptr, response);
                if (shop) shop->onResetWnd();
                break;
            case Reader::TVT: tvt->onServerMsgRecv(nullptr, response); break;
            case Reader::Treasure: treasure->onServerMsgRecv(nullptr, response); break;
            // The braces give number its own scope inside the switch. This case skips the general
            // handler: it opens the response itself and passes the body to the screen's reader, or
            // does nothing when there is no body.
            case Reader::Raids: {
                uint16_t number = 0;
                if (SerBuffer* body = response->startReading(number))
                    if (robScreen) robScreen->sc_plunder_raids(body);
                break;
            }
        }
    });
    // These run once, after the whole sequence, on the state the messages left in the panel, and
    // before teardown takes the screens away.
    panel->onRestPvp();
    panel->onRestEvent();
    teardown();
    return 0;
}
