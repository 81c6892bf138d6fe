// The mining manager: the mine table, the counters and lists its replies fill, the requests it
// sends and the unread-report id it keeps in the settings.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/FightRecordBuilder.h"
#include "support/FightResources.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

// Builds replies row by row and reads the results back from the manager. The server clock stands
// at 1000 in these tests, so an end time is 1000 plus the total minus the elapsed seconds.
class MiningDataTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts("80000021=80000021\n80000022=80000022\n");
        // The id becomes part of the settings key for the newest report, MineReportID77.
        role()->setUID(77);
        mining();  // registered at login, before any screen
    }
    QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
    // A mine row of 13704 / 13739.
    static testsupport::WireFrame& mineRow(testsupport::WireFrame& f, uint32_t owner, uint8_t limit, uint8_t count,
                                           uint32_t life = 100, uint32_t elapsed = 40, const std::string& guard = "") {
        // After the owner and the guard's name come the guard's level 9, a filler value and the
        // mine type 3. The defaults of life 100 and elapsed 40 give an end at 1060.
        return f.u32(owner).str("owner" + std::to_string(owner)).str(guard).u32(9).u32(1234).u32(3).u8(limit).u8(count)
            .u32(50).u32(life).u32(elapsed);
    }
    static testsupport::WireFrame& partnerRow(testsupport::WireFrame& f, uint32_t id, uint8_t relation) {
        // The list replies hold this row after a u16 count; id and relation are what the tests
        // vary.
        return f.u32(id).str("p").u8(relation).u32(20).u32(3000).u8(2).u8(1).str("guild");
    }
    static testsupport::WireFrame& reportRow(testsupport::WireFrame& f, uint64_t id, const std::string& guard = "") {
        // The names stand in the order attacker, guard, owner; the replay test relies on this to
        // tell them apart.
        return f.u64(id).u8(1).str("att").str(guard).str("own").u8(1).u32(10).u32(900);
    }
    // Each mine gets a limit of 3 with 1 attack used, which leaves 2.
    void explore(std::initializer_list<uint32_t> owners) {
        testsupport::WireFrame f = wire().reply(13704);
        f.u16(static_cast<uint16_t>(owners.size()));
        for (uint32_t o : owners) mineRow(f, o, 3, 1);
        deliver(f);
    }
};

