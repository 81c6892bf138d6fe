// The palace treasure's screens: the difficulty popup's bounds, the line-up holders and HP bars,
// the win-box dot, the map's chapter requests and pass marks, the dungeon cells, the outcome
// popups in arrival order, the proficiency grid and the win-box rows, pressed by touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BloodWarFixture.h"
#include "Common/TableView.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattle.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattleSuccess.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterFailed.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterSuccess.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureLevelSelect.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMainMap.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureReward.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureBattle.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureGerState.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureReward.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "support/Prompts.h"

namespace bwtest {
namespace {

// A null node counts as hidden, so a false result also passes when the node was never built; tests
// that need the node to exist assert that separately.
bool shown(engine::Node* n) { return n && n->isVisible(); }
// A missing label reads as "(none)", so a comparison fails with a readable message instead of
// dereferencing null.
std::string text(engine::LabelTTF* l) { return l ? l->getString() : "(none)"; }

// Drives the screens from both ends: replies pushed through the fake wire fill the manager
// singleton, windows opened in the scene read it, and taps found by layout selector produce the
// requests and prompts that the tests check. The small tables written in SetUp are the source of
// the names, costs and IDs the tests expect.
class PalaceScreensTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        std::string texts = "90000258=%d chapters\n";
        // These keys get themselves as text, so a prompt check such as toast(90000264) names the
        // very key the screen looked up.
        for (const char* key : {"90000238", "90000239", "90000242", "90000251", "90000259", "90000260", "90000262",
                                "90000263", "90000264", "90000265"})
            texts += std::string(key) + "=" + key + "\n";
        loadTexts(texts);
        // Positions 1 and 2 have a chapter and position 3 has none. The map test relies on that
        // gap for its hidden pass mark and its refused tap.
        writeTable("xml/palace/entrance_position.xml",
                   "<r><chapter><id>1</id><position>1</position><name>Gate</name></chapter>"
                   "<chapter><id>2</id><position>2</position><name>Garden</name></chapter></r>");
        std::string talents;
        // Seven talents make two full rows of three and one leftover cell. The cost is 10 times
        // the ID, so 1 costs 10, 3 costs 30 and 7 costs 70. Only talent 7 has a maximum of 2, and
        // only talent 2 has percentage 1, which makes its value show as a plain number.
        for (int id = 1; id <= 7; ++id)
            talents += "<reward><ID>" + std::to_string(id) + "</ID><icon>t.png</icon><max>" + (id == 7 ? "2" : "10") +
                       "</max><name>T" + std::to_string(id) + "</name><num>150</num><cost>" + std::to_string(10 * id) +
                       "</cost><percentage>" + (id == 2 ? "1" : "0") + "</percentage></reward>";
        writeTable("xml/palace/palace_talent.xml", "<r>" + talents + "</r>");
        // Two rows that differ in both keys: difficulty 10 with chapter_num 6 and one item, and
        // difficulty 99 with chapter_num 3 and two items. The win-box test tells a right match
        // from a wrong one by the item count.
        writeTable("xml/palace/palace_reward.xml",
                   "<r><level_reward><difficult>10</difficult><chapter_num>6</chapter_num><item1>1001</item1><num1>2</num1>"
                   "</level_reward><level_reward><difficult>99</difficult><chapter_num>3</chapter_num><item1>1001</item1>"
                   "<num1>1</num1><item2>1002</item2><num2>5</num2></level_reward></r>");
        // The only buff row has ID 4, the value chapterState() sends, so screens showing that buff
        // read "more attack".
        writeTable("xml/palace/palace_buff.xml", "<r><buff><ID>4</ID><introduction>more attack</introduction></buff></r>");
        // Dungeon IDs are the cell index plus 101. The first row has an empty drop slot (0)
        // followed by a real one, so the cell must keep the two slots apart; the other rows leave
        // out the drop fields altogether.
        writeTable("xml/palace/palace_chapter_1.xml",
                   "<r><Dungeon><ID>101</ID><Number>1</Number><Name>d1</Name><coin>50</coin><exprole>7</exprole>"
                   "<dropitem1>0</dropitem1><dropitem2>1001</dropitem2></Dungeon>"
                   "<Dungeon><ID>102</ID><Number>2</Number><Name>d2</Name></Dungeon>"
                   "<Dungeon><ID>103</ID><Number>3</Number><Name>d3</Name></Dungeon></r>");
        itemRow(1001, "Sword", 3);
        itemRow(1002, "Shield", 2);
    }
    void TearDown() override {
        // The manager is a singleton that would carry its state into the next test, so it goes
        // before the base fixture takes down what it was built on.
        QZ_ManagerPalaceTreasure::destroyInstance();
        GameScreenFixture::TearDown();
    }
    QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
    void push(uint16_t number, const Body& body) {
        // Called only for its effect: the manager has to exist before the reply is delivered, even
        // when a test has not touched it yet.
        pt();
        wire().reply(number).raw(body.bytes()).push();
        step();
    }
    template <class T>
    T* open(T* window) {
        QZ_LayerWindow* holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
        holder->pushLayer(window, false);
        step();
        return window;
    }
    // Collects matches depth first, a parent before its children, so the order follows the child
    // lists. A hidden node ends the search for its whole subtree, which keeps buttons under a
    // hidden parent out of the result even if their own flag is on.
    static void buttons(engine::Node* root, const std::string& selector, std::vector<engine::Node*>& out) {
        if (!root || !root->isVisible()) return;
        if (root->getLayoutSelector() == selector) out.push_back(root);
        if (root->getChildren())
            for (engine::Ref* o : *root->getChildren()) buttons(static_cast<engine::Node*>(o), selector, out);
    }
    // Taps the last shown button of that selector (drawn last: on top), then steps a frame.
    bool press(engine::Node* root, const std::string& selector) {
        // When several buttons share a selector the last one is tapped: on the reward screen with
        // its three rows that is box 3. No match gives false and no tap, so callers assert the
        // result where the press itself matters.
        std::vector<engine::Node*> found;
        buttons(root, selector, found);
        engine::Node* button = found.empty() ? nullptr : found.back();
        if (!button) return false;
        tap(button);
        step();
        return true;
    }
    // Lists the request numbers in sending order, separated by blanks, and leaves out 10013.
    // Checks on wire().sent().size() do not filter, so they count that request as well.
    std::string sent() {
        std::string out;
        for (const testsupport::WireRequest& r : wire().sent())
            if (r.number != 10013) out += (out.empty() ? "" : " ") + std::to_string(r.number);
        return out;
    }
    // Empties both records, so the checks after the next press see only what that press caused and
    // not what opening the window sent.
    void clear() {
        wire().clearSent();
        clearPrompts();
    }
    // Bytes of one general, appended as they are to the replies that carry a list. With the
    // default maximum, hp 500 means a half-full bar; a maxHp of 0 can be passed to reach the
    // division edge case.
    static Body ger(uint64_t uid, uint64_t hp, uint64_t maxHp = 1000) {
        return Body().u64(uid).u16(1001).u8(10).u16(2).u64(hp).u8(1).u64(maxHp);
    }
    // The list is preceded by its count, taken from the vector so the two cannot disagree. The
    // minimum fills two fields in a row before the maximum, and both are needed to keep the later
    // fields in place.
    void baseInfo(uint8_t entered, uint16_t min, uint16_t max, const std::vector<Body>& gers = {}) {
        Body b;
        b.u8(1).u8(entered).u16(min).u16(min).u16(max).u16(static_cast<uint16_t>(gers.size()));
        for (const Body& g : gers) b.raw(g.bytes());
        push(20302, b);
    }
    // The result comes first in the body but last in the parameters, so that it can default to 1,
    // the success value. Any other result stands for a refusal, such as the 4 used in the map
    // test.
    void chapterState(uint16_t chapter, uint16_t level, uint8_t state, uint8_t result = 1) {
        push(20305, Body().u8(result).u16(chapter).u16(level).u8(state).u16(4).u8(0));
    }
    // One state for each of the three boxes. As the row checks show, 1 gives the claim node, 2 the
    // new mark and 3 the claimed node. The trailing 100 is the number the reward screen shows as
    // points.
    void boxes(uint16_t level, uint8_t a, uint8_t b, uint8_t c) { push(20312, Body().u8(1).u16(level).u8(a).u8(b).u8(c).u32(100)); }
};

