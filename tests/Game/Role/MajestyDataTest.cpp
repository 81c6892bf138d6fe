// The lord's talents: tables, the role's talent state, the talent code and the four replies.
#include "Game/General/GeneralFixture.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Role/QZ_MajestyData.h"

namespace {

// The data object is a singleton that loads its tables when first created. A test therefore writes
// its files before its first call of majesty(), because a table written later would not be read.
class MajestyTest : public generaltest::GeneralTest {
protected:
    void SetUp() override {
        GeneralTest::SetUp();
        const char texts[] = "60000045=T45\n60000046=T46\n60000047=T47\n60000048=T48\n60000049=T49\n";
        // The size is reduced by one to leave out the terminating zero of the array, which is not
        // part of the text.
        QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(texts, sizeof texts - 1);
        res.write("xml/activate_cost.xml",
                  "<r><position costnumber=\"5\" costid=\"21101\"/><position/><other costid=\"1\"/></r>");
        res.write("xml/pic_level.xml", "<r><pic icon=\"h1.png\" level=\"0\" id=\"1\"/><pic id=\"2\" icon=\"h2\"/></r>");
    }
    void TearDown() override {
        // Without this the next test would get the same object with the old tables and levels. It
        // goes before the base teardown, while the fixture's services still stand.
        QZ_MajestyData::destroyInstance();
        GeneralTest::TearDown();
    }
    // Five pages 101 ... 105 (page 103 listed twice as a later page: first match wins).
    void writePages(int pages = 5) {
        // The ids run from 101 upwards, and position p takes the p-th page, so position 2 is
        // talent 103. The last node has no attributes, to show that such a row is logged and does
        // not stop the load.
        std::string xml = "<r>";
        for (int i = 0; i < pages; ++i) {
            int id = 101 + i;
            xml += "<node pageid=\"" + std::to_string(id) + "\" pagename=\"P" + std::to_string(id) + "\">"
                   "<level level=\"1\"><upgrade upgradeneed1=\"21100\" upgradenumber1=\"100\"/></level></node>";
        }
        res.write("xml/general_backup.xml", xml + "<node/></r>");
    }
    QZ_MajestyData* majesty() { return QZ_MajestyData::getInstance(); }
    // The position must be 0 to 4. For 5 the lookup returns null, and this helper does not check
    // for it.
    int level(int pos) { return majesty()->getRoleTalentInfo()->getTalentInfoByPosition(pos)->getLevel(); }
    // A running main scene, whose header counts the talent marker's refreshes.
    QZ_LayerRoleInfoHeader* runMain() {
        engine::Scene* scene = runNewScene();
        QZ_SceneMain* main = QZ_SceneMain::create(scene);
        // The tag lets the data object find the main scene when it refreshes the header's marker.
        scene->addChild(main, 0, QZ_SceneMain::kTag);
        // The header fills itself once while it is built, so the count at this point is the base
        // that refreshes() subtracts.
        m_refreshesAtStart = main->getLayerRoleInfoHeader()->getTalentRefreshCount();
        return main->getLayerRoleInfoHeader();
    }
    // The header's talent-mark refreshes since runMain (its own initial fill not counted).
    int refreshes(QZ_LayerRoleInfoHeader* header) const { return header->getTalentRefreshCount() - m_refreshesAtStart; }
    int m_refreshesAtStart = 0;
    void deliver(const testsupport::WireFrame& frame) {
        // The frame is only queued by push(); the step after it lets the handlers run, so the
        // results can be checked as soon as this returns.
        frame.push();
        step();
    }
};

// The elements of a level are sought one after another, each search starting behind the last hit.
// Because position3 stands before position2 in this table, it has been passed by the time it is
// wanted, and its value stays 0.
TEST_F(MajestyTest, LevelRowsReadUpgradeThenEachBonusElementInTurn) {
    res.write("xml/general_backup.xml",
              "<r><node pagename=\"War\" pageid=\"7\">"
              "<level level=\"1\"><upgrade upgradeneed1=\"21100\" upgradenumber1=\"100\" upgradeneed2=\"30001\" "
              "upgradenumber2=\"2\" upgradeneed3=\"30002\" upgradenumber3=\"3\"/>"
              "<positionall type1=\"atk\" value1=\"0.05\" type2=\"hp\" value2=\"0\" description=\"more\"/>"
              "<position1 type1=\"a\" value1=\"10\" type2=\"b\" value2=\"20\"/>"
              "<position3 type1=\"c\" value1=\"30\"/><position2 type1=\"late\" value1=\"99\"/>"
              "<position6 value2=\"60\"/></level>"
              "<level level=\"2\"><positionall/></level></node></r>");
    OnePageTemplete* page = majesty()->getPageTempleteById(7);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTalentName(), "War");
    ASSERT_EQ(page->getLevelArray()->count(), 1u);  // level 2 has no upgrade element
    OneLevelAllInfo* row = majesty()->getLevelInfoByIdAndLevel(7, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCostId2(), 30001);
    EXPECT_EQ(row->getCostNum3(), 3);
    EXPECT_EQ(row->getPositionAllType1(), "atk");
    EXPECT_EQ(row->getPositionAllNum1(), "0.05");
    EXPECT_EQ(row->getPositionAllNum2(), "0");
    EXPECT_EQ(row->getNextLevel(), "more");
    EXPECT_EQ(row->getFirstType1(), "a");
    EXPECT_EQ(row->getFirstNum2(), 20);
    EXPECT_EQ(row->getSecondType1(), "late");  // each sought after the one before it:
    EXPECT_EQ(row->getThirdNum1(), 0);         // position3 stands before position2
    EXPECT_EQ(row->getSixthNum2(), 60);
    // A level without an upgrade element is not stored, so asking for it gives null and a log
    // line.
    EXPECT_EQ(majesty()->getLevelInfoByIdAndLevel(7, 2), nullptr);
    EXPECT_TRUE(log.contains("can't find levelInfo"));
}

