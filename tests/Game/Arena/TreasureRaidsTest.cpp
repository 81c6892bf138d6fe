// The one-key raid results: reading the raids, revealing the rows two seconds apart with the list
// following them, the end and reason nodes, a row's reward slots and the close callback.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_LayerOneKeyRob.h"
#include "Game/Arena/QZ_NodeTreasureRobUnit.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "support/WireHarness.h"

namespace arenatest {
namespace {

// The raids reply after its result byte.
void raids(SerBuffer& b, std::initializer_list<uint16_t> values) {
    // The count goes first, as the list reads it to know how many values follow. A caller that
    // needs the whole reply writes the result byte itself before calling this.
    b.WriteUINT16(static_cast<uint16_t>(values.size()));
    for (uint16_t v : values) b.WriteUINT16(v);
}

// Counts its calls, and is a Ref so that its reference count shows whether the layer holds its
// callback target.
class Probe : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(Probe)
    bool init() { return true; }
    void hit() { ++calls; }
    int calls = 0;
};

// Most tests build the list directly from a hand-written buffer, then either check the parsed
// results or run frames to watch the timed reveal. Rows are also created on their own, without a
// list.
class TreasureRaidsTest : public ArenaTest {
protected:
    // The buffer is local and gone on return, so the list has to take what it needs inside create.
    // The list joins the scene so that running frames drives its reveal; a failed create is
    // returned as null for the test to assert on.
    QZ_LayerOneKeyRob* open(std::initializer_list<uint16_t> values, uint8_t reason) {
        SerBuffer b;
        raids(b, values);
        QZ_LayerOneKeyRob* list = QZ_LayerOneKeyRob::create(&b, reason);
        if (list) scene()->addChild(list);
        return list;
    }
    // A missing node and one that is not a label both give "(none)", so a wrong name shows up as a
    // failed comparison instead of a crash.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "(none)";
    }
    // False means hidden or absent alike.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
};

TEST_F(TreasureRaidsTest, SignedRaidValuesGiveWonPiecesLostRaidsAndTheTaskCount) {
    // The values are read as signed 16-bit numbers. 0x01F4 is 500, a win with piece 500; 0x8000 is
    // -32768, a lost raid; 0 is a win without a piece. A win gives 20 reputation and a loss 16.
    QZ_LayerOneKeyRob* list = open({0x01F4, 0x8000, 0}, 1);
    ASSERT_NE(list, nullptr);
    const auto& r = list->getResults();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].won);
    EXPECT_EQ(r[0].pieceItemID, 500u);
    EXPECT_EQ(r[0].reputation, 20u);
    EXPECT_FALSE(r[1].won);
    EXPECT_EQ(r[1].pieceItemID, 0u);
    EXPECT_EQ(r[1].reputation, 16u);
    EXPECT_TRUE(r[2].won);
    EXPECT_EQ(r[2].pieceItemID, 0u);
    EXPECT_EQ(r[2].reputation, 20u);
    // The task count is the number of raids, 3, with the lost one included.
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=4 amount=3"));
    EXPECT_TRUE(m_log.contains("analyseResultPacket ===  result -32768"));
}

