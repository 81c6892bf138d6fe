// The garrison and force store: its tables by the ordered cursor, its delegates, the replies and
// the battle-stage guard.
#include "Game/Guild/GuildFixture.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "engine/Array.h"

namespace guildtest {
namespace {

using namespace PillageMsg;

// Records the delegate types it hears, in order.
class Listener : public engine::Ref {
public:
    // Leaves the buffer alone, so a test may dispatch with a null one.
    void heard(int type, SerBuffer*) { types.push_back(type); }
    std::vector<int> types;
};

class PillageDataTest : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        // The reward texts hold two or three name and number pairs, so the prefix R2 or R3 in a
        // toast tells which text was picked. N%d makes the number passed to it visible.
        std::string extra = "60000213=R2:%s%d,%s%d\n60000215=R3:%s%d,%s%d,%s%d\n60000212=N%d\n"
                            "80000170=T80000170\n80000171=T80000171\n10000574=T10000574\n";
        QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(extra.data(), extra.size());
    }
    void TearDown() override {
        // The listener is a member of this fixture and dies with it, so it has to leave the store
        // first. The exists() check keeps the teardown from calling getInstance() when the test
        // never used the store.
        if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(&listener);
        GuildFixture::TearDown();
    }
    // Tests write their tables before the first call, because the store's rows come from the files
    // present at that time.
    QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
    void table(const char* file, const std::string& body) {
        res.write(std::string(QZ_GuildPillageData::kTableDir) + file, "<r>" + body + "</r>");
    }
    // One minimal row per table. Loading goes through the tables in a chain and stops at a missing
    // one, so a test about a late table needs the earlier ones too. Passing false leaves out the
    // first link.
    void allTables(bool stations = true) {
        if (stations) table("station_list.xml", "<station type=\"1\" battlereward=\"r1\" arroundtype=\"2\"/>");
        table("station_baseposition.xml", "<base id=\"1\" position=\"0\"/>");
        table("station_bossposition.xml", "<boss id=\"7\" position=\"2\"/>");
        table("station_boss.xml", "<Boss ID=\"7\" Name=\"b\"/>");
        table("station_chapterlist.xml", "<chapter id=\"5\"/>");
        table("station_chapterposition.xml", "<chapter id=\"5\" position=\"1\"/>");
        table("station_practice.xml", "<practice level=\"1\" attackmax=\"100\"/>");
    }
    void listen(std::vector<int> types) {
        store()->registDelegate(&listener, dispach_selector(Listener::heard), types);
    }
    // Writes one station entry of the info reply; the field order is the wire order. Only rank,
    // guild and name vary between the tests' stations.
    static void station(testsupport::WireFrame& f, uint32_t rank, uint32_t guildId, const char* name) {
        f.u32(rank).u32(guildId).str(name).u32(3).u32(500).u32(4).str("lead").u32(20).u32(0).u8(2);
    }
    // Writes one member row, with the attacks left as its last field. The player's own row has
    // four more u32 behind it, which the caller must add itself.
    static void member(testsupport::WireFrame& f, uint32_t roleId, uint32_t left) {
        f.u32(roleId).str("m").u64(1000).u32(1).u32(0).u8(1).u32(30).u32(left);
    }
    Listener listener;
};

TEST_F(PillageDataTest, StationTable_TakesAttributesInOrder_OneOutOfOrderStopsTheLaterOnes) {
    // The reader asks for type, battlereward and arroundtype in turn and moves on only when the
    // current attribute matches. Row two: type does not match battlereward, then battlereward
    // matches and gives X, then arroundtype meets type and fails, so both numbers stay 0. The bare
    // third row is logged and not kept, which leaves two rows.
    table("station_list.xml",
          "<station type=\"3\" arroundtype=\"2\"/><station battlereward=\"X\" type=\"3\" arroundtype=\"2\"/><station/>");
    store();
    const auto& rows = store()->getBaseTemplates();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].type, 3u);
    EXPECT_EQ(rows[0].battleReward, "");
    EXPECT_EQ(rows[0].aroundType, 2u) << "a missing attribute does not stop the later ones";
    EXPECT_EQ(rows[1].type, 0u);
    EXPECT_EQ(rows[1].battleReward, "X");
    EXPECT_EQ(rows[1].aroundType, 0u);
    EXPECT_TRUE(logs.contains("Error: station empty item in templete."));
    EXPECT_TRUE(store()->getBossTemplates().empty()) << "no base positions: nothing later is read";
}

