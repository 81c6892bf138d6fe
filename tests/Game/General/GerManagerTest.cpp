// The generals' manager: formulas, display names, the display order and its messages.
#include "GeneralFixture.h"
#include "Game/Team/LieutenantData.h"
#include "support/ActivityData.h"

namespace generaltest {
namespace {

// Types 1, 2 and 3 are a 5-star, a 4-star and a 1-star general. Type 3 has no attack or HP of its
// own. Types such as 77 and 99 are left out on purpose, so tests can use them for a general
// without a template.
class GerManagerTest : public GeneralTest {
protected:
    void SetUp() override {
        GeneralTest::SetUp();
        writeGenerals(
            "<general gertypeid=\"1\" gername=\"Guan Yu\" gestar=\"5\" gerAttack=\"1000\" gerHpMax=\"2000\"/>"
            "<general gertypeid=\"2\" gername=\"Zhang Fei\" gestar=\"4\" gerAttack=\"800\" gerHpMax=\"1500\"/>"
            "<general gertypeid=\"3\" gername=\"Soldier\" gestar=\"1\"/>");
        // Only levels 1 to 3 have an entry. The level lookup depends on the gap above them, so
        // adding a row here changes the result for 600 experience.
        res.write("xml/general_exp.xml",
                  "<r><level value=\"1\" exp=\"100\"/><level value=\"2\" exp=\"300\"/><level value=\"3\" exp=\"600\"/></r>");
    }
};

// At rank 0 each level above 1 adds a tenth of the base: level 2 gives 1100. Level 11 makes that
// factor 2.0, and rank 10 doubles it again, so 1000 becomes 4000 and 2000 HP becomes 8000.
TEST_F(GerManagerTest, AttackAndHPFollowTheSinglePrecisionFormula) {
    EXPECT_EQ(QZ_GerManager::calGerAttack(1000, 1, 0), 1000);
    EXPECT_EQ(QZ_GerManager::calGerAttack(1000, 11, 10), 4000);
    EXPECT_EQ(QZ_GerManager::calGerAttack(1000, 2, 0), 1100);
    EXPECT_EQ(QZ_GerManager::calGerHP(2000, 11, 10), 8000);
    EXPECT_EQ(QZ_GerManager::calGerAttack(1000, 0, 0), 900);                // level 0: factor 0.9
    EXPECT_EQ(QZ_GerManager::calGerAttack(2000000000, 250, 65535), INT32_MAX);  // clamped, not undefined
    // A negative base passes through unchanged at factor 1; the result is not raised to 0.
    EXPECT_EQ(QZ_GerManager::calGerHP(-5, 1, 0), -5);
}

// The level is the first entry the experience is still below: 99 < 100 gives 1, 100 fails that and
// is < 300, giving 2, and 599 < 600 gives 3. At 600 no entry is larger, so the result falls
// through to the cap.
TEST_F(GerManagerTest, LevelFromExperienceIsStrictAndCappedAt250) {
    QZ_GerManager* m = gers();
    EXPECT_EQ(m->calLevelByExp(0), 1);
    EXPECT_EQ(m->calLevelByExp(99), 1);
    EXPECT_EQ(m->calLevelByExp(100), 2);  // equal to entry 1 gives level 2
    EXPECT_EQ(m->calLevelByExp(599), 3);
    // This has to come before the 600 lookup, which writes the very message that must be absent
    // here.
    EXPECT_FALSE(log.contains("Invalid exp"));
    EXPECT_EQ(m->calLevelByExp(600), 250);  // entries 4 ... 250 are 0
    EXPECT_TRUE(log.contains("Invalid exp:600"));
    // Levels outside the table, on either side, read as 0 experience instead of failing.
    EXPECT_EQ(m->getExpByLevel(-1), 0u);
    EXPECT_EQ(m->getExpByLevel(3), 600u);
    EXPECT_EQ(m->getExpByLevel(251), 0u);
}

// Half of the general's experience plus an amount for its star, with the fraction dropped only
// from the sum. For the 1-star general, 1.5 + 10 = 11.5 gives 11.
TEST_F(GerManagerTest, FeedingValueByStarInDouble) {
    GerData* g = addGer(10, 1);
    g->setGerExp(1001);
    EXPECT_EQ(gers()->calEatExpByUID(10), 700);  // 500.5 + 200, truncated
    addGer(11, 3)->setGerExp(3);
    EXPECT_EQ(gers()->calEatExpByUID(11), 11);
    // A general without a template and a UID that is not in the list both give 0.
    addGer(12, 99);
    EXPECT_EQ(gers()->calEatExpByUID(12), 0);
    EXPECT_EQ(gers()->calEatExpByUID(13), 0);
}

// Each ten ranks start a new title and the suffix counts within the ten: 25 shows +5, while 30
// shows no suffix. The form with a buffer looks up an owned general by UID; the form with type and
// rank needs no general and returns a new array.
TEST_F(GerManagerTest, DisplayNamesByRankAndTemplate) {
    char buf[QZ_GerManager::kNameBytes + 1];
    addGer(50, 1, 25);
    EXPECT_STREQ(gers()->getGerRealName(buf, 50ULL), "[saint]Guan Yu+5");
    EXPECT_STREQ(gers()->getGerRealNameNoSpace(buf, 50ULL), "[saint]Guan Yu+5");
    addGer(51, 2, 30);
    EXPECT_STREQ(gers()->getGerRealName(buf, 51ULL), "[god]Zhang Fei");
    addGer(52, 2, 7);
    EXPECT_STREQ(gers()->getGerRealName(buf, 52ULL), "Zhang Fei+7");
    // A name that cannot be found is one space, not an empty string. That holds for an unknown UID
    // and for a general whose type has no template.
    EXPECT_STREQ(gers()->getGerRealName(buf, 99ULL), " ");
    addGer(53, 77);
    EXPECT_STREQ(gers()->getGerRealName(buf, 53ULL), " ");

    struct Case {
        uint16_t type, rank;
        const char* name;
    } cases[] = {{1, 20, "<Guan Yu saint>"}, {1, 35, "<Guan Yu god>+5"}, {2, 12, "<Zhang Fei elite>+2"},
                 {3, 0, "Soldier"},          {3, 9, "Soldier+9"},        {77, 5, " "}};
    for (const Case& c : cases) {
        char* name = gers()->getGerRealName(c.type, c.rank);
        EXPECT_STREQ(name, c.name) << c.type << "/" << c.rank;
        // The caller owns this array and must free it with delete[], the " " result for type 77
        // included.
        delete[] name;
    }
    EXPECT_STREQ(gers()->getGerRealNameWithType(buf, 2), "Zhang Fei");
    EXPECT_STREQ(gers()->getGerRealNameWithType(buf, 77), " ");
}

// The limit counts bytes, not characters, and a character that does not fit whole is dropped
// whole.
TEST_F(GerManagerTest, NamesStayWithin63BytesOnACharacterBoundary) {
    std::string longName;
    for (int i = 0; i < 30; ++i) longName += "\xE5\x85\xB3";  // 90 bytes of three-byte characters
    writeGenerals("<general gertypeid=\"4\" gername=\"" + longName + "\"/>");
    char buf[QZ_GerManager::kNameBytes + 1];
    addGer(1, 4, 3);
    gers()->getGerRealName(buf, 1ULL);
    // 63 bytes hold exactly 21 of the three-byte characters. The name alone fills the buffer, so
    // the +3 of the rank is lost.
    EXPECT_EQ(std::strlen(buf), 63u);
    EXPECT_EQ(std::string(buf), longName.substr(0, 63));
    std::string exact(63, 'a');
    EXPECT_STREQ(general_text::copyName(buf, exact + "\xE5\x85\xB3"), exact.c_str());
    // After 62 letters one byte is free, too little for the three-byte character, so the result
    // stops at 62 and not at 63.
    EXPECT_STREQ(general_text::copyName(buf, std::string(62, 'a') + "\xE5\x85\xB3"), std::string(62, 'a').c_str());
}

// The title text expects two integers where a name is to be filled in. The mismatch is logged and
// the text is shown as it stands, so a bad text entry never reaches the formatter with wrong
// arguments.
TEST_F(GerManagerTest, TitleFormatThatDoesNotFitShowsTheRawText) {
    // 14 is the length of the line with its newline and without the terminating zero; it must
    // follow any change of the text.
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes("10000335=%d%d\n", 14);
    char* name = gers()->getGerRealName(1, 20);
    EXPECT_STREQ(name, "%d%d");
    delete[] name;
    EXPECT_TRUE(log.contains("format does not match"));
}

// The five rules of the display order, each one table row: two generals in list order, the
// order after the sort.
struct SortCase {
    // Printed when a row fails, to tell which rule broke.
    const char* rule;
    uint16_t typeA, rankA, levelA;
    uint16_t typeB, rankB, levelB;
    // Both flags concern the second general only, so a row can test whether it overtakes a first
    // one that is otherwise stronger.
    bool teamB, busyB;
    // UIDs after the sort: "2 1" means the two changed places, "1 2" that they stayed.
    const char* order;
};

class GerSortRules : public GerManagerTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GerSortRules, LaterGeneralGoesFirstOnlyWhenItsRuleSaysSo) {
    const SortCase& c = GetParam();
    addGer(1, c.typeA, c.rankA, c.levelA);
    GerData* b = addGer(2, c.typeB, c.rankB, c.levelB);
    if (c.teamB) QZ_TeamData::getInstance()->m_pTeamPos[0].setGer(b);
    // The inner list names UID 2, which makes the second general the busy one.
    if (c.busyB) testsupport::giveWantedMissions({{1, 100, 60, {2}}});
    gers()->sortGerDataArray();
    EXPECT_EQ(order(), c.order) << c.rule;
}

// The key is rank + 10 x star. In the first two rows 59 stands against 10, yet the line-up or the
// mission wins. Then 9 + 40 = 49 loses to 50, and 10 + 40 ties with 50, so level and then type
// decide. Without a template only the rank counts: 17 beats 16, but 9 loses to 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, GerSortRules,
    ::testing::Values(SortCase{"line-up first", 1, 9, 99, 3, 0, 1, true, false, "2 1"},
                      SortCase{"mission busy first", 1, 9, 99, 3, 0, 1, false, true, "2 1"},
                      SortCase{"rank + 10 x star: 5-star rank 0 beats 4-star rank 9", 2, 9, 1, 1, 0, 1, false, false, "2 1"},
                      SortCase{"equal key: higher level", 1, 0, 5, 1, 0, 6, false, false, "2 1"},
                      SortCase{"equal level: smaller type", 2, 10, 5, 1, 0, 5, false, false, "2 1"},
                      SortCase{"all equal: places kept", 1, 0, 5, 1, 0, 5, false, false, "1 2"},
                      SortCase{"no template sorts as star 0", 77, 17, 1, 3, 6, 1, false, false, "1 2"},
                      SortCase{"no template loses to star 1 at rank 0", 77, 9, 1, 3, 0, 1, false, false, "2 1"}));

