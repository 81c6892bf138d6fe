// Rows of the guild garrison and force practice screens (Classes/Game/Guild) over the shipped
// station tables and the store fed by testsupport's PillageSample.
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerGuildMemberInfo.h"
#include "Game/Guild/QZ_LayerGuildPractice.h"
#include "Game/Guild/QZ_LayerGuildResStorage.h"
#include "Game/Guild/QZ_LayerPillageReplay.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerPillageBossDamage.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/Guild/QZ_LayerPillageRank.h"
#include "Game/Guild/QZ_LayerResultPillage.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodeBaseInfo.h"
#include "Game/Guild/QZ_NodePillageBoss.h"
#include "Game/Guild/QZ_NodePillageBossAndChapter.h"
#include "Game/Guild/QZ_NodePillageBossDamage.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/Guild/QZ_NodePillageMap.h"
#include "Game/Guild/QZ_NodePillageRank.h"
#include "Game/Guild/QZ_NodeGuildMemberInfo.h"
#include "Game/Guild/QZ_NodePillageReplay.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "support/GuildSample.h"
#include "support/PillageSample.h"

namespace screentest {
namespace {

// A result record the row keeps (the fight scene owns it in the game).
p_result_pillage* result(uint8_t side, uint8_t won, int32_t amount) {
    // The records are static, so the returned pointer stays valid after the call, for as long as a
    // result window keeps it. There is one slot per side, and side is also the array index, so it
    // has to be 0 or 1. A second call with the same side overwrites the record that an earlier
    // caller may still hold. The "attack" row fills slot 0 with won 1 and amount 300; the
    // "defence" row fills slot 1 with won 0 and amount -1, which is why amount is signed.
    static p_result_pillage records[2];
    p_result_pillage& r = records[side];
    r.side = side;
    r.won = won;
    r.amount = amount;
    return &r;
}

// Seeds what the garrison windows read. The player's guild goes in first, because its ID is read
// back straight afterwards and the other tables are built around it: station 2 and the replay's
// first side carry that ID, while station 1 and the replay's second side carry the ID plus one, so
// they belong to a different guild whatever ID the sample uses.
void garrison() {
    testsupport::seedPlayersGuild();
    uint32_t own = QZ_GuildDataManager::getInstance()->getGuildID();
    testsupport::seedGarrison(2, {{1, own + 1, "魏", 1, 300, 1}, {2, own, "蜀", 2, 800, 2}}, 0);
    testsupport::seedTrophies({{0}, {1}, {2}, {3}});
    testsupport::seedMembers({{10001, "赵云", 1, 300, 2, 1}, {20002, "关羽", 0, 0, 0, 0}});
    testsupport::seedForce(2, 500, 3, 100000, 150);
    testsupport::seedReplays({{"赵云", "蜀", own, "曹仁", "魏", own + 1, 901, 1}});
}

// The battle stage with three stations (the own second, a robbable one third), a live boss, an
// open chapter of six dungeons (two passed) and the player's member row.
void battle() {
    // Builds on garrison(), so the guild, trophies, force and replay are already seeded; the
    // garrison and the members are then seeded a second time with the data of the battle. Keep
    // this call first, since the guild ID read below comes from it.
    garrison();
    uint32_t own = QZ_GuildDataManager::getInstance()->getGuildID();
    // Three different guild IDs are used: own + 1 for station 1, own for station 2 and own + 2 for
    // station 3. Station 3 is the one that the QZ_NodeBaseInfo and QZ_NodePillageConfirm rows ask
    // for.
    testsupport::seedGarrison(2, {{1, own + 1, "魏", 1, 300, 1}, {2, own, "蜀", 2, 800, 2}, {3, own + 2, "吴", 3, 500, 3}},
                              4000000000u);
    // The member row has to carry the UID of the current role, or it would describe somebody else.
    // The cast is written out because an initialiser in braces refuses an implicit narrowing to 32
    // bits.
    testsupport::seedMembers({{static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()), "我", 1, 0, 0, 0}});
    testsupport::seedBosses({{1, 10000, 5000, 4000000000u}}, 2, 3);
    // Chapter 1 is the ID that the QZ_LayerPillageDungeon row looks up below, so the two have to
    // change together. Dungeons 101 and 102 carry the flag 1 for passed, 103 to 106 carry 0.
    testsupport::seedChapters({{1, 0, {{101, 1}, {102, 1}, {103, 0}, {104, 0}, {105, 0}, {106, 0}}, 0}});
    // The first entry here is the one the QZ_NodePillageBossDamage row shows through index 0.
    testsupport::seedBossDamages({{"赵云", 1, 12345, 1}, {"关羽", 2, 500, 0}});
}

// The first node of that class on the map of an opened main screen, centred in the window.
template <class T>
engine::Node* onMap(Ctx& c, const std::vector<engine::Node*>& (QZ_NodePillageMap::*anchors)() const, int tag = -1) {
    // The store is filled before the background is created, so that the stations, boss and chapter
    // are there when the map is built. The caller names the kind of anchor through a pointer to a
    // member function, which lets one search serve stations, bosses and chapters.
    battle();
    auto* main = QZ_LayerPillageBackground::create();
    c.push(main);
    QZ_NodePillageMap* map = main->getMap();
    // Each anchor's children are tested with dynamic_cast, so children of another class are passed
    // over. A negative tag, the default, accepts the first node of class T; the QZ_NodeBaseInfo
    // row passes 3 and so skips nodes with any other tag, while the boss and chapter rows take the
    // first match.
    for (engine::Node* anchor : (map->*anchors)())
        for (engine::Ref* child : *anchor->getChildren())
            if (auto* node = dynamic_cast<T*>(child); node && (tag < 0 || node->getTag() == tag)) {
                // It is the anchor that is centred, not the node found on it. This happens before
                // the node is returned, so the row under test is in view when its selectors are
                // tried.
                map->moveToMid(anchor, true);
                return node;
            }
    // Without a match the main screen stays pushed and the row gets null instead of a node.
    return nullptr;
}

// Puts a row that has no screen of its own in the middle of the window. It hands back the same
// pointer with its own type, so it can wrap a create() call inside c.push(); a null pointer passes
// through untouched.
template <class T>
T* placed(T* node) {
    if (node) node->setPosition(engine::Point(160, 240));
    return node;
}

}  // namespace