TEST_F(PillageDataTest, NoStationList_ReadsNothingLater) {
    // Every table except station_list.xml is present, so the empty results come from the broken
    // chain and not from missing files of their own.
    allTables(false);
    store();
    EXPECT_TRUE(store()->getLocations(QZ_GuildPillageData::kLocationStation).empty());
    EXPECT_TRUE(store()->getForceTemplates().empty());
}

TEST_F(PillageDataTest, ChapterList_MatchesByName_PositionAlwaysMinusOne_LookupsAndDungeonsOnce) {
    allTables();
    // The attributes are shuffled on purpose: name, coin and id still arrive, unlike in the
    // station table. The pos of 4 is not taken over, and getPos() gives -1.
    table("station_chapterlist.xml", "<chapter pos=\"4\" coin=\"9\" name=\"n\" id=\"5\"/>");
    table("station_chapter_5.xml", "<Dungeon ID=\"51\" maxtimes=\"3\"/><Dungeon ID=\"52\"/>");
    QZ_ExplorerData* ch = store()->getChapterTemplateById(5);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->name, "n");
    EXPECT_EQ(ch->getCoin(), 9);
    EXPECT_EQ(ch->getPos(), -1);
    EXPECT_EQ(store()->findLocationById(QZ_GuildPillageData::kLocationChapter, 5), 1);
    EXPECT_EQ(store()->findLocationById(QZ_GuildPillageData::kLocationBoss, 7), 2);
    // An unknown id answers 0, which is also a real position (base 1 sits at 0), so the result
    // alone cannot tell "not found" from "first place".
    EXPECT_EQ(store()->findLocationById(QZ_GuildPillageData::kLocationBoss, 8), 0);
    // The dungeon file is chosen by chapter id. The first call returns 1, the repeat returns 0 and
    // adds no rows, so the list still has two.
    EXPECT_EQ(store()->initDungeon(5), 1);
    EXPECT_EQ(store()->initDungeon(5), 0) << "loaded once per chapter";
    ASSERT_EQ(store()->getDungeonTemplates().size(), 2u);
    const pillageDungeonTemplate* d = store()->getDungeonTemplateById(51);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->chapterId, 5u);
    // The maxtimes of the table comes back as the times left.
    EXPECT_EQ(d->dungeon->getLeftTime(), 3);
}

TEST_F(PillageDataTest, ForceTable_TopRowForLevelsAbove_NoneBelow_PicturesById) {
    allTables();
    std::string rows;
    // Level n gets attackmax n x 100, picture id 20 - n and icon "p" + n. Level 4 thus has 400, id
    // 16 and "p4", and the ids run from 19 down to 10, so 1 is absent.
    for (int level = 1; level <= 10; ++level)
        rows += "<practice level=\"" + std::to_string(level) + "\" attackmax=\"" + std::to_string(level * 100) +
                "\"><pic><pic id=\"" + std::to_string(20 - level) + "\" icon=\"p" + std::to_string(level) +
                "\"/></pic></practice>";
    // Replaces the one-row table written by allTables(); this works because the store has not been
    // used yet.
    table("station_practice.xml", rows);
    ASSERT_NE(store()->getForceTemplateByLevel(999), nullptr);
    EXPECT_EQ(store()->getForceTemplateByLevel(999)->level, 10);
    EXPECT_EQ(store()->getForceTemplateByLevel(4)->attackMax, 400);
    // The two ends differ: a level above the table falls back to the top row, one below it gives
    // null, which callers must expect.
    EXPECT_EQ(store()->getForceTemplateByLevel(0), nullptr);
    ASSERT_NE(store()->getForcePicByPicId(16), nullptr);
    EXPECT_STREQ(store()->getForcePicByPicId(16), "p4");
    EXPECT_EQ(store()->getForcePicByPicId(1), nullptr);
}