// UID 9 has key 51 and would stand third, between 52 and 43; its line-up place puts it first. The
// other keys all differ, so the expected order does not depend on ties.
TEST_F(GerManagerTest, SortOfManyGeneralsGivesTheExchangeLoopsOrder) {
    for (uint64_t uid = 1; uid <= 9; ++uid) addGer(uid, static_cast<uint16_t>(1 + uid % 3), uid % 4, uid % 5);
    QZ_TeamData::getInstance()->m_pTeamPos[3].setGer(gers()->getGerDataByUID(9));
    gers()->sortGerDataArray();
    EXPECT_EQ(order(), "9 3 6 7 1 4 2 5 8");  // keys 53 52 43 41 40 12 11 10
}

// A page message holds the page total, the page number and the record count. Page 1 empties the
// list, later pages append, and the list is sorted after each accepted page. A page number above
// the total is ignored, so UID 99 survives the first message.
TEST_F(GerManagerTest, PagesOfTheGeneralListReplaceAppendAndSort) {
    gers();
    addGer(99, 1);
    {
        testsupport::WireFrame f = wire->reply(14027).u8(1).u8(2).u16(1);  // page 2 of 1
        record(f, 5, 1, 0, 1, 1, 1, 1, 1).push();
    }
    step();
    EXPECT_EQ(order(), "99");
    {
        testsupport::WireFrame f = wire->reply(14027).u8(3).u8(1).u16(2);  // page 1 of 3 empties first
        record(f, 5, 3, 0, 1, 10, 20, 0, 7);
        record(f, 6, 1, 0, 1, 10, 20, 0, 7).push();
    }
    step();
    EXPECT_EQ(order(), "6 5");
    {
        // The count promises three records, but the data ends inside the second. UID 7, read in
        // full before that, stays in the list and is sorted between the 5-star and the 1-star
        // general.
        testsupport::WireFrame f = wire->reply(14027).u8(3).u8(2).u16(3);
        record(f, 7, 2, 0, 1, 10, 20, 0, 7);
        f.u64(8).u16(1).u16(0).u16(1).u32(1).u64(1).u64(1);  // experience cut: dropped, ends the page
        f.push();
    }
    step();
    EXPECT_EQ(order(), "6 7 5");
    EXPECT_TRUE(log.contains("parse sc_ger_info error."));
}

