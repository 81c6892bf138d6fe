// The list rows (stars, reuse, unit types, busy generals, sale and feeding marks), the feeding
// choice list and the skill rows.
#include "GerViewFixture.h"

#include <string>

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "support/ActivityData.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_NodeGerSkillDetail.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/General/QZ_NodeUpdateGerList.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

// stars() compares with this exact colour, so a star tinted in any other shade counts as a normal
// one.
const engine::Color3B kRed(255, 0, 0);

// Reads a row's star line as one string, so that a test compares the count, the order and the
// colour of all eight stars at once. The feeding list tests derive from it for the same row setup.
class GerRowTest : public GerViewTest {
protected:
    // "n" for a normal star shown, "R" for a red one, "." for a hidden one; stars 1 to 8.
    static std::string stars(QZ_NodeGerUnit* row) {
        std::string out;
        for (int n = 1; n <= 8; ++n) {
            engine::Node* s = row->getMember("star" + std::to_string(n));
            // Visibility is tested before colour: a reused row may hide a star that is still red,
            // and that star must read as "." and not as "R".
            out += !shown(s) ? '.' : s->getColor() == kRed ? 'R' : 'n';
        }
        return out;
    }
};

TEST_F(GerRowTest, RedStarsFollowEveryFullTenOfRankWhileStarsAreLeft) {
    struct Case {
        uint16_t type;
        uint16_t rank;
        const char* stars;
    };
    // Each full ten of rank adds one red star behind the normal ones, up to eight in all. Type
    // 1001 has five normal stars, so rank 31 gives 31 / 10 = 3 red ones and fills the row, and
    // rank 25 gives two. Type 1004 has seven, so only one of its three fits; type 1003 has eight
    // and has room for none. Rank 9 stays below the first ten.
    const Case cases[] = {{1001, 31, "nnnnnRRR"}, {1003, 31, "nnnnnnnn"}, {1004, 31, "nnnnnnnR"},
                          {1001, 25, "nnnnnRR."}, {1001, 9, "nnnnn..."}, {1002, 10, "nnnR...."}};
    uint64_t uid = 1;
    for (const Case& c : cases) {
        GerData* g = addGer(uid++, c.type, c.rank);
        QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(g, false);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(stars(row), c.stars) << "type " << c.type << " rank " << c.rank;
    }
}

TEST_F(GerRowTest, AReusedRowShowsNoRedStarOfTheGeneralBefore) {
    // The pair is picked so that stars 6 to 8 are red for the first general and normal for the
    // second. They stay visible throughout, so a redraw that only switched visibility would leave
    // them red.
    GerData* before = addGer(1, 1001, 31);
    GerData* after = addGer(2, 1003, 0);
    QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(before, true);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row->getMember("sprite_inbattle")));
    // The second argument is the in-battle flag, as in create(): it was true for the first
    // general, and the false given here has to take the mark away again.
    row->reSetData(after, false);
    EXPECT_EQ(stars(row), "nnnnnnnn");
    EXPECT_EQ(row->getData(), 2u);
    EXPECT_FALSE(shown(row->getMember("sprite_inbattle")));
    EXPECT_EQ(textOf(row->getMember("text_attack")), "1002");
    EXPECT_EQ(row->getIcon()->getGerTypeID(), 1003) << "the icon redrawn, not made again";
    // Going from eight stars down to three checks the other direction: stars 4 to 8 have to be
    // hidden again.
    row->reSetData(addGer(3, 1002, 0), false);
    EXPECT_EQ(stars(row), "nnn.....");
}

TEST_F(GerRowTest, RowTextsAndCamp) {
    // Rank 12 is split in the name: the full ten appears as the elite prefix and the remaining 2
    // as "+2". The last argument is the level, 30.
    GerData* g = addGer(4, 1002, 12, 30);
    // The value does not fit in 32 bits, so a text made through a 32-bit number would show other
    // digits.
    g->setGerHpMax(123456789012ll);
    QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(g, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getMember("level_name")), "[elite]g1002+2");
    EXPECT_EQ(textOf(row->getMember("text_hp")), "123456789012");
    EXPECT_EQ(frameOf(row->getMember("sprite_country")), "ico_camp_2.png");
    EXPECT_EQ(row->getCellSize().height, 80.0f);
}

// Which action node a unit type shows ("" none).
struct UnitCase {
    // Unit types are the plain numbers that setUnitType() takes. The in-team flag goes to
    // create(), and headClick is expected whether or not the general is busy.
    int type;
    bool inTeam;
    const char* shows;
    bool headClick;
};