TEST_F(PillageDataTest, Delegates_TypesOutsideTheRangeAreRefused) {
    // 0 and 256 lie just outside the accepted range. A refused type does not end the list, so 7
    // behind them is still registered.
    listen({0, 256, 7});
    EXPECT_TRUE(logs.contains("regist delegate failed while trying to regist type :0!"));
    EXPECT_TRUE(logs.contains("regist delegate failed while trying to regist type :256!"));
    store()->dispach(0, nullptr);
    store()->dispach(7, nullptr);
    EXPECT_EQ(listener.types, (std::vector<int>{7}));
    // Unregistering applies the same range check and logs a line of its own.
    store()->unrigistDelegate(&listener, {300});
    EXPECT_TRUE(logs.contains("unregister delegate failed while trying to unregister type :300!"));
}

TEST_F(PillageDataTest, Info_Stage2ListsStationsAndFindsTheOwn_Stage1KeepsTheOldList) {
    // The own guild has to be known before the info reply, because the own station is found by
    // comparing guild ids.
    pushOwnGuild(OwnGuild{});
    deliver();
    uint32_t own = guild()->getGuildID();
    listen({5, 7});
    testsupport::WireFrame f = wire().reply(kInfoReply);
    // Result 0, stage 2 and three stations, followed by the stage end time. The own station is in
    // the middle, so taking the first or the last would fail.
    f.u32(0).u32(2).u16(3);
    station(f, 1, own + 1, "a");
    station(f, 2, own, "b");
    station(f, 3, own + 2, "c");
    f.u32(1700000000).push();
    deliver();
    EXPECT_EQ(listener.types, (std::vector<int>{5, 7}));
    ASSERT_EQ(store()->getStations().size(), 3u);
    ASSERT_NE(store()->getOwnStation(), nullptr);
    EXPECT_EQ(store()->getOwnStation()->guildName, "b");
    EXPECT_EQ(store()->getOwnStation()->stationType, 2);
    EXPECT_EQ(store()->getStageEndTime(), 1700000000u);
    EXPECT_EQ(store()->getstage(), 2u);

    listener.types.clear();
    // Stage 1 brings a count of 0, which must not clear the three stations. The next reply is a
    // failure with nothing behind its result; it still fires 7 and leaves the stage at 1.
    wire().reply(kInfoReply).u32(0).u32(1).u16(0).push();
    wire().reply(kInfoReply).u32(5).push();
    deliver();
    EXPECT_EQ(listener.types, (std::vector<int>{7, 7}));
    EXPECT_EQ(store()->getStations().size(), 3u);
    EXPECT_EQ(store()->getstage(), 1u);
}

TEST_F(PillageDataTest, Members_OwnRowFiresSixThenThree_AttacksMadeFromLeft) {
    // 42 is not among the rows of the first reply, so the own row is missing there. The list is
    // kept and 3 fires, but 6 does not and the log line appears.
    playerId(42);
    listen({3, 6});
    {
        testsupport::WireFrame f = wire().reply(kMemberReply);
        f.u32(0).str("g").u32(9).u16(3);
        member(f, 1, 0);
        member(f, 2, 1);
        member(f, 3, 2);
        f.push();
    }
    deliver();
    EXPECT_EQ(listener.types, (std::vector<int>{3}));
    EXPECT_TRUE(logs.contains("member info error,can't find self information!"));
    ASSERT_EQ(store()->getMembers().size(), 3u);
    // One attack left means none made; 0 left and 2 left both give 1.
    EXPECT_EQ(store()->getMembers()[0]->attacksMade, 1u);
    EXPECT_EQ(store()->getMembers()[1]->attacksMade, 0u);
    EXPECT_EQ(store()->getMembers()[2]->attacksMade, 1u);
    EXPECT_EQ(removals(), 0) << "the member reply removes no boxes";

    listener.types.clear();
    {
        testsupport::WireFrame f = wire().reply(kMemberReply);
        f.u32(0).str("g").u32(9).u16(1);
        member(f, 42, 1);
        // The tail of the own row: 77 resources, then 1, then 5 defences of which 4 succeeded. It
        // follows the row whose role id is the player's, so sending it after another member would
        // shift the rest of the reply.
        f.u32(77).u32(1).u32(5).u32(4).push();
    }
    deliver();
    // 6 fires before 3, so a listener for 6 hears about the own row ahead of the one for the whole
    // list.
    EXPECT_EQ(listener.types, (std::vector<int>{6, 3}));
    pillageGuildMember* self = store()->findMember(42);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->gotResources, 77u);
    EXPECT_EQ(self->defenceTimes, 5u);
    EXPECT_EQ(self->successfulDefences, 4u);
}