// An HP of 0 is what triggers the calculation. UID 5 then loses even its sent attack of 7 and gets
// 4000 and 8000, the formula's values for level 11 and rank 10. UID 6 has HP 9 and keeps its 7.
TEST_F(GerManagerTest, RecordWithoutHPTakesAttackAndHPFromItsTemplate) {
    gers();
    testsupport::WireFrame f = wire->reply(14027).u8(1).u8(1).u16(2);
    record(f, 5, 1, 10, 11, 7, 0, 0, 0);
    record(f, 6, 1, 0, 1, 7, 9, 0, 0).push();
    step();
    GerData* derived = gers()->getGerDataByUID(5);
    EXPECT_EQ(derived->getGerAttack(), 4000u);
    EXPECT_EQ(derived->getGerHpMax(), 8000);
    EXPECT_EQ(gers()->getGerDataByUID(6)->getGerAttack(), 7u);
}

// An update does not sort at once but schedules one sort, which further updates share. While a
// feed waits for its reply, no such sort runs.
TEST_F(GerManagerTest, UpdatesFoldIntoOneSortAndWaitForAFeedReply) {
    addGer(3, 2, 0, 1);
    addGer(1, 3, 0, 1);
    addGer(2, 3, 0, 1);
    gers()->sortGerDataArray();
    EXPECT_EQ(order(), "3 1 2");
    // Both generals are type 3 at rank 0, so only the new levels, 40 and 30, decide between them.
    wire->reply(10405).u64(2).u16(0).u16(40).u32(1).u64(1).u64(1).u64(1).push();
    wire->reply(10405).u64(1).u16(0).u16(30).u32(1).u64(1).u64(1).u64(1).push();
    step();
    EXPECT_EQ(order(), "3 1 2");  // not yet
    frames().runFor(0.25);
    EXPECT_EQ(order(), "3 2 1");
    EXPECT_EQ(log.count("delaySortGerDataArray"), 1);

    engine::Array* food = engine::Array::create();
    food->addObject(gers()->getGerDataByUID(1));
    gers()->cs_ger_eat(3, food);
    // Level 90 would put UID 1 ahead of UID 2 at level 40. The unchanged order half a second later
    // therefore shows that the sort was held back.
    wire->reply(10405).u64(1).u16(0).u16(90).u32(1).u64(1).u64(1).u64(1).push();
    frames().runFor(0.5);
    EXPECT_EQ(log.count("delaySortGerDataArray"), 1);  // no sort during the feed
    EXPECT_EQ(order(), "3 2 1");
    // The success reply takes the eaten general out of the list, empties the feed array and ends
    // the feeding state.
    wire->reply(10423).u8(1).u64(0).push();
    step();
    EXPECT_EQ(order(), "3 2");
    EXPECT_FALSE(gers()->isEating());
    EXPECT_EQ(gers()->getEatArray()->count(), 0u);
    EXPECT_TRUE(log.contains("QZ_TaskManager::addTime type=11 amount=1"));
}

