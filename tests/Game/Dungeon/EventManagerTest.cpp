// The event manager: its records in order, the tables, the report file and the on-line push.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/QZ_Aescypt.h"
#include "DungeonFixture.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Dungeon/QZ_CBDungeonData.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/FileUtils.h"
#include "engine/String.h"

namespace dungeontest {
namespace {

// Works on the first boss's saved report: it fills one in memory, saves it, and reads back the
// enciphered .xb twin or the plain .xml beside it.
class EventManagerTest : public DungeonTest {
protected:
    std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }
    std::string reportFile(int event, const char* ext) const {
        // With server id 7, event 1 and .xb the name ends in 7servereventrank1.xb; the leading 7
        // is the server set in DungeonTest::SetUp.
        return writable() + "7servereventrank" + std::to_string(event) + ext;
    }
    static bool exists(const std::string& path) { return engine::FileUtils::exists(path); }
    // A report of the first boss with the given maximum and ranking, saved.
    void saveReport(uint64_t maxHp, std::vector<std::pair<std::string, uint64_t>> ranking,
                    std::vector<std::string> lucky = {}) {
        QZ_EventLastReport* r = boss(0)->getEventLastReport();
        // A level below zero shows whether the sign survives saving and loading.
        r->setBossLevel(-3);
        r->setInterValSec(125);
        r->setBossMaxHp(maxHp);
        for (auto& e : ranking) r->addHarm(e.first, e.second);
        for (auto& name : lucky) r->addLucky(name);
        boss(0)->setCurSaveInfoID(41);
        // This saves both bosses, so a file for the second one appears as well, with an empty
        // ranking.
        events()->saveEvent();
    }
    // The deciphered text of a twin.
    std::string twinText(const std::string& path) {
        std::string bytes;
        engine::FileUtils::getInstance()->getContents(path, bytes);
        // Deciphering happens in place and leaves the string as long as the file, so tests search
        // the text or compare two twins instead of expecting exact XML.
        QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
        return bytes;
    }
};

TEST_F(EventManagerTest, TheListHoldsTheFirstBossTheClimbAndTheSecondBossInOrder) {
    loadTexts(dungeonTexts() + "10000284=HuLao\n10000285=HuaRong\n10000286=NanMan\n");
    engine::Array* list = events()->getEvenlist();
    ASSERT_EQ(list->count(), 3u);
    auto* first = dynamic_cast<QZ_EventData*>(list->objectAtIndex(0));
    auto* climb = dynamic_cast<QZ_EventData2*>(list->objectAtIndex(1));
    auto* second = dynamic_cast<QZ_EventData*>(list->objectAtIndex(2));
    ASSERT_TRUE(first && climb && second);
    EXPECT_EQ(first->getEventID(), 1);
    EXPECT_EQ(second->getEventID(), 2);
    EXPECT_EQ(first->getEventName(), "HuLao");
    EXPECT_EQ(climb->getEventName(), "HuaRong");
    EXPECT_EQ(second->getEventName(), "NanMan");
    EXPECT_EQ(events()->getSpareIndex(1), 0);
    // The buff follows the flag directly: 100 while offline play is on, 0 once it is off, with no
    // reply from the server in between.
    first->setIsOfflinePlay(true);
    EXPECT_EQ(first->getBuffNumYuanJun(), 100);
    first->setIsOfflinePlay(false);
    EXPECT_EQ(first->getBuffNumYuanJun(), 0);
}

TEST_F(EventManagerTest, SaveEventWritesTwoTwinsAndNoPlainFile_AHugeMaximumSurvivesTheRoundTrip) {
    // 5000000000 does not fit in 32 bits: cut to that width it would come back as 705032704. The
    // top harm of 6000000000 checks the same for the ranking.
    saveReport(5000000000ULL, {{"cao", 6000000000ULL}, {"liu", 7}}, {"sun", "zhou"});
    EXPECT_TRUE(exists(reportFile(1, ".xb")));
    EXPECT_TRUE(exists(reportFile(2, ".xb")));
    EXPECT_FALSE(exists(reportFile(1, ".xml")));
    EXPECT_FALSE(exists(reportFile(2, ".xml")));
    EXPECT_FALSE(exists(reportFile(1, ".xb.tmp")));
    EXPECT_NE(twinText(reportFile(1, ".xb")).find("bossmaxhp=\"5000000000\""), std::string::npos);

    // Without this the checks below would read the values still in memory; the next boss call
    // builds a manager that loads them from the twin.
    QZ_EventManager::destroyInstance();
    QZ_EventData* loaded = boss(0);
    QZ_EventLastReport* r = loaded->getEventLastReport();
    EXPECT_EQ(loaded->getCurSaveInfoID(), 41);
    EXPECT_EQ(r->getBossLevel(), -3);
    EXPECT_EQ(r->getInterValSec(), 125);
    EXPECT_EQ(r->getBossMaxHp(), 5000000000ULL);
    ASSERT_EQ(r->getHuaInfoList()->count(), 2u);
    auto* top = static_cast<QZ_EventHarm*>(r->getHuaInfoList()->objectAtIndex(0));
    EXPECT_EQ(top->getName(), "cao");
    EXPECT_EQ(top->getHarm(), 6000000000ULL);
    ASSERT_EQ(r->getLuckyRoleList()->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(r->getLuckyRoleList()->objectAtIndex(1))->getString(), "zhou");
    EXPECT_EQ(boss(2)->getEventLastReport()->getHuaInfoList()->count(), 0u) << "the second boss saved an empty one";
}

// A failed plain save must not replace a good report: nothing is enciphered, the old twin stays.
TEST_F(EventManagerTest, AnUnwritableFolderKeepsTheOldTwin) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders (the next test fails the save otherwise)";
    saveReport(100, {{"cao", 50}});
    std::string before = twinText(reportFile(1, ".xb"));
    ASSERT_NE(before.find("cao"), std::string::npos);
    // With the ranking emptied, a save that did go through would leave a twin without cao, and the
    // comparison with the old text would show it.
    boss(0)->getEventLastReport()->getHuaInfoList()->removeAllObjects();
    // Mode 0500 lets the owner list and enter the folder but create nothing in it.
    chmod(writable().c_str(), 0500);
    bool saved = boss(0)->saveRank();
    // Write permission comes back before the first expectation on the save, so that a failing
    // check cannot leave a locked folder behind.
    chmod(writable().c_str(), 0700);
    EXPECT_FALSE(saved);
    EXPECT_EQ(twinText(reportFile(1, ".xb")), before);
    EXPECT_FALSE(exists(reportFile(1, ".xml")));
}