TEST_F(PalaceScreensTest, DifficultyStopsAtItsBoundsWithTheirTexts) {
    struct Case {
        uint16_t min, max;
        int lowers, raises;
        uint16_t shown;
        bool lowText, highText;
    };
    // The bounds are tested on both sides. From 10, nine lowers reach 1 silently and the tenth
    // only brings the text. With 3-3 either direction is refused at once. A raise at 65535 must
    // not wrap a 16-bit level to 0. The last case mixes directions: 10 - 2 + 1 = 9.
    for (const Case& c : {Case{3, 3, 1, 1, 3, true, true}, Case{1, 10, 9, 0, 1, false, false},
                          Case{1, 10, 10, 0, 1, true, false}, Case{1, 65535, 0, 1, 65535, false, true},
                          Case{1, 10, 2, 1, 9, false, false}}) {
        SCOPED_TRACE(std::to_string(c.min) + "-" + std::to_string(c.max) + " lowers " + std::to_string(c.lowers));
        baseInfo(0, c.min, c.max);
        QZ_LayerPalaceTreasureLevelSelect* popup = open(QZ_LayerPalaceTreasureLevelSelect::create());
        EXPECT_EQ(popup->getChosenLevel(), c.max) << "opens at the maximum";
        clear();
        for (int k = 0; k < c.lowers; ++k) ASSERT_TRUE(press(popup, "onLowerClicked"));
        for (int k = 0; k < c.raises; ++k) ASSERT_TRUE(press(popup, "onBigerClicked"));
        EXPECT_EQ(popup->getChosenLevel(), c.shown);
        EXPECT_EQ(text(popup->getLevelLabel()), std::to_string(c.shown));
        // Compared with the flag rather than just expected, so a case also fails when a text
        // appears before the bound was actually hit.
        EXPECT_EQ(testsupport::promptedLine("toast(90000264)"), c.lowText) << prompts();
        EXPECT_EQ(testsupport::promptedLine("toast(90000265)"), c.highText) << prompts();
        ASSERT_TRUE(press(popup, "onConfirmClicked"));
        ASSERT_EQ(wire().sent().size(), 1u);
        EXPECT_EQ(wire().sent()[0].number, 20306);
        EXPECT_NE(popup->getParent(), nullptr) << "the popup stays open";
        // Confirming leaves the popup open until an answer arrives, and none is pushed here, so it
        // is closed by hand before the next case opens its own.
        popup->popLayer(false);
        step();
    }
}

