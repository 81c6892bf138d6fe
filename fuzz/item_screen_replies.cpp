// Random item and gem messages fill the bag, the holes and the line-up, then the treasure reset,
// treasure forge, rune, gem, gem recast and gem fragment screens are built from that state on the
// shipped layouts and hear random bodies of the replies they read themselves (10640, 10636, 16207
// to 16219, 10632) or redraw on (the rune replies), between presses of their buttons.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/GerData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_LayerPreciousPiece.h"
#include "Game/Item/QZ_LayerPreciousRecast.h"
#include "Game/Item/QZ_LayerRuneEnhance.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Log.h"

namespace {

// Each input is used twice: first split into messages that fill the item, gem and rune stores,
// then read again from its start as a stream of choices that drives the screens. The screens are
// not given the stores' contents directly; they get item uids picked from the bag and look to the
// shared managers for the rest. Replies reach a screen by a direct call to its handler, not
// through the registry. The order matters: stores are emptied, generals placed, messages
// delivered, and only then are screens built.
const char* const kItems =
    "<r><Item Id=\"3\" Type=\"4\" Star=\"5\" RankMax=\"10\" newItemID=\"4\" breakthroughID=\"1\"><Attribute Type=\"3\" "
    "Value=\"1\"/><Attribute Type=\"13\" Value=\"-9\"/></Item><Item Id=\"4\" Type=\"5\" Star=\"5\" RankMax=\"10\">"
    "<Attribute Type=\"14\" Value=\"7\"/></Item><Item Id=\"5\" Type=\"6\" Star=\"4\" RankMax=\"10\"/>"
    "<Item Id=\"12\" Type=\"38\" Star=\"4\" RankMax=\"200\"/><Item Id=\"13\" Type=\"99\"/>"
    "<Item Id=\"1\" Type=\"1\" Star=\"4\" stone=\"5\"/><Item Id=\"21\" Type=\"34\" Star=\"2\" nextstone=\"22\"/>"
    "<Item Id=\"22\" Type=\"34\" Star=\"3\"/><Item Id=\"23\" Type=\"35\" ComposeItemID=\"21\" ComposeNeedNum=\"2\"/></r>";

// Pairs a number with a plain function pointer, so the lambdas stored here cannot capture. Each
// one asks for its manager at delivery time, so no manager pointer is kept between inputs.
struct Target {
    uint16_t number;
    void (*deliver)(SocketResponse*);
};

std::vector<Target> targets() {
    std::vector<Target> out;
    // Only the messages that change the bag are taken from the item manager, plus the equip reply
    // below; the gem and rune data contribute all their registered numbers.
    for (uint16_t n : {ItemMsg::kBagPiece, ItemMsg::kNew, ItemMsg::kUpdate, ItemMsg::kUpdateRank})
        out.push_back({n, [](SocketResponse* r) { ItemManager::getInstance()->onServerMsgRecv(nullptr, r); }});
    for (uint16_t n : {ItemMsg::kEquipReply})
        out.push_back({n, [](SocketResponse* r) { ItemManager::getInstance()->onServerMsgRecv(nullptr, r); }});
    for (uint16_t n : QZ_PreciousData::registeredNumbers())
        out.push_back({n, [](SocketResponse* r) { QZ_PreciousData::getInstance()->onServerMsgRecv(nullptr, r); }});
    for (uint16_t n : QZ_RuneData::registeredNumbers())
        out.push_back({n, [](SocketResponse* r) { QZ_RuneData::getInstance()->onServerMsgRecv(nullptr, r); }});
    return out;
}

// Empties the bag and the gem state by sending the managers ordinary messages instead of
// destroying them, so the tables need not be read again for that.
void resetStores() {
    static const uint8_t emptyBag[] = {1, 1, 0, 0};
    static const uint8_t emptyGems[] = {0, 0, 0, 0, 5};
    fuzzsupport::hear(ItemManager::getInstance(), ItemMsg::kBagPiece, emptyBag, sizeof emptyBag);
    fuzzsupport::hear(QZ_PreciousData::getInstance(), PreciousMsg::kInfoReply, emptyGems, sizeof emptyGems);
}

void placeGenerals() {
    // The generals' uids start at 1 and the team positions at 0: general 1 stands at position 0
    // and general 2 at position 1.
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (uint64_t uid : {1, 2}) {
        GerData* ger = GerData::create();
        ger->setGerID(uid);
        team->m_pTeamPos[uid - 1].setGer(ger);
    }
}

// The screens over the state the messages left, each hearing a few random replies.
void driveScreens(const uint8_t* data, size_t size) {
    size_t pick = 0;
    // Reads the input as an endless stream: after the last byte it starts over, so with three
    // bytes the fourth call returns the first again. The size test avoids a modulo by zero.
    auto next = [&]() -> uint8_t { return size ? data[(pick++) % size] : 0; };
    // Sends a screen a reply cut from the input. The handler is a plain function pointer taking a
    // Ref, so each caller's lambda casts back to its screen's type; the screen passed must be of
    // exactly that type.
    auto body = [&](uint16_t number, void (*hear)(engine::Ref*, SocketResponse*), engine::Ref* screen) {
        // The start is below the size and at most 255, as it comes from one byte; the length is 0
        // to 23. The next line trims it to the input's end: size 10, start 7 and length 20 leave 3
        // bytes.
        size_t start = next() % (size ? size : 1), length = next() % 24;
        if (start + length > size) length = size - start;
        SocketResponse* r = fuzzsupport::response(number, data + start, length);
        hear(screen, r);
        r->release();
    };
    ItemManager* items = ItemManager::getInstance();
    uint64_t uid = 0;
    // The count is tested first because it is the divisor. With no treasure in the bag the uid
    // stays 0, and the screens below are still built with it.
    if (items->treasureArray->count()) uid = items->treasureArray->itemAt(next() % items->treasureArray->count())->getItemUID();

    if (QZ_LayerTreasureSell* reset = QZ_LayerTreasureSell::create()) {
        // The reset is chosen and confirmed before the replies, so they arrive after the presses;
        // the redraw comes last, over whatever the replies left.
        reset->clickReset(uid);
        reset->yesClicked(nullptr);
        for (int i = 0; i < 3; ++i)
            body(TreasureMsg::kResetReply, [](engine::Ref* s, SocketResponse* r) {
                static_cast<QZ_LayerTreasureSell*>(s)->sc_item_reset(nullptr, r);
            }, reset);
        reset->onResetWnd();
    }
    if (QZ_LayerTreasureForge* forge = QZ_LayerTreasureForge::create(uid)) {
        forge->onForgeClicked(nullptr, 0);
        for (int i = 0; i < 3; ++i)
            body(ItemMsg::kTreaUpRankReply, [](engine::Ref* s, SocketResponse* r) {
                static_cast<QZ_LayerTreasureForge*>(s)->sc_item_treaUpRank(nullptr, r);
            }, forge);
        forge->onResetWnd();
    }
    uint64_t equip = 0, gem = 0;
    if (items->equipArray->count()) equip = items->equipArray->itemAt(next() % items->equipArray->count())->getItemUID();
    if (items->preciousArray->count()) gem = items->preciousArray->itemAt(next() % items->preciousArray->count())->getItemUID();
    // The order is relied on below: the first loop draws from all six, the compose loop only from
    // the last three. A byte of 7 gives index 1, the refresh reply, in the first and index 4, the
    // inlaid reply, in the second.
    static const uint16_t gemReplies[] = {PreciousMsg::kPunchReply, PreciousMsg::kRefreshReply, PreciousMsg::kDownReply,
                                          PreciousMsg::kComposeReply, PreciousMsg::kInlaidReply,
                                          PreciousMsg::kComposeOnekeyReply};
    if (QZ_LayerPrecious* gems = QZ_LayerPrecious::create()) {
        // The equipment is set before the holes are pressed. Hole positions run from 1 to 5, not
        // from 0.
        gems->afterChooseEquip(equip);
        for (int pos = 1; pos <= 5; ++pos) gems->onClickInlayIcon(pos);
        gems->onClickPunch(nullptr);
        gems->onClickRemove(nullptr);
        for (int i = 0; i < 3; ++i)
            body(gemReplies[next() % 6], [](engine::Ref* s, SocketResponse* r) {
                static_cast<QZ_LayerPrecious*>(s)->onServerMsgRecv(nullptr, r);
            }, gems);
        // Switches the same screen to composing, so the second round of replies meets a different
        // view from the first.
        gems->showComposeView();
        gems->addPreciousNew(gem);
        gems->onClickComposeOne(nullptr);
        gems->onClickComposeAll(nullptr);
        gems->onClickOneKey(nullptr);
        gems->onClickCompose(nullptr);
        for (int i = 0; i < 3; ++i)
            body(gemReplies[3 + next() % 3], [](engine::Ref* s, SocketResponse* r) {
                static_cast<QZ_LayerPrecious*>(s)->onServerMsgRecv(nullptr, r);
            }, gems);
        // This screen is built on the gem screen, so it has to stay inside the block where that
        // one is known to exist.
        if (QZ_LayerPreciousPiece* pieces = QZ_LayerPreciousPiece::create(gems))
            body(ItemMsg::kCompoundReply, [](engine::Ref* s, SocketResponse* r) {
                static_cast<QZ_LayerPreciousPiece*>(s)->onServerMsgRecv(nullptr, r);
            }, pieces);
    }
    if (QZ_LayerPreciousRecast* recast = QZ_LayerPreciousRecast::create()) {
        recast->setEquipUid(equip);
        recast->onLockSpecialClick(next() % 6);
        recast->onRefreshClick(nullptr);
        body(PreciousMsg::kRefreshReply, [](engine::Ref* s, SocketResponse* r) {
            static_cast<QZ_LayerPreciousRecast*>(s)->onServerMsgRecv(nullptr, r);
        }, recast);
    }
    uint64_t rune = 0;
    if (items->runeArray->count()) rune = items->runeArray->itemAt(next() % items->runeArray->count())->getItemUID();
    // Shared by the rune and treasure screens through their base class. A failed create arrives as
    // null and ends here, so the callers need no test.
    auto eat = [&](QZ_LayerRankEnhance* screen) {
        if (!screen) return;
        // Any bag item may become a material, whatever its type, up to five. An odd byte adds the
        // item; once five are in, the count test fails first and no more bytes are read.
        for (ItemData* m : *items->itemDataArray)
            if (screen->getMaterials()->count() < 5 && (next() & 1)) screen->getMaterials()->addObject(m);
        screen->onResetWnd();
        screen->onUpdateClick(nullptr);
        screen->onAutoComplete();
        for (int i = 0; i < 2; ++i)
            body(ItemMsg::kEatReply, [](engine::Ref* s, SocketResponse* r) {
                static_cast<QZ_LayerRankEnhance*>(s)->sc_item_eat_rank(nullptr, r);
            }, screen);
    };
    eat(QZ_LayerRuneEnhance::create(rune));
    eat(QZ_LayerTreasureEnhance::create(uid));
    if (QZ_LayerRuneMain* runes = QZ_LayerRuneMain::create()) {
        runes->syncToIndex(next() % 3);
        runes->onRuneClick(next() % 6);
        // Passes a raw value from 0 to 255, not a uid taken from the bag, so it may match no item.
        runes->onEquipNewItem(next());
        runes->onResetWnd();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Target> kTargets = [] {
        // The folder must exist before the tables are written into it, and the tables are in place
        // before resetStores() first asks for the managers. Gems 21 and 22 match the item table,
        // where 21 names 22 as its next stone.
        std::string folder = fuzzsupport::shippedScreens("qz_fuzz_item_screens_");
        fuzzsupport::writeText(folder, "xml/item/item.xml", kItems);
        fuzzsupport::writeText(folder, "xml/item/runeinfo.xml", "<r><Rune itemTypeID=\"12\" runeType=\"1\" runeType1=\"2\"/></r>");
        fuzzsupport::writeText(folder, "xml/precious/precious.xml", "<r><pru id=\"21\" type=\"1\" lv=\"1\"/><pru id=\"22\" type=\"1\" lv=\"2\"/></r>");
        fuzzsupport::writeText(folder, "xml/treasure_forge_cost.xml", "<r><cost id=\"1\" name=\"a\" num=\"10\"/><cost id=\"2\" name=\"b\" num=\"9\"/></r>");
        fuzzsupport::writeText(folder, "xml/treasure_cast.xml", "<r><treasure costrank=\"1\" costtype=\"2\" costnum=\"0\"/></r>");
        return targets();
    }();
    if (size < 1 || size > 20000) return 0;
    resetStores();
    // The generals are placed before the messages, so an equip reply finds somebody to wear the
    // item.
    placeGenerals();
    fuzzsupport::forEachResponse(data, size, kTargets, [](const Target& t, SocketResponse* r) { t.deliver(r); });
    driveScreens(data, size);
    // Destroyed after each input, so placeGenerals() fills a new team next time.
    QZ_TeamData::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    WarningManager::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