TEST_F(GerRowTest, EachUnitTypeShowsItsActionsAndABusyGeneralShowsNone) {
    // Type 1 is listed twice because it depends on the lineup: the change button shows for a
    // general outside it and nothing shows for one inside. Types 2, 3, 4 and 7 show the same node
    // as 9, 10 and 11 and differ from them only in the head click.
    const UnitCase cases[] = {{0, false, "m_pNodeNomal", true},       {1, false, "m_pNodeChange", true},
                              {1, true, "", true},                    {8, false, "m_pNodeChange", true},
                              {2, false, "m_pNodeChooseNone", false}, {3, false, "m_pNodeChooseNone", false},
                              {4, false, "m_pNodeChooseNone", false}, {7, false, "m_pNodeChooseNone", false},
                              {9, false, "m_pNodeChooseNone", true},  {10, false, "m_pNodeChooseNone", true},
                              {11, false, "m_pNodeChooseNone", true}, {5, false, "m_pNodeChoose", true},
                              {6, false, "m_pNodeSale", true}};
    const char* actions[] = {"m_pNodeNomal", "m_pNodeSale", "m_pNodeChange", "m_pNodeChoose", "m_pNodeChooseNone"};
    GerData* g = addGer(1, 1002);
    for (bool busy : {false, true}) {
        // The general is busy when its uid, 1, stands in the mission's list. The missions are set
        // before the rows of each pass are made, so every row is built against the state it is
        // tested with.
        testsupport::giveWantedMissions({{1, 100, 60, busy ? std::vector<uint64_t>{1} : std::vector<uint64_t>{}}});
        for (const UnitCase& c : cases) {
            QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(g, c.inTeam);
            ASSERT_NE(row, nullptr);
            row->setUnitType(c.type);
            for (const char* a : actions) {
                // An empty name equals none of the five actions, so that case expects all of them
                // hidden, just as a busy general does.
                bool expected = !busy && std::string(a) == c.shows;
                EXPECT_EQ(shown(row->getMember(a)), expected) << "type " << c.type << " busy " << busy << " " << a;
            }
            EXPECT_EQ(shown(row->getMember("sprite_inmission")), busy);
            EXPECT_EQ(row->getIsHeadCanClick(), c.headClick) << c.type;
        }
    }
}

TEST_F(GerRowTest, TheSaleLabelIsRedForAStarredGeneralAndTheSaleRowMarksTheScreen) {
    GerData* g = addGer(1, 1002);
    QZ_LayerGerSell* sell = QZ_LayerGerSell::create();
    scene()->addChild(sell);
    QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(g, false);
    // The test gives the row no other link to the sale screen than its place below it in the scene
    // tree. The taps further down change the screen's count, so they depend on this parent.
    sell->addChild(row);
    row->setUnitType(6);
    EXPECT_EQ(row->getMember("m_pLabelSel")->getColor(), engine::Color3B(255, 255, 0));
    // One tap has to move three things together: the row's mark, the screen's count and the
    // general's own flag. The second tap reverses the mark and the count.
    row->onSoldClick(nullptr);
    EXPECT_TRUE(shown(row->getMember("onSoldSelect")));
    EXPECT_EQ(sell->getSelectedCount(), 1);
    EXPECT_TRUE(g->getReadyForSold());
    row->onSoldClick(nullptr);
    EXPECT_FALSE(shown(row->getMember("onSoldSelect")));
    EXPECT_EQ(sell->getSelectedCount(), 0);
}

// ---------------------------------------------------------------- the feeding list

class FeedListTest : public GerRowTest {
protected:
    // The list works on the screen's own array of chosen generals, not on one of its own, so a
    // test can read the result of taps from the screen. The step after the push lets the table
    // settle before rows are asked for.
    QZ_NodeUpdateGerList* open(QZ_LayerGerUpdate* screen, uint64_t target) {
        scene()->addChild(screen);
        QZ_NodeUpdateGerList* list = QZ_NodeUpdateGerList::create(screen->getChosenList(), target);
        screen->pushLayer(list, false);
        step();
        return list;
    }
    // The row of candidate i, scrolled into view first.
    static QZ_NodeGerUnit* rowAt(QZ_NodeUpdateGerList* list, unsigned i) {
        TableView* table = list->getTable();
        float h = table->getCellSize().height;
        float content = h * static_cast<float>(table->getCellCount());
        // Rows count from the top but the offset counts from the bottom, so row i needs minus the
        // height of the rows below it. With nine rows of height h, row 0 gives -(9h - h) = -8h and
        // row 8 gives 0. The move is not animated, so the cell can be read at once.
        table->setContentOffset(engine::Point(0, -(content - (static_cast<float>(i) + 1) * h)), false);
        TableViewCell* cell = table->cellAtIndex(i);
        // The row sits in its cell under tag 1. The result is null when the table has no cell
        // there or the child is no general row, and callers that go on to use the row rely on it
        // being present.
        return cell ? dynamic_cast<QZ_NodeGerUnit*>(cell->getChildByTag(1)) : nullptr;
    }
};