// Fields are stored as they are read, so a cut message leaves a partial update: rank 3 and level 4
// are taken, while the experience keeps its 5.
TEST_F(GerManagerTest, UpdateOfAnUnknownOrCutGeneral) {
    GerData* g = addGer(1, 1, 0, 1);
    g->setGerExp(5);
    // The general needs an attribute beforehand; otherwise the empty array checked at the end
    // would prove nothing.
    g->getGerAttributeArray()->addObject(QZ_DestinyAttribute::create(1, 2.0f));
    wire->reply(10405).u64(2).u16(1).push();
    wire->reply(10405).u64(1).u16(3).u16(4).push();  // cut after the level
    step();
    EXPECT_TRUE(log.contains("ger not exist.gerID:2u"));
    EXPECT_TRUE(log.contains("sc_ger_update error."));
    EXPECT_EQ(g->getGerQuallity(), 3);
    EXPECT_EQ(g->getGerLevel(), 4);
    EXPECT_EQ(g->getGerExp(), 5u);
    EXPECT_EQ(g->getGerAttributeArray()->count(), 0u);
}

TEST_F(GerManagerTest, ExperienceNewGeneralsDeletionsAndLetters) {
    addGer(1, 1);
    addGer(2, 2);
    // With this flag set, the 5-star newcomer stays at the end of the list, behind the 4-star UID
    // 2.
    gers()->setGerNew(true);
    {
        testsupport::WireFrame f = wire->reply(10406);
        record(f, 3, 1, 0, 9, 1, 1, 0, 0).push();
    }
    wire->reply(10421).u64(2).u64(777).push();
    wire->reply(10421).u64(1).push();  // cut: nothing set
    // Both entries belong to UID 2. The one with id 10003 gives letter level 3, and the later one
    // with id 10007 does not replace it.
    wire->reply(14502)
        .u16(2)
        .u32(10003).u64(2).u16(1).u16(9).u16(9).raw(std::vector<uint8_t>(36, 0))
        .u32(10007).u64(2).u16(0).raw(std::vector<uint8_t>(36, 0))
        .push();
    step();
    EXPECT_EQ(order(), "1 2 3");  // gerNew: no sort
    EXPECT_EQ(gers()->getGerDataByUID(2)->getGerExp(), 777u);
    EXPECT_EQ(gers()->getGerDataByUID(1)->getGerExp(), 0u);
    EXPECT_EQ(gers()->getGerDataByUID(2)->getGerLetterLevel(), 3);  // first entry of a uid kept
    // A UID that is not in the list is only logged; UID 1 from the same message is still removed.
    wire->reply(10430).u16(3).u64(1).u64(9).push();
    step();
    EXPECT_EQ(order(), "2 3");
    EXPECT_TRUE(log.contains("error:removeGerByUID UID:9 ger not exist."));
}