TEST_F(TreasureRaidsTest, FiveRowsRevealTwoSecondsApartAndTheListFollowsThem) {
    QZ_LayerOneKeyRob* list = open({1, 2, 3, 4, 5}, 2);
    ASSERT_NE(list, nullptr);
    engine::ScrollView* view = list->getScrollView();
    ASSERT_NE(view, nullptr);
    engine::Node* rows = view->getContainer();
    ASSERT_EQ(rows->getChildrenCount(), 5u);
    // Rows are 100 high, so five make 500. Row 0 sits at the top because y grows upwards: (5 - 1 -
    // 0 + 0.4) x 100 = 440, down to 40 for row 4.
    EXPECT_EQ(rows->getContentSize().height, 500.0f);
    EXPECT_FLOAT_EQ(rows->getChildByTag(0)->getPosition().y, 440.0f);  // (5 - 1 + 0.4) x 100
    EXPECT_FLOAT_EQ(rows->getChildByTag(4)->getPosition().y, 40.0f);
    // Row i appears at 2 x i seconds, and the samples lie just beside those moments. The offset
    // keeps its starting -250 for three rows; then it is -100 with one row still to come and 0
    // with none.
    struct Moment {
        double at;
        int shownRows;
        float offset;
    } moments[] = {{0.1, 1, -250}, {4.1, 3, -250}, {6.1, 4, -100}, {7.9, 4, -100}, {8.1, 5, 0}};
    double now = 0;
    for (const Moment& m : moments) {
        // runFor takes a duration, not a point in time, so only the gap since the last sample is
        // run.
        frames().runFor(m.at - now);
        now = m.at;
        int visible = 0;
        for (int i = 0; i < 5; ++i) visible += rows->getChildByTag(i)->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, m.shownRows) << "at " << m.at;
        EXPECT_FLOAT_EQ(view->getContentOffset().y, m.offset) << "at " << m.at;
        // The end node must appear together with the last row and not before it.
        EXPECT_EQ(list->getEnd()->isVisible(), m.shownRows == 5) << "at " << m.at;
    }
    EXPECT_TRUE(list->getNoTimes()->isVisible());
    EXPECT_FALSE(list->getCanCompose()->isVisible());
}

TEST_F(TreasureRaidsTest, NoRaidsShowAnEmptyListAndNoEnd) {
    QZ_LayerOneKeyRob* list = open({}, 1);
    ASSERT_NE(list, nullptr);
    // Five seconds would have revealed three rows, so an end node started by the timer would show
    // by now.
    frames().runFor(5.0);
    EXPECT_EQ(list->getScrollView()->getContainer()->getChildrenCount(), 0u);
    EXPECT_FALSE(list->getEnd()->isVisible());
    EXPECT_FALSE(list->getCanCompose()->isVisible());
    EXPECT_FALSE(m_log.contains("QZ_TaskManager::addTime"));
}

TEST_F(TreasureRaidsTest, ACutReplyKeepsTheRaidsRead) {
    SerBuffer b;
    // The count promises four raids, but only the value 7 is complete, followed by half of a
    // second value. The list must still be created, and the missing raids must not turn into rows.
    b.WriteUINT16(4);
    b.WriteUINT16(7);
    b.WriteUINT8(1);
    QZ_LayerOneKeyRob* list = QZ_LayerOneKeyRob::create(&b, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->getResults().size(), 1u);
}

TEST_F(TreasureRaidsTest, ARowShowsTheReputationThenThePieceInItsQualityColour) {
    // Quality 3 matches the star given to the piece below, which links the template to the colour
    // 1, 2, 3.
    writeTable("xml/description/quality.xml", "<root><q id=\"3\" r=\"1\" g=\"2\" b=\"3\"/></root>");
    writeTable("xml/description/config.xml", "<config><file path=\"quality.xml\"/></config>");
    // The description table is a singleton too; dropping it makes the next lookup read the files
    // just written.
    QZ_DescriptionCommonTable::destroyInstance();
    ItemTemplete* piece = ItemTemplete::create();
    piece->setItemID(500);
    piece->setItemName("P500");
    piece->setItemStar(3);
    ItemManager::getInstance()->addItemTemplete(piece);

    sOneKeyTreasureRobResult won = sOneKeyTreasureRobResult::fromWire(500);
    // The row index starts at 0 and the title at 1, so index 2 shows N3.
    QZ_NodeTreasureRobUnit* row = QZ_NodeTreasureRobUnit::create(&won, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "m_pTTFTitle"), "N3");
    EXPECT_TRUE(shown(row, "m_pNodeWin"));
    EXPECT_FALSE(shown(row, "m_pNodeLose"));
    // Slot 1 holds the reputation and slot 2 the piece, coloured on both name and frame. Slot 3
    // has nothing to show and is hidden.
    EXPECT_EQ(text(row, "m_pName1"), "R20");
    EXPECT_EQ(text(row, "m_pName2"), "P500*1");
    EXPECT_EQ(member(row, "m_pName2")->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(member(row, "m_pIconFrame2")->getColor(), engine::Color3B(1, 2, 3));
    for (const char* n : {"m_pName3", "m_pIcon3", "m_pIconFrame3"}) EXPECT_FALSE(shown(row, n)) << n;

    sOneKeyTreasureRobResult lost = sOneKeyTreasureRobResult::fromWire(0x8000);
    QZ_NodeTreasureRobUnit* lostRow = QZ_NodeTreasureRobUnit::create(&lost, 0);
    EXPECT_TRUE(shown(lostRow, "m_pNodeLose"));
    EXPECT_EQ(text(lostRow, "m_pName1"), "R16");
    // A lost raid has no piece, so only the reputation slot remains.
    for (const char* n : {"m_pName2", "m_pIcon2", "m_pName3"}) EXPECT_FALSE(shown(lostRow, n)) << n;

    // A piece without template leaves its slot hidden.
    sOneKeyTreasureRobResult unknown = sOneKeyTreasureRobResult::fromWire(777);
    EXPECT_FALSE(shown(QZ_NodeTreasureRobUnit::create(&unknown, 0), "m_pName2"));
}