// The same failure made without permissions (root ignores them): the plain name is a folder.
TEST_F(EventManagerTest, APlainSaveThatFailsEnciphersNothing) {
    saveReport(100, {{"cao", 50}});
    std::string before = twinText(reportFile(1, ".xb"));
    // A directory under the file's name makes opening it for writing fail for root as well.
    ASSERT_TRUE(engine::FileUtils::createDirectories(reportFile(1, ".xml")));
    boss(0)->getEventLastReport()->getHuaInfoList()->removeAllObjects();
    EXPECT_FALSE(boss(0)->saveRank());
    EXPECT_EQ(twinText(reportFile(1, ".xb")), before);
    EXPECT_TRUE(m_log.contains("cannot be written"));
}

TEST_F(EventManagerTest, AnotherServersFileGivesIdZeroAndNothingElse_AttributesInAnyOrder) {
    // The id stands before serverid in this element, yet it must stay 0: an id read earlier may
    // not outlive the server check.
    const char* doc =
        "<EventData cursavedinfoid=\"9\" serverid=\"8\"><report bossmaxhp=\"10\" bosslevel=\"2\">"
        "<rank harm=\"5\" username=\"a\"/></report></EventData>";
    engine::FileUtils::writeFileAtomically(reportFile(1, ".xml"), doc);
    QZ_EventManager::destroyInstance();
    EXPECT_EQ(boss(0)->getCurSaveInfoID(), 0);
    EXPECT_EQ(boss(0)->getEventLastReport()->getBossMaxHp(), 0u);

    // Our own server's file loads from plain XML, with intervalsec in front of bossmaxhp and lucky
    // in front of rank.
    const char* ours =
        "<EventData cursavedinfoid=\"9\" serverid=\"7\"><report intervalsec=\"61\" bossmaxhp=\"10\" bosslevel=\"2\">"
        "<lucky username=\"b\"/><rank harm=\"5\" username=\"a\"/></report></EventData>";
    engine::FileUtils::writeFileAtomically(reportFile(1, ".xml"), ours);
    QZ_EventManager::destroyInstance();
    QZ_EventLastReport* r = boss(0)->getEventLastReport();
    EXPECT_EQ(boss(0)->getCurSaveInfoID(), 9);
    EXPECT_EQ(r->getInterValSec(), 61);
    EXPECT_EQ(r->getBossLevel(), 2);
    ASSERT_EQ(r->getHuaInfoList()->count(), 1u);
    EXPECT_EQ(static_cast<QZ_EventHarm*>(r->getHuaInfoList()->objectAtIndex(0))->getHarm(), 5u);
    EXPECT_EQ(r->getLuckyRoleList()->count(), 1u);
}

