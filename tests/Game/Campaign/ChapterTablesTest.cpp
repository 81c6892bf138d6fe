// The chapter lists and dungeon tables: ordered attributes, widths, forced set types, defaults.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"

namespace campaigntest {
namespace {

class ChapterTablesTest : public CampaignTest {
protected:
    // Hands back the sole entry, and null for a missing list, an empty one or one with several
    // rows, so the non-null check in the test also proves that exactly one row was read.
    QZ_ChapterData* only(engine::Array* list) {
        return list && list->count() == 1 ? static_cast<QZ_ChapterData*>(list->objectAtIndex(0)) : nullptr;
    }
};

struct RowCase {
    const char* row;
    uint16_t id;
    int16_t number;
    int32_t coin;
    int16_t needLevel;
};

// An attribute out of order is not searched for: it and every later name keep their defaults
// until the names line up again.
TEST_F(ChapterTablesTest, AttributesAreTakenInOrderAndCutToTheirWidths) {
    // Row one: id matches, number does not match the waiting coin and is passed over, coin then
    // matches, so number stays 0 although it stands in the text. Row four loses its id the same
    // way. Widths: 65537 - 65536 leaves id 1, and 40000 - 65536 leaves number -25536. Row two
    // leaves closetime out, and activeneedlevel is still taken.
    const RowCase cases[] = {
        {R"(id="1" coin="50" number="2")", 1, 0, 50, 0},
        {R"(id="7" number="3" name="n" description="d" icon="i" dialog="1" type="0" activeneedlevel="12")", 7, 3, 0, 12},
        {R"(id="65537" number="40000" activeneedlevel="-1")", 1, -25536, 0, -1},
        {R"(number="5" id="2")", 0, 5, 0, 0},
        {R"(id="3" number="1" name="n" description="d" icon="i" dialog="0" type="0" closetime="9" activeneedlevel="4" activeneedpass="2" coin="-7")",
         3, 1, -7, 4},
    };
    for (const RowCase& c : cases) {
        writeTable("list.xml", std::string("<root><chapter ") + c.row + "/></root>");
        engine::Array* list = engine::Array::create();
        ASSERT_TRUE(QZ_ChapterTables::readChapterList("list.xml", list, QZ_ChapterTables::kTypeOfRow)) << c.row;
        QZ_ChapterData* chapter = only(list);
        ASSERT_NE(chapter, nullptr) << c.row;
        EXPECT_EQ(chapter->getID(), c.id) << c.row;
        EXPECT_EQ(chapter->getNumber(), c.number) << c.row;
        EXPECT_EQ(chapter->getCoin(), c.coin) << c.row;
        EXPECT_EQ(chapter->getNeedLevel(), c.needLevel) << c.row;
    }
}

TEST_F(ChapterTablesTest, EliteAndHardListsForceTheirTypes_EmptyRowsAreSkippedWithALogLine) {
    // Four elements, two of them chapters with attributes. The empty chapter and the element of
    // another name must add nothing, which is why each set is expected to hold 2.
    const char* list = R"(<root><chapter id="1" number="1" name="a" description="" icon="" dialog="0" type="0"/>)"
                       R"(<chapter/><other id="9"/><chapter id="2" number="2" name="b" description="" icon="" dialog="0" type="5"/></root>)";
    for (const char* file : {"chapterlist.xml", "chapterlist2.xml", "chapterlist3.xml"}) writeTable(std::string("xml/chapter/") + file, list);
    QZ_ChapterManager* m = QZ_ChapterManager::getInstance();
    ASSERT_EQ(m->getChaperArray()->count(), 2u);
    EXPECT_EQ(static_cast<QZ_ChapterData*>(m->getChaperArray()->objectAtIndex(1))->getType(), 5);
    for (engine::Array* set : {m->getChaperArray2(), m->getChaperArrayUltra()}) ASSERT_EQ(set->count(), 2u);
    // Row 1 says type 0 and row 2 says type 5, yet they come out as 12 in the second set and 13 in
    // the third; the first set above keeps the 5 of its row.
    EXPECT_EQ(m->getChapterDataByID2(1)->getType(), 12);
    EXPECT_EQ(m->getChapterDataByIDUltra(2)->getType(), 13);
    EXPECT_TRUE(m_log.contains("Error:empty chapter in templete."));
    EXPECT_FALSE(m_log.contains("init chapterlist.xml failed."));
}

TEST_F(ChapterTablesTest, MissingListsLeaveEmptySetsAndLogOnceEach) {
    QZ_ChapterManager* m = QZ_ChapterManager::getInstance();
    EXPECT_EQ(m->getChaperArray()->count(), 0u);
    // The text names one file but is logged for all three lists, hence 3 and not 1; asking for the
    // first set is enough to have all three tried.
    EXPECT_EQ(m_log.count("init chapterlist.xml failed."), 3);
}

TEST_F(ChapterTablesTest, DungeonRowsStartWithFullFightsAndNoStars) {
    writeTable("xml/chapter/chapter_4.xml",
               R"(<root><Dungeon ID="401" Number="1" Name="A" activeneedpass="400" costenergy="6" maxtimes="5" )"
               R"(general01="1001" general02="1002" general03="3" general04="4" general05="5" general06="70000" )"
               R"(coin="99" exprole="12" expgeneral="13" dropitem1="30001" dropitem2="30002" boss_postion="001000" )"
               R"(addMorale="8" dungeon_icon="1003" dungeon_level="7"/><Dungeon/></root>)");
    engine::Array* list = engine::Array::create();
    // The caller picks the row class through the factory, which is what makes the cast to
    // QZ_ExpDungeonData below valid.
    ASSERT_TRUE(QZ_ChapterTables::readDungeonTable(QZ_ChapterTables::dungeonTableName(4), list,
                                                   [] { return static_cast<QZ_DungeonData*>(QZ_ExpDungeonData::create()); }));
    ASSERT_EQ(list->count(), 1u);
    auto* d = static_cast<QZ_ExpDungeonData*>(list->objectAtIndex(0));
    EXPECT_EQ(d->getID(), 401);
    EXPECT_EQ(d->name, "A");
    EXPECT_EQ(d->getActiveNeedPass(), 400);
    EXPECT_EQ(d->getMaxTimes(), 5);
    // No attribute gives the fights left: they start at maxtimes, here 5.
    EXPECT_EQ(d->getLeftTime(), 5);
    EXPECT_EQ(d->getBestScore(), 0);
    // Cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(d->getGeneral6(), static_cast<uint16_t>(70000));
    EXPECT_EQ(d->getDropItem2(), 30002);
    EXPECT_EQ(d->bossPosition, "001000");
    EXPECT_EQ(d->getAddMorale(), 0);
    EXPECT_EQ(d->getDungeon_icon(), 1003);
    EXPECT_EQ(d->getDungeonLevel(), 7);
    EXPECT_EQ(d->getState(), 100);
    EXPECT_TRUE(d->getIsCanTouch());
}

TEST_F(ChapterTablesTest, AFightLessNeverWrapsBelowZero) {
    QZ_DungeonData* d = QZ_DungeonData::create();
    d->setLeftTime(1);
    d->useOneFight();
    d->useOneFight();
    EXPECT_EQ(d->getLeftTime(), 0);
    d->setLeftTime(2);
    // Asking for 3 with 2 left ends at 0 and not at -1. A sweep reply can bring this about, as it
    // reports its own number of fights.
    d->useFights(3);
    EXPECT_EQ(d->getLeftTime(), 0);
}

}  // namespace
}  // namespace campaigntest