TEST_F(PalaceScreensTest, ConfirmedDifficultyReplacesTheEntranceByTheMainScreen) {
    baseInfo(0, 1, 10, {ger(1, 500)});
    QZ_LayerPalaceTreasureEntrance* entrance = open(QZ_LayerPalaceTreasureEntrance::create());
    ASSERT_TRUE(press(entrance, "onEnterClick"));
    auto* popup = findIn<QZ_LayerPalaceTreasureLevelSelect>(entrance);
    ASSERT_NE(popup, nullptr);
    // Weak references, because both windows should be destroyed further down and a raw pointer
    // could not be asked whether they were.
    engine::WeakRef<QZ_LayerPalaceTreasureLevelSelect> weakPopup(popup);
    engine::WeakRef<QZ_LayerPalaceTreasureEntrance> weakEntrance(entrance);
    // Each refusal has its own text, 2 giving 90000239 and 3 giving 90000238, and the entrance has
    // to survive both so the player can try again.
    for (uint8_t refused : {2, 3}) {
        clearPrompts();
        push(20307, Body().u8(refused));
        EXPECT_TRUE(testsupport::promptedLine(refused == 2 ? "toast(90000239)" : "toast(90000238)")) << prompts();
        EXPECT_NE(entrance->getParent(), nullptr);
    }
    // Result 1 followed by the confirmed level, which the main screen must show as "4". One more
    // frame runs after the one inside push() before the replacement is checked.
    push(20307, Body().u8(1).u16(4));
    step();
    EXPECT_FALSE(weakEntrance.alive());
    EXPECT_FALSE(weakPopup.alive()) << "the popup goes with the entrance";
    // Searched from the scene, since the entrance it replaces is gone. The manager must also have
    // switched to entered by itself: baseInfo() had set it to 0.
    auto* main = findIn<QZ_LayerPalaceTreasureMain>(scene());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(text(main->getDifficultyLabel()), "4");
    EXPECT_EQ(pt()->getEntered(), 1);
}