TEST_F(EventManagerTest, OnLinePushReadsAStateOnlyForKindsOneAndTwo) {
    events()->setIsHulaoOnLine(true);
    events()->setIsNanMOnLine(true);
    // Kind 3 carries state 0 and still leaves both flags alone, so an unknown kind must not fall
    // through to either boss.
    deliver(wire().reply(12501).u8(3).u8(0));
    EXPECT_TRUE(events()->getIsHulaoOnLine());
    EXPECT_TRUE(events()->getIsNanMOnLine());
    // State 2 turns the flag of kind 1 off and does not touch kind 2.
    deliver(wire().reply(12501).u8(1).u8(2));
    EXPECT_FALSE(events()->getIsHulaoOnLine());
    EXPECT_TRUE(events()->getIsNanMOnLine());
    deliver(wire().reply(12501).u8(2));
    EXPECT_TRUE(events()->getIsNanMOnLine()) << "a push cut before its state changes nothing";
}

TEST_F(EventManagerTest, ClimbTablesKeepTheirFixedOrders) {
    // The reader walks the attributes in a fixed order and stops at a name it does not expect
    // there. Row 401 may leave names out, row 402 fails at Zed before its ID, and row 403 keeps
    // its ID but loses Number.
    writeTable("xml/huarong_dungeon.xml",
               "<root><Dungeon ID=\"401\" Number=\"1\" Name=\"F1\" dropitem=\"5\" dropitem1=\"6\" addMorale=\"9\"/>"
               "<Dungeon Zed=\"1\" ID=\"402\"/><Dungeon/>"
               "<Dungeon ID=\"403\" coin=\"3\" Number=\"2\"/></root>");
    writeTable("xml/huarong_star_reward.xml",
               "<root><star num=\"2\"><reward rank=\"1\" gold=\"G21\"/><reward gold=\"x\" rank=\"2\"/>"
               "<reward rank=\"11\" gold=\"no\"/></star><star id=\"3\" num=\"3\"><reward rank=\"1\" gold=\"no\"/></star>"
               "<star num=\"5\"><reward rank=\"1\" gold=\"no\"/></star></root>");
    QZ_EventData2* climb = events()->getClimb();
    engine::Array* list = climb->getDungeonList();
    ASSERT_EQ(list->count(), 3u) << "the row without attributes is logged and left out";
    EXPECT_TRUE(m_log.contains("Error:empty chapter in templete."));
    QZ_DungeonData* first = climb->getDungeonByID(401);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDropItem1(), 6) << "dropitem1 comes after dropitem into the same field";
    EXPECT_EQ(first->getAddMorale(), 9);
    auto* odd = static_cast<QZ_DungeonData*>(list->objectAtIndex(1));
    EXPECT_EQ(odd->getID(), 0) << "an unknown first name stops the walk";
    EXPECT_EQ(climb->getDungeonByID(403)->getNumber(), 0) << "coin out of order stops Number";
    EXPECT_EQ(climb->getDungeonByID(999), nullptr);
    // Both arguments count from 0, so (1, 0) is star 2, rank 1. Rank 2 has gold before rank and
    // star 3 has id before num, which empties them; star 5 and a negative star give an empty text
    // too.
    EXPECT_EQ(climb->getReward(1, 0), "G21");
    EXPECT_EQ(climb->getReward(1, 1), "");
    EXPECT_EQ(climb->getReward(2, 0), "");
    EXPECT_EQ(climb->getReward(4, 0), "");
    EXPECT_EQ(climb->getReward(-1, 0), "");
}

TEST_F(EventManagerTest, ChangbanRowsReadTheirLimit_AMissingTableLogs) {
    // No table has been written yet, so building the manager logs the failure; changbanTable then
    // writes one and drops this manager.
    events();
    EXPECT_TRUE(m_log.contains("init CBDungeon fail"));
    changbanTable({{301, 4}, {302, 5}});
    QZ_CBDungeonData* row = events()->getCBDDungeonByID(302);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCanUpNum(), 5);
    EXPECT_EQ(row->getDungeonLevel(), 12);
    // Attempts start full: with maxtimes 1 in the table, one is left.
    EXPECT_EQ(row->getLeftTime(), row->getMaxTimes());
    EXPECT_EQ(row->bossPosition, "000100");
    EXPECT_TRUE(m_log.contains("doungeonLevel 12"));
    EXPECT_EQ(events()->getCBDDungeonByID(303), nullptr);
}

}  // namespace
}  // namespace dungeontest