TEST_F(FeedListTest, CandidatesAreTheOthersOutsideTheLineupInReverseOrder) {
    for (uint64_t uid = 1; uid <= 5; ++uid) addGer(uid, 1002);
    putInTeam(0, static_cast<GerData*>(QZ_GerManager::getInstance()->getGerDataByUID(2)));
    // General 4 is the one being fed and must not be offered as its own food. With 2 in the
    // lineup, 1, 3 and 5 are left, listed from the last to the first.
    QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(4);
    QZ_NodeUpdateGerList* list = open(screen, 4);
    std::string order;
    for (engine::Ref* r : *list->getCandidates()) order += std::to_string(static_cast<GerData*>(r)->getGerID());
    EXPECT_EQ(order, "531");
    QZ_NodeGerUnit* first = rowAt(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getUnitType(), 5);
    // Unit type 5 by itself leaves the head clickable, as the unit type table above expects, so it
    // is the list that has to switch it off.
    EXPECT_FALSE(first->getIsHeadCanClick());
    first->onChooseClick(nullptr);
    // Slot 1 is filled only after the list hands its choice back, so the tap on the row has to
    // come before this call.
    list->onSoldClick(nullptr, 0);
    EXPECT_EQ(screen->getSlot(1)->getChildrenCount(), 1u) << "the screen redrew its slots";
}

TEST_F(FeedListTest, ANinthChoiceShowsTheToastAndEightAreKept) {
    // Ten generals less the fed one, uid 10, leave nine candidates, one more than the eight that
    // may be chosen.
    for (uint64_t uid = 1; uid <= 10; ++uid) addGer(uid, 1002);
    QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(10);
    QZ_NodeUpdateGerList* list = open(screen, 10);
    for (unsigned i = 0; i < 9; ++i) {
        QZ_NodeGerUnit* row = rowAt(list, i);
        ASSERT_NE(row, nullptr) << i;
        row->onChooseClick(nullptr);
    }
    EXPECT_EQ(screen->getChosenList()->count(), 8u);
    EXPECT_NE(prompts().find("toast(10000619)"), std::string::npos) << prompts();
    // The refused ninth row must not carry the mark either, or the list would show nine marks for
    // eight chosen generals.
    EXPECT_FALSE(shown(rowAt(list, 8)->getMember("onSoldSelect2")));
    rowAt(list, 0)->onChooseClick(nullptr);
    EXPECT_EQ(screen->getChosenList()->count(), 7u) << "a marked row unmarks";
    EXPECT_FALSE(shown(rowAt(list, 0)->getMember("onSoldSelect2")));
}

TEST_F(FeedListTest, ReopeningShowsTheChosenGeneralsMarked) {
    for (uint64_t uid = 1; uid <= 4; ++uid) addGer(uid, 1002);
    QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(9);
    // The choice is put in place before the list opens, so the marks can come only from the array
    // handed to it. Target 9 is not an owned general, so none of the four is left out of the rows.
    for (uint64_t uid : {1, 3, 4}) screen->getChosenList()->addObject(QZ_GerManager::getInstance()->getGerDataByUID(uid));
    QZ_NodeUpdateGerList* list = open(screen, 9);
    std::string marks;
    for (unsigned i = 0; i < 4; ++i) marks += shown(rowAt(list, i)->getMember("onSoldSelect2")) ? 'x' : '-';
    EXPECT_EQ(marks, "xx-x") << "rows 4, 3, 2, 1";
    list->onListCloseClick(nullptr, 0);
    // Closing the list must leave the choice as it was, with all three generals still in the
    // array.
    EXPECT_EQ(screen->getChosenList()->count(), 3u);
}

// ---------------------------------------------------------------- skill rows

TEST_F(GerRowTest, SkillSlotsAreActiveFromTheirRank) {
    struct Case {
        uint8_t slot;
        uint8_t rank;
        bool active;
        const char* name;
        const char* activity;
    };
    // Slots 9 and 2 are tried one rank below their limit and right on it: 29 and 30, 1 and 2. Slot
    // 0 is active at rank 0 and has no activity text. Slot 12 stays inactive even at rank 30, and
    // its name is the bare skill name without the "N" prefix.
    const Case cases[] = {{9, 29, false, "N9:s110", "A9"}, {9, 30, true, "N9:s110", "A9"},  {0, 0, true, "N0:s101", ""},
                          {2, 1, false, "N2:s103", "A2"},  {2, 2, true, "N2:s103", "A2"},   {6, 20, true, "N6:s107", "A6"},
                          {12, 30, false, "s101", ""}};
    for (const Case& c : cases) {
        // The skill id follows the slot only to make the expected names: slot 9 gets 110 and so
        // reads "s110", and slots 0 and 12 share 101.
        QZ_NodeGerSkillDetail* row = QZ_NodeGerSkillDetail::create(c.slot, c.slot == 12 || c.slot == 0 ? 101 : c.slot == 9 ? 110 : c.slot == 2 ? 103 : 107, c.rank, 1002);
        ASSERT_NE(row, nullptr);
        engine::Color3B expected = c.active ? engine::Color3B(255, 255, 0) : engine::Color3B(200, 200, 200);
        EXPECT_EQ(row->getNameLabel()->getColor(), expected) << "slot " << int(c.slot) << " rank " << int(c.rank);
        EXPECT_EQ(row->getDescriptionLabel()->getColor(), expected);
        EXPECT_EQ(textOf(row->getNameLabel()), c.name);
        EXPECT_EQ(textOf(row->getActivityLabel()), c.activity);
    }
    EXPECT_TRUE(QZ_NodeGerSkillDetail::isSlotActive(10, 0, 1003) == false) << "no configuration";
}

}  // namespace
}  // namespace gerview