// The marks on the generals are the only record of a sale: the request collects them, and the
// reply acts on whatever is marked when it arrives. Any code other than 1 tested here keeps the
// generals and clears the marks.
TEST_F(GerManagerTest, SaleRemovesMarkedGeneralsOrClearsTheMarks) {
    addGer(1, 1)->setReadyForSold(true);
    addGer(2, 2);
    addGer(3, 3)->setReadyForSold(true);
    gers()->cs_ger_sell();
    testsupport::WireFields f = wire->lastSent(10414)->fields();
    EXPECT_EQ(f.u16(), 2);
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u64(), 3u);
    EXPECT_EQ(f.remaining(), 0u);
    wire->reply(10415).u8(4).push();
    step();
    EXPECT_EQ(order(), "1 2 3");
    EXPECT_FALSE(gers()->getGerDataByUID(1)->getReadyForSold());
    EXPECT_TRUE(log.contains("SC_GER_SELL errorcode:4"));
    // No second request is sent. Marking UID 3 is enough for the success reply to remove it, and
    // UID 1 stays because the failure cleared its mark.
    gers()->getGerDataByUID(3)->setReadyForSold(true);
    wire->reply(10415).u8(1).push();
    step();
    EXPECT_EQ(order(), "1 2");
}

// After a failed feed the food general stays and the feeding state ends, so another feed can
// start.
TEST_F(GerManagerTest, FeedAndRankUpFailuresShowTheirTexts) {
    addGer(1, 1);
    addGer(2, 2);
    gers()->cs_ger_eat(1, engine::Array::createWithObjects(gers()->getGerDataByUID(2)));
    wire->reply(10423).u8(2).u64(0).push();
    wire->reply(10425).u8(7).push();
    step();
    EXPECT_EQ(order(), "1 2");
    EXPECT_FALSE(gers()->isEating());
    // The whole string is compared, so an extra message or a changed order fails as well.
    EXPECT_EQ(messages(), "removeALLMessage\nremoveALLMessage\nconfirm(FeedFail|NoFood|OK)\n"
                          "removeALLMessage\nconfirm(Fail||OK)");
    EXPECT_TRUE(log.contains("升品失败,errcode:7"));
    gers()->getGerDataByUID(1)->getGerAttributeArray()->addObject(QZ_DestinyAttribute::create(1, 1));
    // The reply names the target and then the cost general. The cost general leaves the list and
    // the target's attributes are emptied.
    wire->reply(10425).u8(1).u64(1).u64(2).push();
    step();
    EXPECT_EQ(order(), "1");
    EXPECT_EQ(gers()->getGerDataByUID(1)->getGerAttributeArray()->count(), 0u);
    EXPECT_TRUE(log.contains("升品成功"));
}