TEST_F(PillageDataTest, GuardedRequests_OutsideTheBattleStageSendNothing) {
    // Stage 3 stands for any time outside the battle. The store is used before clearSent(), so
    // that nothing sent while it starts is counted.
    store()->setstage(3);
    wire().clearSent();
    store()->cs_familyGarrison_rob(2);
    store()->cs_familyGarrison_atk_boss();
    store()->cs_familyGarrison_atk_chapter(51);
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_EQ(prompts(), "toast(当前不在战斗阶段)\ntoast(当前不在战斗阶段)\ntoast(当前不在战斗阶段)");
    // Each refused request removes the boxes once, as well as showing the toast.
    EXPECT_EQ(removals(), 3);
    store()->setstage(2);
    store()->cs_familyGarrison_rob(2);
    store()->cs_familyGarrison_get_replay(99);
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kRob, kGetReplay}));
    // The replay id is stored when the request is made; no reply has been delivered yet.
    EXPECT_EQ(store()->getreplayId(), 99u);
}

// An entry is 37 bytes with its four names empty; entries of 40 bytes (one name empty) are all
// kept, the last one too.
TEST_F(PillageDataTest, ReplayList_ShortNamesKeepEveryEntry) {
    store();
    listen({10});
    {
        testsupport::WireFrame f = wire().reply(kReplayReply);
        f.u8(1).u16(3);
        // The fixed part adds up to 37: two u32 (8), four string lengths (8), two u32 (8), the u64
        // id (8), a u32 (4) and a byte (1). Three one-letter names bring it to 40.
        for (uint64_t id : {7u, 8u, 9u})
            f.u32(1).u32(2).str("A").str("").str("G").str("H").u32(11).u32(12).u64(id).u32(3).u8(1);
        f.push();
    }
    deliver();
    const auto& logs = store()->getReplayLogs();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[2]->replayId, 9u);
    EXPECT_EQ(logs[2]->attackerName, "A");
    EXPECT_EQ(logs[2]->defenderName, "");
    EXPECT_EQ(logs[2]->attackerGuildName, "G");
    EXPECT_EQ(logs[2]->defenderGuildName, "H");
    EXPECT_EQ(logs[2]->defenderGuildId, 12u);
    EXPECT_EQ(logs[2]->attackerWon, 1u);
    EXPECT_EQ(listener.types, (std::vector<int>{10}));
}

TEST_F(PillageDataTest, BossDamage_SignedByIsPlus_HighestFirst) {
    store();
    // The byte after the name sets the sign: 1 keeps 300, 2 turns 500 into -500 and 0 makes the
    // 900 count as 0. Sorting uses the signed value, so the order is 300, 0, -500.
    wire().reply(kBossRecountReply).u16(3)
        .u32(1).str("a").u8(1).u64(300).u8(1)
        .u32(2).str("b").u8(2).u64(500).u8(1)
        .u32(3).str("c").u8(0).u64(900).u8(1).push();
    deliver();
    const auto& rows = store()->getBossDamages();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getDamage(), 300);
    EXPECT_EQ(rows[1]->getDamage(), 0);
    EXPECT_EQ(rows[2]->getDamage(), -500);
    EXPECT_EQ(rows[2]->getName(), "b");
}

