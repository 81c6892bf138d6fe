// The equipment page's strip rules: cells by level and line-up, the strip position, swipes and
// the red stars after a general's stars.
#include "GerViewFixture.h"

#include <string>

#include "Game/General/EquipStrip.h"
#include "Game/General/GerData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"

namespace gerview {
namespace {

using namespace equip_strip;

// Checks the rules that turn team data and a role level into strip cells, and the plain arithmetic
// for scrolling, swipes and red stars. The tests on this fixture fill the shared team and compare
// the built cells as text; the EquipStripRules tests work on bare numbers and need no team. Cells
// of occupied places come first, followed by the add, price and locked cells.
class EquipStripTest : public GerViewTest {
protected:
    QZ_TeamData& team() { return *QZ_TeamData::getInstance(); }
    void generals(int count) {
        for (int i = 0; i < count; ++i) putInTeam(i, addGer(101 + i, 1002));
    }
    // Every lieutenant place needs `lieuLevel`, every assistant place opens at `assisLevel`.
    void places(int lieuLevel, int assisLevel) {
        for (int i = 0; i < 6; ++i) team().getLieutenantData(i)->setLockLevel(static_cast<uint8_t>(lieuLevel));
        for (int k = 0; k < 3; ++k) team().getAssisPosData(k)->setLockLevel(static_cast<uint8_t>(assisLevel));
    }
    // Writes each cell as kind:data and a space, so one comparison covers the order, the kinds and
    // the number of cells. The cell's index is not in the text and is checked apart.
    static std::string kinds(const Strip& s) {
        std::string out;
        for (const Cell& c : s.cells) out += std::to_string(c.kind) + ":" + std::to_string(c.data) + " ";
        return out;
    }
};

TEST_F(EquipStripTest, LevelThirtyFiveGeneralsEndsAtTheFirstLockedPlaces) {
    generals(5);
    places(35, 40);
    const Strip s = build(team(), 30);
    EXPECT_EQ("0:101 0:102 0:103 0:104 0:105 1:0 3:35 7:40 ", kinds(s));
    EXPECT_EQ(5, s.pages);
    EXPECT_EQ(1, s.freeCount);
    EXPECT_EQ(5, s.cells[5].index);
}

TEST_F(EquipStripTest, LockedLineupPositionsShowOneLockedCellOnly) {
    generals(2);
    places(1, 1);
    // Level 12 opens four line-up positions, so two generals leave two add cells. The next
    // position opens at 15, and the strip ends at that locked cell although the lieutenant and
    // assistant places need only level 1.
    const Strip s = build(team(), 12);
    EXPECT_EQ("0:101 0:102 1:0 1:0 3:15 ", kinds(s));
    EXPECT_EQ(2, s.freeCount);
}

TEST_F(EquipStripTest, OpenPlacesGiveAddAndPriceCellsAndGeneralsTheirKinds) {
    generals(6);
    places(1, 1);
    putLieutenant(1, addGer(201, 1002));
    putInTeam(7, addGer(301, 1002));
    team().getLieutenantData(0)->setIsUlock(1);
    team().getLieutenantData(2)->setReputation(-5);
    team().getAssisPosData(0)->setLock(1);
    team().getAssisPosData(2)->setReputation(70);
    // Occupied places come first: six generals, then lieutenant 1 and assistant 1, whose place
    // number is 6 + 1 = 7. Empty places follow in place order, and a price is carried as it
    // stands, even the -5.
    const Strip s = build(team(), 60);
    EXPECT_EQ(8, s.pages);
    EXPECT_EQ(2, s.cells[6].kind);
    EXPECT_EQ(1, s.cells[6].index);
    EXPECT_EQ(6, s.cells[7].kind);
    EXPECT_EQ(7, s.cells[7].index);
    // Lieutenants 0 (free), 2-5 (price), assistants 6 (free) and 8 (price).
    EXPECT_EQ("4:0 5:-5 5:0 5:0 5:0 8:0 9:70 ", kinds(s).substr(kinds(s).find("4:0")));
    // Cells with a price do not count as free, which leaves lieutenant place 0 and assistant place
    // 6.
    EXPECT_EQ(2, s.freeCount);
    EXPECT_EQ(8, s.cells.back().index);
}

TEST_F(EquipStripTest, StartIndexFindsTheGeneralInStripOrder) {
    generals(2);
    putLieutenant(0, addGer(201, 1002));
    EXPECT_EQ(2, startIndex(team(), 201));
    EXPECT_EQ(1, startIndex(team(), 102));
    // An id of 0 and an unknown id both fall back to the first general.
    EXPECT_EQ(0, startIndex(team(), 0));
    EXPECT_EQ(0, startIndex(team(), 999));
}

TEST(EquipStripRules, StripKeepsTheChosenHeadSecond) {
    struct Case { int cells, index, x; } cases[] = {
        {8, 0, 0}, {8, 3, -2}, {8, 6, -4}, {8, 7, -4}, {4, 0, 0}, {3, 2, 1}, {5, 1, 0}};
    // The offset is 1 - index, held between 0 and 4 - cells: with 8 cells index 3 gives -2, and
    // index 6 would give -5 but stops at -4.
    for (const Case& c : cases) EXPECT_EQ(c.x, stripOffsetCells(c.cells, c.index)) << c.cells << " " << c.index;
}

TEST(EquipStripRules, SwipesMoveByFifthsUnlessStoppedShortOfHalf) {
    struct Case { float x, step; int index, pages, target; } cases[] = {
        {-30, 0.5f, 0, 3, 0},    // 30 % left and stopped: stays
        {-30, 5, 0, 3, 1},       // flicked: next page
        {-60, 0.5f, 0, 3, 1},    // past half: next page
        {-15, 5, 0, 3, 0},       // under a fifth: stays
        {-170, 0.5f, 2, 3, 2},   // 30 % right and stopped: stays
        {-170, 5, 2, 3, 1},      // flicked right
        {-230, 5, 2, 3, 2},      // past the last page: clamped
        {30, 5, 0, 3, 0},        // before the first: clamped
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.target, swipeTarget(c.x, 100, c.index, c.step, c.pages)) << c.x << " " << c.step;
}

TEST(EquipStripRules, AtMostTwoRedStars) {
    EXPECT_EQ(0, redStars(5, 5));
    EXPECT_EQ(1, redStars(15, 5));
    EXPECT_EQ(2, redStars(25, 5));
    EXPECT_EQ(2, redStars(30, 5));  // no third at 30
    // The general's own stars use up room for red ones: quality 25 gives two after five stars, one
    // after seven and none after eight.
    EXPECT_EQ(1, redStars(25, 7));
    EXPECT_EQ(0, redStars(25, 8));
}

TEST(EquipStripRules, LocksByLevel) {
    EXPECT_EQ(3, locksForLevel(4).locked);
    EXPECT_EQ(5, locksForLevel(4).nextOpenLevel);
    EXPECT_EQ(2, locksForLevel(5).locked);
    EXPECT_EQ(15, locksForLevel(14).nextOpenLevel);
    // The last three line-up positions open at 5, 15 and 25, each exactly at its level and not one
    // later.
    EXPECT_EQ(1, locksForLevel(15).locked);
    EXPECT_EQ(0, locksForLevel(25).locked);
    EXPECT_EQ(40, locksForLevel(25).nextOpenLevel);
}

}  // namespace
}  // namespace gerview