TEST_F(PalaceScreensTest, GeneralsFillTheHoldersWithoutGapsAndShowTheirHp) {
    // Covers a half-full bar, a dead general, a full bar, and a general with hp 7 out of a maximum
    // of 0.
    baseInfo(0, 1, 10, {ger(1, 500), ger(2, 0), ger(3, 1000), ger(4, 7, 0)});
    QZ_LayerPalaceTreasureEntrance* entrance = open(QZ_LayerPalaceTreasureEntrance::create());
    QZ_LayerPalaceTreasureMain* main = open(QZ_LayerPalaceTreasureMain::create());
    // Both screens show the same line-up: four generals take holders 0 to 3 with one icon each,
    // and holders 4 and 5 stay empty.
    for (QZ_LayerWindow* screen : {static_cast<QZ_LayerWindow*>(entrance), static_cast<QZ_LayerWindow*>(main)}) {
        for (int i = 0; i < 6; ++i) {
            engine::Node* holder = i < 6 ? (screen == entrance ? entrance->getHolder(i) : main->getHolder(i)) : nullptr;
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->getChildrenCount(), i < 4 ? 1u : 0u) << "holder " << i;
        }
    }
    // Percentages of hp to maximum: 500 of 1000 is 50. The last general has a maximum of 0, which
    // must give 0 rather than a division by zero.
    const float expected[] = {50, 0, 100, 0};
    for (int i = 0; i < 4; ++i) {
        auto* icon = findIn<QZ_NodePalaceTreasureGerState>(entrance->getHolder(i));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->getBar(), nullptr);
        EXPECT_FLOAT_EQ(icon->getBar()->getPercentage(), expected[i]) << i;
        // The mask depends on hp being 0, not on an empty bar: general 4 has a bar at 0 but still
        // 7 hp, so only general 2 is masked.
        EXPECT_EQ(shown(icon->getDieMask()), i == 1) << i;
    }
    // 20322 replaces the generals: every icon lays itself out again.
    push(20322, Body().u8(1).u16(1).raw(ger(1, 0).bytes()));
    // Looked up again instead of reusing the earlier pointer, so the check holds whether the icon
    // was updated in place or replaced.
    auto* first = findIn<QZ_NodePalaceTreasureGerState>(entrance->getHolder(0));
    EXPECT_FLOAT_EQ(first->getBar()->getPercentage(), 0);
    EXPECT_TRUE(shown(first->getDieMask()));
}

TEST_F(PalaceScreensTest, GeneralIconDuringAnAttemptOnlyShowsItsText) {
    // The entered flag of 1 is what puts the icon into the attempt state; both of its buttons then
    // answer with the same text.
    baseInfo(1, 1, 10, {ger(1, 500)});
    QZ_NodePalaceTreasureGerState* icon = open(QZ_NodePalaceTreasureGerState::create(0));
    // The press goes through touch, so the icon needs a position on the screen where the tap can
    // land.
    icon->setPosition(engine::Point(160, 240));
    for (const char* selector : {"onIconClick", "onEnterClick"}) {
        clearPrompts();
        ASSERT_TRUE(press(icon, selector));
        EXPECT_TRUE(testsupport::promptedLine("toast(90000262)")) << selector << prompts();
    }
}

TEST_F(PalaceScreensTest, RedDotFollowsEveryBoxReplyAndBoxesOpenOnlyWhenAsked) {
    struct Case {
        uint8_t a, b, c;
        bool dot;
    };
    baseInfo(1, 1, 10);
    QZ_LayerPalaceTreasureMain* main = open(QZ_LayerPalaceTreasureMain::create());
    // The dot follows state 2 alone: 1, 3, 3 contains a box that can be claimed and still shows
    // none, while a single 2 in any of the tested places turns it on.
    for (const Case& c : {Case{1, 2, 3, true}, Case{1, 3, 3, false}, Case{2, 0, 0, true}}) {
        boxes(3, c.a, c.b, c.c);
        EXPECT_EQ(shown(main->getRewardTip()), c.dot);
    }
    EXPECT_EQ(findIn<QZ_LayerPalaceTreasureReward>(main), nullptr) << "unasked: no box screen";
    clear();
    ASSERT_TRUE(press(main, "onRewardClicked"));
    EXPECT_EQ(sent(), "20311");
    // The same kind of reply as before, but now it answers a request, so it opens the box screen.
    // It holds no 2, so it also clears the dot left on by the last case above.
    boxes(3, 1, 3, 3);
    EXPECT_NE(findIn<QZ_LayerPalaceTreasureReward>(main), nullptr);
    EXPECT_FALSE(shown(main->getRewardTip()));
    ASSERT_TRUE(press(main, "onEnhanceClicked"));
    // Proficiency opens the same way, on the reply after the press. A count of 0 means nothing is
    // owned yet, and the screen must still open.
    push(20318, Body().u8(1).u32(5).u16(0));
    EXPECT_NE(findIn<QZ_LayerPalaceTreasureEnhance>(main), nullptr);
    engine::ScrollView* scroll = main->getScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getTag(), 10);
    EXPECT_EQ(scroll->getDirection(), engine::ScrollViewDirection::Both);
}