TEST_F(TreasureRaidsTest, ClosingRunsTheRetainedCallbackOnceAndLeaves) {
    // Both buttons have to end in the same close path, so the same checks run for each with a new
    // list and probe.
    for (const char* button : {"onCloseClick", "onConfirm"}) {
        Probe* probe = Probe::create();
        engine::RetainScope keepProbe(probe);
        QZ_LayerOneKeyRob* list = open({0}, 1);
        ASSERT_NE(list, nullptr);
        // Closing takes the list off the scene, yet the test still reads its parent and calls it
        // again, so it needs its own reference.
        engine::RetainScope keep(list);
        const int before = probe->getReferenceCount();
        list->setCallBack(probe, callfunc_selector(Probe::hit));
        EXPECT_EQ(probe->getReferenceCount(), before + 1) << button;  // the layer holds its target
        frames().runFor(1.0);
        // The count is read again after the frames, since they may drop the autorelease reference
        // left by create. Closing must then give back exactly the one the layer took.
        const int held = probe->getReferenceCount();
        ASSERT_TRUE(press(list, button)) << button;
        EXPECT_EQ(probe->calls, 1) << button;
        EXPECT_EQ(probe->getReferenceCount(), held - 1) << button;
        EXPECT_EQ(list->getParent(), nullptr) << button;
        // A second close on the detached layer must not run the callback again.
        list->onConfirm(nullptr, 0);
        EXPECT_EQ(probe->calls, 1) << button;
    }
}

TEST_F(TreasureRaidsTest, TheRobScreensRaidsReplyOpensTheListThatRedrawsItOnClose) {
    QZ_TreasureScrambleManager::getInstance();
    QZ_TreasureRobTable* screen = QZ_TreasureRobTable::create();
    scene()->addChild(screen);
    step();
    SerBuffer b;
    b.WriteUINT8(2);
    raids(b, {500});
    // The handler is called directly with the reply's body. The leading 2 is the result byte, read
    // by the screen before the list gets the rest.
    screen->sc_plunder_raids(&b);
    QZ_LayerOneKeyRob* list = onRunningScene<QZ_LayerOneKeyRob>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getResults().size(), 1u);
    // The step clears the screen's dirty flag first, so the flag seen after closing can only come
    // from the callback.
    step();
    EXPECT_FALSE(screen->isDirty());
    list->onConfirm(nullptr, 0);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(onRunningScene<QZ_LayerOneKeyRob>(), nullptr);
    // This fixture has no teardown of its own, so the manager created above is dropped here.
    QZ_TreasureScrambleManager::destroyInstance();
}

}  // namespace
}  // namespace arenatest