// A replay whose record is cut or has no fighters plays nothing; a whole one plays.
TEST_F(MiningDataTest, AReplayWithACutOrEmptyRecordPlaysNothing) {
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        // A replay is asked for before each reply, so every broken record meets the same state.
        mining()->cs_mine_replay(5);
        // Clears the messages of the previous case, so the fault found below belongs to this
        // record.
        m_log.clear();
        deliver(wire().reply(13736).u16(1).raw(c.bytes));
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_MiningDataManager::sc_mine_replay: " + c.fault));
    }
    // The counterpart to the loop: the same fight, uncut, does start a scene.
    deliver(wire().reply(13736).u16(1).raw(testsupport::smallFight().body()));
    EXPECT_NE(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

// Buff: 1000 + 500 - 200 = 1300. Digging: 1000 + 60 - 100 = 960, an end already past. Attacks 5 -
// 2 and digs 4 - 1 both leave 3.
TEST_F(MiningDataTest, InfoSetsEndsFromNowAndCountersAsTotalMinusUsed_ARefusalChangesNothing) {
    deliver(wire().reply(13702).u8(1).u32(500).u32(200).u32(60).u32(100).u8(5).u8(2).u8(4).u8(1));
    EXPECT_EQ(mining()->getBufFinishTime(), 1300);
    EXPECT_EQ(mining()->getDigFinishTime(), 960);
    EXPECT_EQ(mining()->getAttackTimes(), 3);
    EXPECT_EQ(mining()->getDigTimes(), 3);

    // The first byte 0 is the refusal. The large values after it would be easy to notice if they
    // were stored.
    deliver(wire().reply(13702).u8(0).u32(9000).u32(0).u32(9000).u32(0).u8(9).u8(0).u8(9).u8(0));
    EXPECT_EQ(mining()->getBufFinishTime(), 1300);
    EXPECT_EQ(mining()->getDigTimes(), 3);
    // Used over total goes negative; a cut reply keeps what it did not reach.
    deliver(wire().reply(13702).u8(1).u32(0).u32(0).u32(0).u32(0).u8(1).u8(3));
    EXPECT_EQ(mining()->getBufFinishTime(), 1000);
    EXPECT_EQ(mining()->getAttackTimes(), -2);
    // The reply stops after the attack counters, so the 3 from the first reply is still there.
    EXPECT_EQ(mining()->getDigTimes(), 3);
    // Wide arithmetic: the full u32 range does not wrap into a past time.
    deliver(wire().reply(13702).u8(1).u32(0xFFFFFFFFu).u32(0));
    // 1000 + 4294967295 is beyond an int32, and the end time is held at the largest value.
    EXPECT_EQ(mining()->getBufFinishTime(), INT32_MAX);
}

// The limit minus the attacks used is stored without a floor: 2 - 5 is -3. The end is 1000 + 300 -
// 100 = 1200.
TEST_F(MiningDataTest, ExploreReplacesTheMines_AttacksLeftMayBeNegative_EmptyEmpties) {
    testsupport::WireFrame f = wire().reply(13704);
    f.u16(2);
    mineRow(f, 7, 2, 5, 300, 100, "guard");
    mineRow(f, 8, 3, 1);
    deliver(f);
    ASSERT_EQ(mining()->GetVecMineData().size(), 2u);
    // The mine is looked up by its owner's id. The pointer is not used past the next 13704, which
    // replaces the list it points into.
    QZ_MineDataUnit* m = mining()->GetMineData(7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getAttackedTimes(), -3);
    EXPECT_EQ(m->getAttackedTimesLimit(), 2);
    EXPECT_EQ(m->getMineFinishTime(), 1200);
    EXPECT_EQ(m->getGuardName(), "guard");
    EXPECT_EQ(m->getGuardLevel(), 9);
    EXPECT_EQ(m->getMineTypeID(), 3);
    EXPECT_EQ(mining()->GetMineData(9), nullptr);

    // A count beyond the bytes keeps the whole rows only.
    testsupport::WireFrame cut = wire().reply(13704);
    // The count promises 500 rows, but one whole row and the start of a second follow. The half
    // row for owner 5 is dropped, and the mines of owners 7 and 8 are gone as well.
    cut.u16(500);
    mineRow(cut, 4, 1, 0);
    cut.u32(5).str("half");
    deliver(cut);
    ASSERT_EQ(mining()->GetVecMineData().size(), 1u);
    EXPECT_EQ(mining()->GetVecMineData()[0].getOwnerID(), 4);

    deliver(wire().reply(13704).u16(0));
    EXPECT_TRUE(mining()->GetVecMineData().empty());
}

// A detail reply changes a mine the explore list already has and does not add one: owner 9 stays
// unknown, while owner 8 gets 6 - 0 attacks and an end at 1000 + 500.
TEST_F(MiningDataTest, DetailPatchesListedMinesOnly_ARefusalEndsThatMineNow) {
    explore({7, 8});
    testsupport::WireFrame unknown = wire().reply(13739);
    unknown.u8(1);
    mineRow(unknown, 9, 6, 0);
    deliver(unknown);
    EXPECT_EQ(mining()->GetVecMineData().size(), 2u);
    EXPECT_EQ(mining()->GetMineData(9), nullptr);

    testsupport::WireFrame known = wire().reply(13739);
    known.u8(1);
    mineRow(known, 8, 6, 0, 500, 0, "g8");
    deliver(known);
    EXPECT_EQ(mining()->GetMineData(8)->getAttackedTimes(), 6);
    EXPECT_EQ(mining()->GetMineData(8)->getGuardName(), "g8");
    EXPECT_EQ(mining()->GetMineData(8)->getMineFinishTime(), 1500);

    EXPECT_EQ(mining()->GetMineData(7)->getMineFinishTime(), 1060);
    // A refusal carries the owner's id in place of a row. Mine 7 drops from 1060 to the current
    // time, 1000, and mine 8 keeps its 1500.
    deliver(wire().reply(13739).u8(0).u32(7));
    EXPECT_EQ(mining()->GetMineData(7)->getMineFinishTime(), 1000);
    EXPECT_EQ(mining()->GetMineData(8)->getMineFinishTime(), 1500);
}

// The guard's u32 is read as signed: 0xFFFFFFD6 is 2^32 - 42 and becomes -42, the form of a
// pending invitation.
TEST_F(MiningDataTest, OwnMineReadsTheSignedGuardAndReplacesThePrices) {
    deliver(wire().reply(13709).u32(3).u32(3600).u32(500).u8(7).u32(0xFFFFFFD6u).u32(20).u32(3).u32(1).u16(2)
                .u32(100).u32(200));
    QZ_SelfMineData* self = mining()->GetSelfMineData();
    EXPECT_EQ(self->getMineTypeID(), 3);
    EXPECT_EQ(self->getMineLifetime(), 3600);
    EXPECT_EQ(self->getPromiseGain(), 7);
    EXPECT_EQ(self->getGuardID(), -42);
    EXPECT_EQ(self->getFreeRefTimesLimit(), 3);
    EXPECT_EQ(self->prices, (std::vector<uint32_t>{100, 200}));
    deliver(wire().reply(13709).u32(3).u32(3600).u32(500).u8(7).u32(5).u32(20).u32(3).u32(1).u16(0));
    // self was fetched before this second reply, so the manager has to fill the same object again;
    // its prices are replaced, here by none.
    EXPECT_EQ(self->getGuardID(), 5);
    EXPECT_TRUE(self->prices.empty());
}

TEST_F(MiningDataTest, ReportIdsAreKeptUnsignedAndSentBack) {
    // No stored id: 0.
    mining()->cs_mine_unread_hist_num();
    ASSERT_NE(wire().lastSent(13740), nullptr);
    EXPECT_EQ(wire().lastSent(13740)->fields().u64(), 0u);

    // Above the signed range: read as signed it would be negative and lose to 9. It sits in the
    // middle of the list, so taking the first or the last id would not give it either.
    const uint64_t big = (1ULL << 63) + 1;
    testsupport::WireFrame f = wire().reply(13733);
    f.u16(3);
    reportRow(f, 5);
    reportRow(f, big);
    reportRow(f, 9);
    deliver(f);
    EXPECT_EQ(mining()->GetMineReports().size(), 3u);
    // Stored as text, because the value does not fit a signed 64-bit number.
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("MineReportID77"), "9223372036854775809");
    mining()->cs_mine_unread_hist_num();
    EXPECT_EQ(wire().lastSent(13740)->fields().u64(), big);

    // A list of zero ids leaves the stored id; the push asks for the count again.
    testsupport::WireFrame zeros = wire().reply(13733);
    zeros.u16(1);
    reportRow(zeros, 0);
    deliver(zeros);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("MineReportID77"), "9223372036854775809");
    wire().clearSent();
    // The count request carries the newest stored id, so that the server can tell which reports
    // came later.
    deliver(wire().push(13737));
    ASSERT_EQ(wire().sentCount(13740), 1u);
    EXPECT_EQ(wire().lastSent(13740)->fields().u64(), big);
    deliver(wire().reply(13741).u32(4));
    EXPECT_EQ(mining()->getNewHistNum(), 4);
}