TEST_F(PalaceScreensTest, MapAsksForTheChapterOfItsPositionAndOpensItOnlyWhenItAsked) {
    baseInfo(1, 1, 10);
    QZ_LayerPalaceTreasureMain* main = open(QZ_LayerPalaceTreasureMain::create());
    auto* map = findIn<QZ_LayerPalaceTreasureMainMap>(main);
    ASSERT_NE(map, nullptr);
    // Searched within the whole list because opening the main screen may send other requests too.
    EXPECT_NE(sent().find("20324"), std::string::npos) << "the map asks for the pass marks";
    // Two chapters follow the count, each with its pass flag: chapter 1 is passed, chapter 2 is
    // not.
    push(20325, Body().u8(1).u16(2).u16(1).u8(1).u16(2).u8(0));
    EXPECT_TRUE(shown(map->getPassMark(1)));
    EXPECT_FALSE(shown(map->getPassMark(2)));
    EXPECT_FALSE(shown(map->getPassMark(3))) << "no chapter at position 3";
    clearPrompts();
    // Result 4 is a failure. Its text is shown without a request, whereas the success that follows
    // is taken in without opening a window.
    chapterState(1, 0, 3, 4);
    EXPECT_TRUE(testsupport::promptedLine("toast(90000242)")) << "a failure shows even unasked";
    chapterState(1, 0, 3);
    EXPECT_EQ(findIn<QZ_LayerPalaceTreasureBattle>(main), nullptr) << "unasked success opens nothing";
    clear();
    ASSERT_TRUE(press(map, "onBattleClicked"));
    ASSERT_EQ(wire().sent().size(), 1u);
    EXPECT_EQ(wire().sent()[0].number, 20304);
    // The chapter travels as 16 bits with the high byte first, so chapter 1 is 0, 1.
    EXPECT_EQ(wire().sent()[0].body, std::vector<uint8_t>({0, 1}));
    chapterState(1, 0, 3);
    auto* chapter = findIn<QZ_LayerPalaceTreasureBattle>(main);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(text(chapter->getNameLabel()), "Gate");
    EXPECT_EQ(text(chapter->getBuffLabel()), "more attack");
    // Position 3 has no chapter.
    std::vector<engine::Node*> chapterButtons;
    // press() can only reach the last button of a selector, so the one for position 3 is picked by
    // its tag, which holds the position, and its handler is called directly.
    buttons(map, "onBattleClicked", chapterButtons);
    engine::Node* third = nullptr;
    for (engine::Node* b : chapterButtons)
        if (b->getTag() == 3) third = b;
    ASSERT_NE(third, nullptr);
    clear();
    map->onBattleClicked(third, 0);
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(testsupport::promptedLine("toast(90000260)")) << prompts();
}