// A row holds the class name, a variant name that tells apart several rows of one class, a
// function that seeds the data and returns the node under test, and the expected transcript with
// one line per selector. The seeding belongs inside the function, ahead of create().
QZ_SCREEN_ROWS(guildgarrison) = {
    {"QZ_LayerGuildResStorage", "", [](Ctx& c) {
         garrison();
         return c.push(QZ_LayerGuildResStorage::create(true)); },
        "onResClick: ran\n"
        "onCloseClick: -QZ_LayerGuildResStorage\n"},
    {"QZ_LayerGuildPractice", "practice", [](Ctx& c) {
         // This row and the next differ in their force data: here the second value is 500 and a
         // list with one name is passed. The practice click then sends 13270 directly.
         testsupport::seedForce(2, 500, 3, 100000, 150, {{"张飞", 10}});
         return c.push(QZ_LayerGuildPractice::create()); },
        "onPracticeClick: send 13270, removeALLMessage, wait(30)\n"
        "onCloseClick: -QZ_LayerGuildPractice\n"},
    {"QZ_LayerGuildPractice", "level-up", [](Ctx& c) {
         // With 5000 in place of 500, and no list, the same click sends nothing and raises a
         // confirmation instead.
         testsupport::seedForce(2, 5000, 3, 100000, 150);
         return c.push(QZ_LayerGuildPractice::create()); },
        "onPracticeClick: removeALLMessage, confirm(|80000183|30000048|30000049)\n"
        "onCloseClick: -QZ_LayerGuildPractice\n"},
    {"QZ_LayerPillageReplay", "", [](Ctx& c) {
         garrison();
         return c.push(QZ_LayerPillageReplay::create()); },
        "onAttackClick: send 16108, removeALLMessage, wait(30)\n"
        "onDefenceClick: +QZ_NodePillageReplay, -QZ_NodePillageReplay, send 16108, removeALLMessage, wait(30)\n"
        "onOwnClick: +QZ_NodePillageReplay, -QZ_NodePillageReplay, send 16108, removeALLMessage, wait(30)\n"
        "onResourcesClick: -QZ_NodePillageReplay, send 16110, removeALLMessage, wait(30)\n"
        "onCloseClick: -QZ_LayerPillageReplay\n"},
    {"QZ_NodePillageReplay", "", [](Ctx& c) {
         garrison();
         // garrison() seeds a single replay, so 0 is the index of the one entry there is.
         auto* row = QZ_NodePillageReplay::create(0);
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "onReplayClick: send 16129, removeALLMessage, wait(30)\n"},
    {"QZ_LayerGuildMemberInfo", "", [](Ctx& c) {
         garrison();
         return c.push(QZ_LayerGuildMemberInfo::create()); },
        "onChangeHeaderClick: ran\n"
        "onClick1: hidden\n"
        "onClick2: hidden\n"
        "onClick3: hidden\n"
        "onClick4: hidden\n"
        "onClick5: hidden\n"
        "onClickComfirm: hidden\n"
        "onCloseClick: -QZ_LayerGuildMemberInfo\n"},
    {"QZ_LayerGuildMemberInfo", "chooser", [](Ctx& c) {
         garrison();
         auto* screen = QZ_LayerGuildMemberInfo::create();
         // Opens the chooser before the window is pushed. The previous row shows the closed state,
         // where the numbered and confirm buttons are hidden; here they are visible, two of them
         // disabled, and the close button merely runs without removing the window.
         screen->onChangeHeaderClick(nullptr, 0);
         return c.push(screen); },
        "onChangeHeaderClick: hidden\n"
        "onClick1: ran\n"
        "onClick2: ran\n"
        "onClick3: ran\n"
        "onClick4: disabled\n"
        "onClick5: disabled\n"
        "onClickComfirm: send 16115, removeALLMessage, wait(30)\n"
        "onCloseClick: ran\n"},
    {"QZ_NodeGuildMemberInfo", "", [](Ctx& c) {
         garrison();
         auto* row = QZ_NodeGuildMemberInfo::create(0);
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "(no selectors)\n"},
    {"QZ_LayerPillageBackground", "", [](Ctx& c) {
         battle();
         return c.push(QZ_LayerPillageBackground::create()); },
        "onCloseClick: -QZ_LayerPillageBackground\n"
        "onDetailClick: +QZ_LayerPillageHelp\n"
        "onBaseClick: ran\n"
        "onBossClick: ran\n"
        "onChapterClick: ran\n"
        "onGuildInfoClick: hidden\n"
        "onReplayClick: hidden\n"
        "onRankClick: hidden\n"
        "onFuncClick: ran\n"},
    {"QZ_NodePillageMap", "", [](Ctx& c) {
         battle();
         return c.push(QZ_NodePillageMap::create()); },
        "(no selectors)\n"},
    {"QZ_NodeBaseInfo", "", [](Ctx& c) { return onMap<QZ_NodeBaseInfo>(c, &QZ_NodePillageMap::getStationAnchors, 3); },
        "onBaseClick: +QZ_NodePillageConfirm\n"},
    {"QZ_NodePillageBossAndChapter", "boss", [](Ctx& c) {
         return onMap<QZ_NodePillageBossAndChapter>(c, &QZ_NodePillageMap::getBossAnchors); },
        "onChapterClick: +QZ_NodePillageBoss, send 16119\n"},
    {"QZ_NodePillageBossAndChapter", "chapter", [](Ctx& c) {
         return onMap<QZ_NodePillageBossAndChapter>(c, &QZ_NodePillageMap::getChapterAnchors); },
        "onChapterClick: +QZ_LayerPillageDungeon, send 16127\n"},
    {"QZ_LayerPillageBackground", "menu open", [](Ctx& c) {
         battle();
         auto* main = QZ_LayerPillageBackground::create();
         c.push(main);
         // The click has to wait until the menu reports kFolded, and the screen is returned once
         // it reports kOpen. The guild info, replay and rank buttons are hidden in the plain row
         // of this class and act only in this state, so returning earlier would give another
         // transcript.
         c.stepUntil([main] { return main->getMenuState() == QZ_LayerPillageBackground::kFolded; }, 5);
         main->onFuncClick(nullptr);
         c.stepUntil([main] { return main->getMenuState() == QZ_LayerPillageBackground::kOpen; }, 5);
         return main; },
        "onCloseClick: -QZ_LayerPillageBackground\n"
        "onDetailClick: +QZ_LayerPillageHelp\n"
        "onBaseClick: ran\n"
        "onBossClick: ran\n"
        "onChapterClick: ran\n"
        "onGuildInfoClick: +QZ_LayerGuildMemberInfo\n"
        "onReplayClick: send 16108, removeALLMessage, wait(30)\n"
        "onRankClick: +QZ_LayerPillageRank\n"
        "onFuncClick: ran\n"},
    {"QZ_LayerPillageRank", "", [](Ctx& c) {
         battle();
         return c.push(QZ_LayerPillageRank::create()); },
        "downinfoClose: -QZ_LayerPillageRank\n"},
    {"QZ_NodePillageRank", "", [](Ctx& c) {
         battle();
         return c.push(placed(QZ_NodePillageRank::create(2))); },
        "Fight: +QZ_NodePillageConfirm\n"},
    {"QZ_NodePillageConfirm", "", [](Ctx& c) {
         battle();
         // The counter is static and outlives a row, and other rows of this table open the same
         // popup as well. Setting it to 0 first makes this row independent of what ran before it.
         QZ_NodePillageConfirm::m_sNodeCount = 0;
         // Station 3 belongs to guild own + 2 in battle(), so the popup is about a station that is
         // not the player's.
         return c.push(QZ_NodePillageConfirm::create(3)); },
        "onConfirmClick: -QZ_NodePillageConfirm, send 16123, removeALLMessage, wait(30)\n"
        "onCancleClick: -QZ_NodePillageConfirm\n"},
    {"QZ_NodePillageBoss", "", [](Ctx& c) {
         battle();
         return c.push(QZ_NodePillageBoss::create()); },
        "onBtnBattle: send 16121, removeALLMessage, wait(30)\n"
        "onBtnLeaderBoard: send 14314, removeALLMessage, wait(15)\n"
        "onReportClick: send 16132, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_NodePillageBoss\n"},
    {"QZ_LayerPillageBossDamage", "", [](Ctx& c) {
         battle();
         return c.push(QZ_LayerPillageBossDamage::create()); },
        "onCloseClick: -QZ_LayerPillageBossDamage\n"},
    {"QZ_NodePillageBossDamage", "", [](Ctx& c) {
         battle();
         auto* row = QZ_NodePillageBossDamage::create();
         // The raw pointer is borrowed: get() leaves ownership with the store, so the entry must
         // stay there while the row uses it. battle() has to run first, because index 0 of an
         // empty vector is undefined.
         row->setInfo(QZ_GuildPillageData::getInstance()->getBossDamages()[0].get());
         return c.push(placed(row)); },
        "(no selectors)\n"},
    {"QZ_LayerPillageDungeon", "", [](Ctx& c) {
         battle();
         // The ID 1 matches the chapter that battle() seeds as open.
         return c.push(QZ_LayerPillageDungeon::create(QZ_GuildPillageData::getInstance()->getChapterTemplateById(1), 15)); },
        "downinfoClose: -QZ_LayerPillageDungeon\n"},
    {"QZ_LayerResultPillage", "attack", [](Ctx& c) { return c.push(QZ_LayerResultPillage::create(result(0, 1, 300))); },
        "onBackClick: -QZ_LayerResultPillage, scene none\n"},
    {"QZ_LayerResultPillage", "defence", [](Ctx& c) { return c.push(QZ_LayerResultPillage::create(result(1, 0, -1))); },
        "onBackClick: -QZ_LayerResultPillage, scene none\n"},
};

}  // namespace screentest