// Unsigned text with a minus sign or a value beyond 64 bits gives 0 and does not wrap. The signed
// conversion accepts the minus.
TEST_F(MiningDataTest, TextConversionsRoundTripTheFullUnsignedRange) {
    EXPECT_EQ(my_lltostr(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(my_atoull(my_lltostr(UINT64_MAX)), UINT64_MAX);
    EXPECT_EQ(my_atoull(""), 0u);
    EXPECT_EQ(my_atoull("-3"), 0u);
    EXPECT_EQ(my_atoull("99999999999999999999999"), 0u);
    EXPECT_EQ(my_atoll("-12"), -12);
}

// The count is kept relative to the list. Push kind 1 adds one, and kind 2 takes one away as long
// as list and count together are above zero: 3 listed with 0 goes to -1, 2 listed with -2 stays.
// Kind 9 changes nothing.
TEST_F(MiningDataTest, InvitationCountFollowsPushesAndTheList) {
    struct Case {
        int listed;
        int before;
        uint8_t kind;
        int after;
    } cases[] = {{3, 0, 2, -1}, {0, 0, 2, 0}, {0, 1, 2, 0}, {0, 0, 1, 1}, {2, -2, 2, -2}, {1, 0, 9, 0}};
    for (const Case& c : cases) {
        testsupport::WireFrame list = wire().reply(13721);
        list.u16(static_cast<uint16_t>(c.listed));
        for (int i = 0; i < c.listed; ++i) partnerRow(list, 10 + i, 1);
        deliver(list);
        EXPECT_EQ(mining()->getNewPartnerInviteNum(), 0);
        // Set after the list, which has just put the count back to 0.
        mining()->setNewPartnerInviteNum(c.before);
        deliver(wire().push(13719).u8(c.kind));
        EXPECT_EQ(mining()->getNewPartnerInviteNum(), c.after) << c.listed << " " << c.before << " " << int(c.kind);
    }
    mining()->setNewPartnerInviteNum(0);
    deliver(wire().reply(13742).u8(1));
    deliver(wire().reply(13742).u8(2));
    EXPECT_EQ(mining()->getNewPartnerInviteNum(), 1);
}

TEST_F(MiningDataTest, InvitationListPostsItsNotice_AnAnswerRemovesThatIdAndRelationOnly) {
    struct Listener : engine::Ref {
        int heard = 0;
        void onList(engine::Ref*) { ++heard; }
    } listener;
    engine::NotificationCenter::getInstance()->addObserver(
        &listener, notification_selector(Listener::onList), "mine_msg_iv_list", nullptr);
    testsupport::WireFrame f = wire().reply(13721);
    f.u16(3);
    partnerRow(f, 5, 1);
    partnerRow(f, 5, 2);
    partnerRow(f, 5, 1);
    deliver(f);
    // Done before the first ASSERT, which could leave the test while the listener on the stack is
    // still registered.
    engine::NotificationCenter::getInstance()->removeAllObservers(&listener);
    EXPECT_EQ(listener.heard, 1);
    ASSERT_EQ(mining()->GetMinePartnerInvites().size(), 3u);
    EXPECT_EQ(mining()->GetMinePartnerInviteByIndex(0)->allianceName, "guild");
    // An index past either end gives null, so a caller has to check the result.
    EXPECT_EQ(mining()->GetMinePartnerInviteByIndex(3), nullptr);
    EXPECT_EQ(mining()->GetMinePartnerInviteByIndex(-1), nullptr);
    // Both entries with id 5 and relation 1 go in one call; the one with relation 2 stays.
    mining()->RemovePartnerInviteFromList(5, 1);
    ASSERT_EQ(mining()->GetMinePartnerInvites().size(), 1u);
    EXPECT_EQ(mining()->GetMinePartnerInviteByIndex(0)->relation, 2);
}

// The invited id is set when the request is made, before a reply. Result 1 then stores the id from
// the reply, and result 3, which brings none, sets it back to 0.
TEST_F(MiningDataTest, GuardInvitationRepliesSetTheInvitedIdAndAskForTheOwnMine) {
    mining()->cs_mine_invite_guard(31, 2);
    EXPECT_EQ(mining()->getInviteGuardID(), 31);
    testsupport::WireFields sent = wire().lastSent(13717)->fields();
    EXPECT_EQ(sent.u32(), 31u);
    EXPECT_EQ(sent.u8(), 2u);
    wire().clearSent();
    deliver(wire().reply(13718).u8(1).u32(32));
    EXPECT_EQ(mining()->getInviteGuardID(), 32);
    EXPECT_EQ(wire().sentCount(13708), 1u);
    deliver(wire().reply(13718).u8(3));
    EXPECT_EQ(mining()->getInviteGuardID(), 0);

    // Set again by hand, so that the 0 after the cancel reply is a real change.
    mining()->setInviteGuardID(32);
    clearPrompts();
    deliver(wire().reply(13724).u8(1));
    EXPECT_EQ(mining()->getInviteGuardID(), 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000021)"));
    // One request from the accepted invitation, plus two more for the refusal and the cancelled
    // invitation.
    EXPECT_EQ(wire().sentCount(13708), 3u);
}

// The large ids have the top bit set to show that they go out unsigned. In the partner answer the
// u8 choice comes before the u32 id.
TEST_F(MiningDataTest, RequestsCarryTheirFieldsAndExpectTheirReplies) {
    mining()->cs_mine_attack(0xFFFFFFFEu);
    mining()->cs_mine_partner_invite(2, 44);
    mining()->cs_mine_replay(0x8000000000000005ULL);
    mining()->cs_mine_buy(3);
    EXPECT_EQ(wire().lastSent(13706)->fields().u32(), 0xFFFFFFFEu);
    EXPECT_EQ(wire().lastSent(13706)->expected, 13707);
    testsupport::WireFields answer = wire().lastSent(13722)->fields();
    EXPECT_EQ(answer.u8(), 2u);
    EXPECT_EQ(answer.u32(), 44u);
    EXPECT_EQ(wire().lastSent(13722)->expected, 13742);
    EXPECT_EQ(wire().lastSent(13735)->fields().u64(), 0x8000000000000005ULL);
    // Remembered until the 13736 reply, which has no report id of its own.
    EXPECT_EQ(mining()->getPendingReplayID(), 0x8000000000000005ULL);
    EXPECT_EQ(wire().lastSent(13712)->fields().u32(), 3u);
}

TEST_F(MiningDataTest, ReplayWithoutAFightToasts_AFightIsPlayedNamedFromItsReport) {
    clearPrompts();
    deliver(wire().reply(13736).u16(0));
    EXPECT_TRUE(testsupport::promptedLine("toast(80000022)"));

    // A fight that is really shown needs its files, so they are written before the record arrives.
    ASSERT_TRUE(testsupport::writeFightResources(m_h.dir().path() + "res/"));
    testsupport::WireFrame f = wire().reply(13733);
    f.u16(2);
    reportRow(f, 11, "keeper");
    reportRow(f, 12);
    deliver(f);
    // Report 12 is pending, so the names come from it and not from report 11, whose guard is
    // "keeper". Report 12 has no guard.
    mining()->cs_mine_replay(12);
    testsupport::FightRecordBuilder b;
    b.fighter(1, 101, 1, 100, 100).fighter(2, 201, -1, 100, 100).result(1);
    deliver(wire().reply(13736).u16(1).raw(b.body()));
    step();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_GT(scene->getChildrenCount(), 0u);
    auto* game = dynamic_cast<QZ_SceneGame*>(scene->getChildren()->objectAtIndex(0));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getFightData()->fightType, 7);
    EXPECT_EQ(game->getReplayID(), 12u);
    EXPECT_EQ(game->getReplayType(), 6);
    // The fight takes "own" as its attack name and "att" as its defence name, both from report 12.
    EXPECT_EQ(game->getAttackName(), "own");
    EXPECT_EQ(game->getDefenceName(), "att");
}

// The push gives a total and an elapsed time as the info reply does: 1000 + 90 - 30.
TEST_F(MiningDataTest, BuffPushSetsTheBuffEnd) {
    deliver(wire().push(13743).u32(90).u32(30));
    EXPECT_EQ(mining()->getBufFinishTime(), 1060);
}

// Does without the MiningDataTest setup, because the one test here writes its table before it
// makes the manager.
class MiningTableTest : public DungeonTest {};

TEST_F(MiningTableTest, RowsByTheCursorRule_LaterDuplicateWins_OutOfOrderKeepsDefaults) {
    // The reader tries id, name, icon, star and cost in turn against the attribute at its cursor
    // and moves on when the name matches. For "odd" the cursor stands on name, so id stays -1;
    // name then matches, and the cursor stops at id, so star 4 is not reached.
    writeTable("xml/mine_data/mine.xml",
               "<root><mine id=\"2\" name=\"iron\" icon=\"i.png\" star=\"3\" cost=\"40\"/>"
               "<other id=\"9\"/><mine/>"
               "<mine name=\"odd\" id=\"5\" star=\"4\"/>"
               "<mine id=\"2\" name=\"gold\" star=\"5\"/>"
               "<mine id=\"1\" name=\"copper\" cost=\"7\"/></root>");
    QZ_MiningDataManager::destroyInstance();
    QZ_MiningDataManager* m = QZ_MiningDataManager::getInstance();
    const auto& rows = m->GetMineTempleteMap();
    // The rows are -1, 1 and 2. The element with another name is skipped, and the empty mine is
    // logged as an error without adding a row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.begin()->first, -1);
    QZ_MineTemplete* odd = m->GetMineTemplete(-1);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getName(), "odd");  // "id" after "name" is out of order
    EXPECT_EQ(odd->getStar(), 1);
    EXPECT_EQ(odd->getCost(), 0);
    QZ_MineTemplete* two = m->GetMineTemplete(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getName(), "gold");
    EXPECT_EQ(two->getStar(), 5);
    // The later row replaces the whole entry: its missing cost is the default 0, not the 40 of the
    // first.
    EXPECT_EQ(two->getCost(), 0);
    EXPECT_EQ(m->GetMineTemplete(1)->getStar(), 1);
    EXPECT_EQ(m->GetMineTemplete(1)->getCost(), 7);  // missing "icon" and "star" do not stop "cost"
    EXPECT_EQ(m->GetMineTemplete(9), nullptr);
    EXPECT_TRUE(m_log.contains("Error: task empty mine in templete."));
}

}  // namespace
}  // namespace dungeontest