TEST_F(PalaceScreensTest, DungeonCellsOpenAboveTheChapterLevel) {
    struct Case {
        uint16_t level;
        uint8_t state;
        std::vector<std::string> left;
        std::vector<bool> cleared;
    };
    // A dungeon is cleared when its ID is not above the chapter level: level 101 clears the first
    // cell, 103 clears all three, 0 clears none. An uncleared cell has one try left in state 3 and
    // none in states 2 and 7, which are not the same as cleared.
    for (const Case& c : {Case{0, 3, {"1", "1", "1"}, {false, false, false}}, Case{0, 2, {"0", "0", "0"}, {false, false, false}},
                          Case{0, 7, {"0", "0", "0"}, {false, false, false}}, Case{101, 3, {"0", "1", "1"}, {true, false, false}},
                          Case{103, 3, {"0", "0", "0"}, {true, true, true}}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.state));
        chapterState(1, c.level, c.state);
        // The cells look up their dungeon by index in the chapter's table, so it is loaded before
        // any is created.
        pt()->initPTChapterXml(1);
        for (uint16_t i = 0; i < 3; ++i) {
            QZ_NodePalaceTreasureBattle* cell = open(QZ_NodePalaceTreasureBattle::create(1, i));
            cell->setPosition(engine::Point(160, 240));
            EXPECT_EQ(text(cell->getLeftTimes()), c.left[i]) << i;
            EXPECT_EQ(cell->isCleared(), c.cleared[i]) << i;
            clear();
            ASSERT_TRUE(press(cell, "onBattleClick"));
            if (c.cleared[i]) {
                EXPECT_TRUE(testsupport::promptedLine("toast(90000251)")) << prompts();
                EXPECT_EQ(sent(), "");
            } else {
                // Even a cell with 0 tries left sends its request; only a cleared one stops the
                // press locally. The body is the chapter, then the dungeon ID, each as two bytes:
                // for index 2 that is 0, 1, 0, 103.
                ASSERT_EQ(wire().sent().size(), 1u);
                EXPECT_EQ(wire().sent()[0].body, std::vector<uint8_t>({0, 1, 0, static_cast<uint8_t>(101 + i)}));
            }
            // Every cell is put at the same point, so the old one has to go or it would lie where
            // the next tap lands.
            cell->removeFromParent();
        }
    }
    QZ_NodePalaceTreasureBattle* first = open(QZ_NodePalaceTreasureBattle::create(1, 0));
    // An empty slot shows a single blank, not an empty string, and gets no icon, while the slot
    // after it is filled as usual.
    EXPECT_EQ(text(first->getDropName(0)), " ") << "drop 0 has no item";
    EXPECT_EQ(first->getDropHolder(0)->getChildrenCount(), 0u);
    EXPECT_EQ(text(first->getDropName(1)), "Sword");
    EXPECT_EQ(first->getDropHolder(1)->getChildrenCount(), 1u);
    // Index 9 is past the three rows of the table. Creation must still return a cell, with dungeon
    // ID 0.
    EXPECT_EQ(QZ_NodePalaceTreasureBattle::create(1, 9)->getDungeonID(), 0) << "no dungeon there: nothing filled";
}

TEST_F(PalaceScreensTest, OutcomePopupsStackInArrivalOrderAndCloseWithRefresh) {
    baseInfo(1, 1, 10);
    chapterState(1, 0, 3);
    QZ_LayerPalaceTreasureBattle* chapter = open(QZ_LayerPalaceTreasureBattle::create(1));
    // A lost fight: the counts stored, the fight result reset, one failed popup.
    push(20309, Body().u8(2).u8(3).u8(10).u16(0));
    // The result is used up by the screen that shows it; if it stayed, the same lost fight could
    // be reported again.
    EXPECT_EQ(pt()->getFightResult(), 0);
    auto* failed = findIn<QZ_LayerPalaceTreasureChapterFailed>(chapter);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(text(failed->getLevelLabel()), "3/10");
    push(20309, Body().u8(1).u8(4).u8(10).u16(0));
    std::vector<QZ_LayerPalaceTreasureChapterFailed*> fails;
    collect(chapter, fails);
    // The one popup counted here is the earlier loss, which is still open.
    EXPECT_EQ(fails.size(), 1u) << "a won fight adds none";
    press(failed, "onConfirmClicked");
    step();
    EXPECT_EQ(findIn<QZ_LayerPalaceTreasureChapterFailed>(chapter), nullptr);
    // A cleared chapter and a cleared difficulty: two popups, the later on top.
    wire().clearSent();
    // The 6 ends up in the left label, and the chapter name comes from the chapter the open screen
    // was created for.
    push(20310, Body().u16(4).u8(6));
    push(20316, Body().u8(1));
    push(20316, Body().u8(2));
    auto* success = findIn<QZ_LayerPalaceTreasureChapterSuccess>(chapter);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(text(success->getNameLabel()), "Gate");
    EXPECT_EQ(text(success->getLeftLabel()), "6");
    EXPECT_EQ(text(success->getBuffLabel()), "more attack");
    std::vector<QZ_LayerPalaceTreasureBattleSuccess*> cleared;
    collect(chapter, cleared);
    ASSERT_EQ(cleared.size(), 1u) << "20316 result 2 adds none";
    // A higher child index is drawn later and so lies on top. The sub layer must name that same
    // popup, the latest to arrive.
    EXPECT_GT(chapter->getChildren()->indexOfObject(cleared[0]), chapter->getChildren()->indexOfObject(success));
    EXPECT_EQ(chapter->getSubLayer(), cleared[0]);
    EXPECT_EQ(sent(), "20324 20324") << "each push asks for the pass marks";
    push(20325, Body().u8(1).u16(0));  // its answer takes the wait mask away
    // Closed from the top down: the upper popup covers the other one, which must remain usable
    // after the first is gone.
    ASSERT_TRUE(press(cleared[0], "onConfirmClicked"));
    step();
    EXPECT_EQ(findIn<QZ_LayerPalaceTreasureBattleSuccess>(chapter), nullptr);
    ASSERT_TRUE(press(success, "onConfirmClicked"));
    step();
    EXPECT_EQ(findIn<QZ_LayerPalaceTreasureChapterSuccess>(chapter), nullptr) << "the popup beneath closes too";
}