// Each reply replaces all that is stored for its role. Role 77 sends type 1 twice, with statuses
// {1, 0} and then {5}, and the first entry stays.
TEST_F(GerManagerTest, OtherPlayersGeneralsReplaceTheirRolesEntry) {
    QZ_GerManager* m = gers();
    wire->reply(10480).u32(77).u16(2).u16(1).u16(2).u16(1).u16(0).u16(1).u16(1).u16(5).push();
    step();
    EXPECT_TRUE(m->isOtherRoleGerUniqueSkillActive(77, 1));
    EXPECT_FALSE(m->isOtherRoleGerUniqueSkillActive(77, 2));  // kept the first entry of type 1
    EXPECT_EQ(m->getOtherRoleGerStatus(77, 1)->statuses, (std::vector<uint16_t>{1, 0}));
    // A count of 0 leaves the role known but without generals, so the log names the missing type.
    // For role 5, which never came, it names the role.
    wire->reply(10480).u32(77).u16(0).push();
    step();
    EXPECT_EQ(m->getOtherRoleGerStatus(77, 1), nullptr);
    EXPECT_TRUE(log.contains("getOtherRoleGerStatus NULL for gerType=1"));
    EXPECT_EQ(m->getOtherRoleGerStatus(5, 1), nullptr);
    EXPECT_TRUE(log.contains("getOtherRoleGerStatus NULL for roleId=5"));
}

// A row without equipment, type 2, counts as active because nothing is missing; a type with no row
// at all does not.
TEST_F(GerManagerTest, UniqueSkillNeedsEveryGodItemEquippedOrHeld) {
    res.write("xml/general_uniqueskill.xml", "<r><ger type=\"1\" equip1=\"300\" equip2=\"301\"/><ger type=\"2\"/></r>");
    EXPECT_FALSE(gers()->isGerUniqueSkillActive(1));
    EXPECT_TRUE(gers()->isGerUniqueSkillActive(2));
    EXPECT_FALSE(gers()->isGerUniqueSkillActive(3));
    for (uint16_t id : {300, 301}) {
        ItemData* item = new ItemData();
        item->setItemID(id);  // an equipped piece counts 0 in number
        ItemManager::getInstance()->getItemDataArray()->addObject(item);
        // The array holds its own reference, so the one from new is given up here.
        item->release();
    }
    EXPECT_TRUE(gers()->isGerUniqueSkillActive(1));
}