TEST_F(MajestyTest, CostAndPictureTablesKeepRowsWithoutAttributes) {
    writePages();
    // Both position elements count, also the one without attributes; the element named other does
    // not.
    ASSERT_EQ(majesty()->getCostArray()->count(), 2u);
    auto* cost = static_cast<newTalentOpenTemplete*>(majesty()->getCostArray()->objectAtIndex(0));
    EXPECT_EQ(cost->getcostId(), 21101);
    EXPECT_EQ(cost->getCostNum(), 5);
    EXPECT_TRUE(log.contains("Error:empty libox in templete."));
    EXPECT_TRUE(log.contains("Error:empty reward in level templete."));
    EXPECT_EQ(majesty()->getPicById(2), "h2");
    // An unknown picture id gives an empty string and a log line.
    EXPECT_EQ(majesty()->getPicById(0), "");
    EXPECT_TRUE(log.contains("can not find this pic"));
}

// A code is the talent id times 100 plus the level. 10207 is talent 102 at level 7 and lands on
// position 1. Code 1 is talent 0 at level 1; positions without a page also have id 0, yet they
// must not take that level.
TEST_F(MajestyTest, PositionsTakeThePagesIdsAndFewerPagesLeaveTheRestWithout) {
    writePages(3);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(majesty()->getTalentIdByPos(p), 101 + p);
    EXPECT_EQ(majesty()->getRoleTalentInfo()->getTalentInfoByPosition(3)->getTalentId(), 0);
    EXPECT_EQ(majesty()->getTalentIdByPos(4), 0);
    EXPECT_EQ(majesty()->getRoleTalentInfo()->getTalentInfoByPosition(5), nullptr);
    deliver(wire->reply(15402).u32(0).u16(2).u32(1).u32(10207));  // talent 0 names no position
    EXPECT_EQ(level(3), 0);
    EXPECT_EQ(level(1), 7);
}

// No talent table was written, so creating the object logs the failure and leaves an empty page
// list. Position lookups then answer -1, which callers have to tell apart from position 0.
TEST_F(MajestyTest, MissingTalentTableIsLogged) {
    majesty();
    EXPECT_TRUE(log.contains("initTalentTemplate failed."));
    EXPECT_EQ(majesty()->getPageArray()->count(), 0u);
    EXPECT_EQ(majesty()->getTalentPosById(101), -1);
    EXPECT_TRUE(log.contains("can not find position"));
}

TEST_F(MajestyTest, InfoWithChosenZeroKeepsTheChoiceAndAppliesTheLevels) {
    writePages();
    QZ_LayerRoleInfoHeader* header = runMain();
    majesty()->setCurrentChooseId(102);
    majesty()->setCurrentChooseLv(4);
    // The reply holds the chosen code, a count and that many talent codes. A chosen code of 0
    // leaves the earlier choice alone, while 10103 sets position 0 to level 3 and 10509 sets
    // position 4 to level 9.
    deliver(wire->reply(15402).u32(0).u16(2).u32(10103).u32(10509));
    EXPECT_EQ(majesty()->getCurrentChooseId(), 102);
    EXPECT_EQ(majesty()->getCurrentChooseLv(), 4);
    EXPECT_EQ(level(0), 3);
    EXPECT_EQ(level(4), 9);
    EXPECT_EQ(majesty()->getNowTalentMaxLv(), 9);
    EXPECT_TRUE(majesty()->getIsInfoRequest());
    EXPECT_EQ(refreshes(header), 1);
    // Now the choice is given and the list is empty: 10402 chooses talent 104 at level 2, and the
    // levels already stored are not reset.
    deliver(wire->reply(15402).u32(10402).u16(0));
    EXPECT_EQ(majesty()->getCurrentChooseId(), 104);
    EXPECT_EQ(majesty()->getCurrentChooseLv(), 2);
    EXPECT_EQ(level(0), 3);
}

TEST_F(MajestyTest, InfoWithNothingOnlyRefreshesTheMarker) {
    writePages();
    QZ_LayerRoleInfoHeader* header = runMain();
    // The call creates the data object, which has to exist before the reply comes in order to
    // receive it.
    majesty();
    deliver(wire->reply(15402).u32(0).u16(0));
    for (int p = 0; p < 5; ++p) EXPECT_EQ(level(p), 0);
    EXPECT_EQ(majesty()->getCurrentChooseId(), 0);
    EXPECT_EQ(refreshes(header), 1);
    EXPECT_TRUE(majesty()->getIsInfoRequest());
}