TEST_F(PillageDataTest, Practice_RecordMadeWhenMissing_RewardToastByValueCount) {
    listen({18, 19, 20});
    // coins, gold and one item: three values.
    wire().reply(kForceAddReply).u8(0).u32(150).u32(4).u16(1).str("x").u32(1)
        .u16(1).u32(10).u32(0).u32(0).u32(20).u32(0).u16(1).u16(3001).u8(0).u8(0).u16(2).u16(0).push();
    deliver();
    ASSERT_NE(store()->getForceData(), nullptr) << "a practice before any force info makes the record";
    EXPECT_EQ(store()->getForceData()->force, 150u);
    EXPECT_EQ(prompts(), "toast(R3:10,20,2)");
    // A successful practice asks the server for the force info by itself.
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{kForceInfo}));
    clearPrompts();
    // four values: no toast.
    wire().reply(kForceAddReply).u8(0).u32(160).u32(3).u16(0)
        .u16(1).u32(1).u32(2).u32(3).u32(4).u32(0).u16(0).u16(0).push();
    deliver();
    EXPECT_EQ(prompts(), "");
    wire().reply(kForceUpLevelReply).u8(0).u32(6).push();
    wire().reply(kForceAddReply).u8(6).push();
    deliver();
    EXPECT_EQ(store()->getForceData()->level, 6u);
    // The list covers the whole test: two successful practices give 20 twice and the level-up
    // gives 19. The failed practice fires nothing, and 18 is not heard although it was registered.
    EXPECT_EQ(listener.types, (std::vector<int>{20, 20, 19}));
    EXPECT_EQ(prompts(), "toast(N0)");
}

TEST_F(PillageDataTest, Failures_ToastTheirTexts_KeepTheRecords) {
    store();
    wire().reply(kRobReply).u32(8).push();
    wire().reply(kRobReply).u32(9).push();
    wire().reply(kChangeHeadReply).u32(4).push();
    wire().reply(kGetReplayReply).u8(0).push();
    wire().reply(kAtkChapterReply).u32(6).push();
    // Five failed replies give four toasts, so one of these results passes without a text.
    deliver();
    EXPECT_EQ(prompts(), "toast(T60000214)\ntoast(T80000170)\ntoast(T80000171)\ntoast(T10000574)");
}

TEST_F(PillageDataTest, ChapterAttack_ListThenFightThenRefresh) {
    allTables();
    table("station_chapter_5.xml", "<Dungeon ID=\"51\"/>");
    listen({12, 13});
    // One chapter with id 5, dungeon 51 as the current one, and two dungeon entries (51 passed, 52
    // not). The fight part starts behind the list.
    wire().reply(kAtkChapterReply).u32(0).u16(1).u32(5).u32(51).u16(2).u16(51).u8(1).u16(52).u8(0)
        .u32(0).u8(0).u8(0).u8(1).push();
    deliver();
    // 13 for the fight comes before 12 for the refresh, so the fight is handled while the screen
    // still waits for its update.
    EXPECT_EQ(listener.types, (std::vector<int>{13, 12}));
    ASSERT_EQ(store()->getChapters().size(), 1u);
    EXPECT_EQ(store()->getChapters()[0]->dungeons.size(), 2u);
    // The reply lists two dungeons while the table has one: live entries and template rows are
    // separate lists. The test never calls initDungeon(), so handling the reply loaded the
    // chapter's file.
    EXPECT_EQ(store()->getDungeonTemplates().size(), 1u);
    listener.types.clear();
    // cut inside the list: no fight, the refresh still runs.
    wire().reply(kAtkChapterReply).u32(0).u16(2).u32(5).u32(51).u16(0).u32(0).u8(0).u8(0).push();
    deliver();
    // The count says two chapters but the data ends after one. Without a complete list the fight
    // part cannot be found, so 13 is left out and only the refresh is heard.
    EXPECT_EQ(listener.types, (std::vector<int>{12}));
}

}  // namespace
}  // namespace guildtest