// The line-up power achievement compares the line-up total after the new power is stored.
TEST_F(GerManagerTest, FightPowerCountsTheLineUpTotalIncludingTheNewPower) {
    // The manager is dropped first so that the next one starts from the table written below.
    QZ_AchievementManager::destroyInstance();
    testsupport::writeAchievementTable({{5, 116, 1000000, ""}});
    testsupport::giveAchievements({{5, 100}});
    auto* record = static_cast<QZ_AchievementData*>(QZ_AchievementManager::getInstance()->getAchievementArray()->objectAtIndex(0));
    GerData* g = addGer(1, 1);
    QZ_TeamData::getInstance()->m_pTeamPos[0].setGer(g);
    g->setGerFightPower(300);
    // Were the total taken before the new power is stored, this first call would still count 0 and
    // not 300. The record keeps the highest total, so a later drop to 200 leaves 450.
    EXPECT_EQ(record->getAchievementCompleteTimes(), 300);
    g->setGerFightPower(450);
    EXPECT_EQ(record->getAchievementCompleteTimes(), 450);
    g->setGerFightPower(200);
    EXPECT_EQ(record->getAchievementCompleteTimes(), 450);
    EXPECT_EQ(g->getGerFightPower(), 200u);
}

TEST_F(GerManagerTest, LettersAndCountsByType) {
    res.write("xml/general.xml", "<r><general gertypeid=\"1\" gerletter1=\"4\" gerletter2=\"6\"/></r>");
    res.write("xml/ger_letter.xml", "<r><node openid=\"4\"><attr level=\"1\" limitlevel=\"30\"/></node></r>");
    res.write("xml/ger_letter2.xml", "<r><node openid=\"6\"><attr level=\"0\" name=\"Zero\"/></node></r>");
    GerData* g = addGer(1, 1);
    // At letter level 0 the first table answers with its level 1 row and the second with its level
    // 0 row. At level 5 neither has a row, and both lookups return null.
    EXPECT_EQ(gers()->getGerLetterDataByUID(1)->getLevelUpLimitLevel(), 30);
    EXPECT_EQ(gers()->getGerLetterExDataByUID(1)->getRankName(), "Zero");
    g->setGerLetterLevel(5);
    EXPECT_EQ(gers()->getGerLetterDataByUID(1), nullptr);
    EXPECT_EQ(gers()->getGerLetterExDataByUID(1), nullptr);
    addGer(2, 1, 0, 9);
    addGer(3, 1, 1, 1);
    addGer(4, 1, 0, 10);
    QZ_TeamData::getInstance()->getLieutenantData(0)->setGer(g);
    // Of four type 1 generals only one counts. UID 1 is a lieutenant, UID 3 has rank 1 and UID 4
    // has level 10, which leaves UID 2 at rank 0 and level 9.
    EXPECT_EQ(gers()->getGerNumByType(1), 1);
    EXPECT_TRUE(gers()->checkInSell(1));
}

// Golden bytes of the feed and rank-up requests.
TEST_F(GerManagerTest, FeedAndRankUpRequestBytes) {
    // Eight different bytes make the byte order visible: the highest byte goes first.
    addGer(0x0102030405060708ULL, 1);
    gers()->cs_ger_eat(0x11, engine::Array::createWithObjects(gers()->getGerDataArray()->objectAtIndex(0)));
    const testsupport::WireRequest* r = wire->lastSent(10422);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, 10423);
    // Eight bytes of target, two bytes of count, then eight bytes for each food general.
    EXPECT_EQ(testsupport::toHex(r->body), "00 00 00 00 00 00 00 11 00 01 01 02 03 04 05 06 07 08");
    // A cost general of 0 is still written as a full eight-byte field.
    gers()->cs_ger_up_rank(2, 0);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10424)->body), "00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00");
    gers()->cs_ger_info();
    gers()->cs_ger_letter_get_info();
    EXPECT_EQ(wire->lastSent(10401)->expected, 10402);
    EXPECT_TRUE(wire->lastSent(14501)->body.empty());
    EXPECT_TRUE(log.contains("Send proto:10401"));
}

}  // namespace
}  // namespace generaltest