// 10305 splits into talent 103 and level 5, and 103 stands on position 2. The reply also updates
// the chosen level but leaves the chosen id at 101.
TEST_F(MajestyTest, UpgradeCode10305SetsLevelFiveAndTheChosenLevel) {
    writePages();
    majesty()->setCurrentChooseId(101);
    deliver(wire->reply(15406).u32(10305));
    EXPECT_EQ(level(2), 5);
    EXPECT_EQ(majesty()->getCurrentChooseLv(), 5);
    EXPECT_EQ(majesty()->getCurrentChooseId(), 101);
    EXPECT_EQ(majesty()->getTalentCurrentLvById(103), 5);
    // The values 1 to 3 are failures and not codes. Each shows its own text after the messages are
    // cleared, and the level stays at 5.
    for (uint32_t failure : {1u, 2u, 3u}) deliver(wire->reply(15406).u32(failure));
    EXPECT_EQ(level(2), 5);
    EXPECT_EQ(messages(), "removeALLMessage\nremoveALLMessage\ntoast(T45)\nremoveALLMessage\ntoast(T47)\n"
                          "removeALLMessage\ntoast(T48)");
}

// In this reply 1 is not a failure: it is split like any code into talent 0 and level 1, matches
// no page and changes nothing. 3 is a failure and shows a text.
TEST_F(MajestyTest, ActivatedOneIsACodeOfTalentZero) {
    writePages();
    majesty();
    deliver(wire->reply(15404).u32(1));
    for (int p = 0; p < 5; ++p) EXPECT_EQ(level(p), 0);
    deliver(wire->reply(15404).u32(10401));
    EXPECT_EQ(level(3), 1);
    deliver(wire->reply(15404).u32(3));
    EXPECT_TRUE(messages().find("toast(T46)") != std::string::npos);
}

// The reply sets the chosen id and level together, as 10506 gives 105 and 6. A failure keeps that
// choice, yet the marker is refreshed for both replies, which makes two.
TEST_F(MajestyTest, ChangeChoosesTheTalentAndAFailureStillRefreshesTheMarker) {
    writePages();
    QZ_LayerRoleInfoHeader* header = runMain();
    majesty();
    deliver(wire->reply(15408).u32(10506));
    EXPECT_EQ(majesty()->getCurrentChooseId(), 105);
    EXPECT_EQ(majesty()->getCurrentChooseLv(), 6);
    deliver(wire->reply(15408).u32(1));
    EXPECT_EQ(majesty()->getCurrentChooseId(), 105);
    EXPECT_TRUE(messages().find("toast(T49)") != std::string::npos);
    EXPECT_EQ(refreshes(header), 2);
}

TEST_F(MajestyTest, SameTalentOnTwoPositionsTakesTheLevelOnBoth) {
    res.write("xml/general_backup.xml",
              "<r><node pageid=\"101\"/><node pageid=\"101\"/><node pageid=\"102\"/></r>");
    // The comma operator evaluates majesty() first, so the object exists before the reply is built
    // and delivered. 10108 is talent 101 at level 8, and every position with that id takes it.
    deliver((majesty(), wire->reply(15402).u32(0).u16(1).u32(10108)));
    EXPECT_EQ(level(0), 8);
    EXPECT_EQ(level(1), 8);
    EXPECT_EQ(majesty()->getRoleTalentInfo()->getTalentLevelById(102), 0);
    // The two lookups answer differently for an unknown id: this one gives -1, the one on the
    // talent info gives 0, the same as for a known talent without a level.
    EXPECT_EQ(majesty()->getTalentCurrentLvById(999), -1);
    EXPECT_EQ(majesty()->getRoleTalentInfo()->getTalentLevelById(999), 0);
    EXPECT_TRUE(log.contains("can't find"));
}

TEST_F(MajestyTest, RequestsShowTheWaitMaskAndCarryTheCode) {
    writePages();
    majesty()->cs_talent_info();
    majesty()->cs_talent_activated(10100);
    majesty()->cs_talent_upgrade(10203);
    majesty()->cs_talent_change(10305);
    EXPECT_TRUE(wire->lastSent(15401)->body.empty());
    EXPECT_EQ(wire->lastSent(15401)->expected, 15402);
    EXPECT_EQ(wire->lastSent(15403)->fields().u32(), 10100u);
    EXPECT_EQ(wire->lastSent(15405)->fields().u32(), 10203u);
    // 10305 is 0x2841, sent as four bytes with the highest first.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(15407)->body), "00 00 28 41");
    // Four requests leave eight message calls, the last of them the wait mask, so a new request
    // that shows no mask would change this count's pattern.
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->calls().size(), 8u);
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->calls().back(), "wait(5)");
    EXPECT_TRUE(log.contains("Send proto:15407"));
}

}  // namespace