TEST_F(PalaceScreensTest, ProficiencyGridCostsAndTheMaximum) {
    Body owned;
    owned.u8(1).u32(25).u16(7);
    // The reply lists an ID and a level for each proficiency. All are at level 2, which is the
    // maximum for 7 only.
    for (uint32_t id = 1; id <= 7; ++id) owned.u32(id).u16(id == 7 ? 2 : 2);
    push(20318, owned);
    QZ_LayerPalaceTreasureEnhance* screen = open(QZ_LayerPalaceTreasureEnhance::create());
    const engine::Array* cells = screen->getCells();
    ASSERT_EQ(cells->count(), 7u);
    // Never added to the scene; it only supplies the cell size the layout is computed from.
    auto* probe = QZ_NodePalaceTreasureEnhance::create(0);
    engine::Size cell = probe->getCellSize();
    ASSERT_GT(cell.height, 0);
    // Seven cells at three to a row need three rows, each one cell plus a gap of 20. The position
    // checks below confirm the split: 0 to 2, 3 to 5, then 6 alone, with y falling from row to
    // row.
    EXPECT_FLOAT_EQ(screen->getScroll()->getContentSize().height, 3 * (cell.height + 20));
    EXPECT_FLOAT_EQ(screen->getScroll()->getContentSize().width, 3 * (cell.width + 20));
    std::vector<float> ys;
    for (engine::Ref* o : *cells) ys.push_back(static_cast<engine::Node*>(o)->getPosition().y);
    EXPECT_EQ(ys[0], ys[2]);
    EXPECT_GT(ys[2], ys[3]);
    EXPECT_EQ(ys[3], ys[5]);
    EXPECT_GT(ys[5], ys[6]);
    EXPECT_EQ(screen->getSelectedID(), 1u) << "the first is selected";
    // The cost of the selected proficiency over the points owned: 10 for the first, out of 25.
    EXPECT_EQ(text(screen->getPointLabel()), "10/25");
    auto* first = static_cast<QZ_NodePalaceTreasureEnhance*>(cells->objectAtIndex(0));
    auto* second = static_cast<QZ_NodePalaceTreasureEnhance*>(cells->objectAtIndex(1));
    // Both values are 150 times level 2, so 300. With percentage 0 it is shown in hundredths as
    // 3.0%, with percentage 1 as the plain number.
    EXPECT_EQ(text(first->getDescLabel()), "3.0%");
    EXPECT_EQ(text(second->getDescLabel()), "300");
    EXPECT_TRUE(shown(first->getSelectMark()));
    // Proficiency 3 costs 30: short of points.
    ASSERT_TRUE(press(static_cast<engine::Node*>(cells->objectAtIndex(2)), "onIconClick"));
    EXPECT_EQ(screen->getSelectedID(), 3u);
    EXPECT_FALSE(shown(first->getSelectMark()));
    clear();
    ASSERT_TRUE(press(screen, "onEnhanceClicked"));
    EXPECT_TRUE(testsupport::promptedLine("toast(90000259)")) << prompts();
    // The cost of 30 exceeds the 25 points, so the press ends at the text and nothing reaches the
    // server.
    EXPECT_EQ(sent(), "");
    // Proficiency 7 is at its maximum: the cost of 3 (30) stays for the check.
    screen->selectOne(1);
    screen->selectOne(7);
    EXPECT_EQ(text(screen->getPointLabel()), "90000263");
    EXPECT_EQ(screen->getRememberedCost(), 10u);
    clear();
    ASSERT_TRUE(press(screen, "onEnhanceClicked"));
    ASSERT_EQ(wire().sent().size(), 1u);
    EXPECT_EQ(wire().sent()[0].number, 20319);
    EXPECT_EQ(wire().sent()[0].body, std::vector<uint8_t>({0, 0, 0, 7}));
    // 20320 result 1 rebuilds at the same place with the selection kept.
    engine::Point offset(0, -12);
    // Moved off its starting place first, since a rebuild that reset the scroll position would
    // otherwise go unnoticed.
    screen->getScroll()->setContentOffset(offset, false);
    push(20320, Body().u8(1).u32(7).u16(2).u32(5));
    EXPECT_EQ(screen->getSelectedID(), 7u);
    EXPECT_FLOAT_EQ(screen->getScroll()->getContentOffset().y, offset.y);
    EXPECT_EQ(screen->getCells()->count(), 7u);
}

TEST_F(PalaceScreensTest, WinBoxRowsTakeTheTierOfTheRewardLevel) {
    // A level is raised to the upper end of its tier: 1 and 5 both give 5, 7 gives 10, 25 stays
    // 25, and 26 falls into the open top tier, 99. Level 0 has no tier.
    EXPECT_EQ(QZ_NodePalaceTreasureReward::tierOf(0), 0);
    EXPECT_EQ(QZ_NodePalaceTreasureReward::tierOf(1), 5);
    EXPECT_EQ(QZ_NodePalaceTreasureReward::tierOf(5), 5);
    EXPECT_EQ(QZ_NodePalaceTreasureReward::tierOf(7), 10);
    EXPECT_EQ(QZ_NodePalaceTreasureReward::tierOf(25), 25);
    EXPECT_EQ(QZ_NodePalaceTreasureReward::tierOf(26), 99);
    struct Case {
        uint16_t level;
        uint16_t box;
        bool row;
        int items;
    };
    // A row needs both keys to match. Level 7 is tier 10, where the table has only the entry for
    // box 2, so box 1 finds nothing. Level 26 is tier 99, whose entry belongs to box 1 and holds
    // two items. Level 0 matches no row at all.
    for (const Case& c : {Case{7, 2, true, 1}, Case{26, 1, true, 2}, Case{0, 1, false, 0}, Case{7, 1, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + " box " + std::to_string(c.box));
        // The row takes its level and state from the manager when it is built, so the reply has to
        // come first.
        boxes(c.level, 1, 2, 3);
        QZ_NodePalaceTreasureReward* row = open(QZ_NodePalaceTreasureReward::create(c.box));
        EXPECT_EQ(row->hasRewardRow(), c.row);
        std::vector<QZ_NodeItem*> items;
        collect(row, items);
        EXPECT_EQ(static_cast<int>(items.size()), c.items);
        row->removeFromParent();
    }
    boxes(7, 1, 2, 3);
    struct State {
        uint16_t box;
        bool get, already, mark;
    };
    // One row in each state from the 1, 2, 3 reply above; exactly one of the three nodes may show
    // at a time.
    for (const State& s : {State{1, true, false, false}, State{2, true, false, true}, State{3, false, true, false}}) {
        QZ_NodePalaceTreasureReward* row = open(QZ_NodePalaceTreasureReward::create(s.box));
        EXPECT_EQ(shown(row->getClaimNode()), s.get) << s.box;
        EXPECT_EQ(shown(row->getClaimedNode()), s.already) << s.box;
        EXPECT_EQ(shown(row->getNewMark()), s.mark) << s.box;
    }
}

TEST_F(PalaceScreensTest, ClaimedBoxShowsTheClaimedRewards) {
    // Boxes 2 and 3 can be claimed. The tap goes to the last claim button shown, which is why the
    // request below carries 3.
    boxes(7, 2, 1, 1);
    QZ_LayerPalaceTreasureReward* screen = open(QZ_LayerPalaceTreasureReward::create());
    EXPECT_EQ(text(screen->getPointLabel()), "100");
    std::vector<QZ_NodePalaceTreasureReward*> rows;
    collect(screen, rows);
    ASSERT_EQ(rows.size(), 3u);
    clear();
    ASSERT_TRUE(press(screen, "onGetClick"));
    ASSERT_EQ(wire().sent().size(), 1u);
    EXPECT_EQ(wire().sent()[0].number, 20313);
    EXPECT_EQ(wire().sent()[0].body, std::vector<uint8_t>({3})) << "the last row is box 3";
    push(20314, Body().u8(1).u32(40).u16(1).u32(500).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0));
    // Searched in the whole scene, since the reward window need not be a child of the box screen.
    EXPECT_NE(findIn<QZ_LayerRewardMore>(scene()), nullptr);
}

}  // namespace
}  // namespace bwtest
