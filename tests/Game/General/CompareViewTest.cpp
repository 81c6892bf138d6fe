// The compare view of another player's team: heads and pages for filled positions only, the start
// index, destinies tested against that team and its lieutenants, and the records' objects kept
// while it shows and let go when it closes.
#include "GerViewFixture.h"

#include "Common/QZ_TextMgr.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_DestinyData.h"
#include "Game/General/QZ_LayerEqCompare.h"
#include "Game/General/QZ_LayerEqOther.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemData.h"
#include "Game/Team/Lieu_ViewData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace gerview {
namespace {

// Opens the compare view on nine team records built by hand and checks what it shows, where it
// scrolls and which objects it holds. An index into m_records is a team position, while heads,
// pages and the start index count only the filled positions, so the two numbers part as soon as a
// position is left empty. Records must be filled before the view opens, because it keeps its own
// set of them. Moves take several frames, so a test steps before it reads where a strip or page
// has come to rest.
class CompareViewTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
        m_lieutenants = engine::Array::create();
        m_lieutenants->retain();
    }
    void TearDown() override {
        for (TeamDataStruct& r : m_records) r.clear();
        engine::safeRelease(m_lieutenants);
        GerViewTest::TearDown();
    }
    // The general's numbers follow from its position: position 3 gets uid 503 and level 23, which
    // the page's level label must show later. The position indexes m_records directly, so it must
    // lie in 0 to 8.
    GerData* other(int pos, uint16_t type, uint16_t rank = 0) {
        GerData* g = GerData::create();
        g->setGerID(500 + static_cast<uint64_t>(pos));
        g->setGerTypeID(type);
        g->setGerQuallity(rank);
        g->setGerLevel(static_cast<uint16_t>(20 + pos));
        m_records[pos].setGer(g);
        return g;
    }
    void lieutenant(uint16_t type) {
        Lieu_ViewData* l = Lieu_ViewData::create();
        l->setGerType(type);
        m_lieutenants->addObject(l);
    }
    // Passes pointers to all nine records, empty ones too, since leaving those out is the view's
    // own work. The 120 and 345 are bonuses in hundredths of a percent and show as 1.2% and 3.5%.
    // A failed create comes back as null, so callers check for it first.
    QZ_LayerEqCompare* open(int index) {
        TeamDataStruct* list[9];
        for (int i = 0; i < 9; ++i) list[i] = &m_records[i];
        QZ_LayerEqCompare* view = QZ_LayerEqCompare::create(list, m_lieutenants, index, "Cao", 120, 345);
        if (view) m_host->pushLayer(view, true);
        step();
        return view;
    }
    // Here n counts heads in the strip, not team positions. The cell carries tag n and the head
    // inside it tag 50; a cell that does not exist gives null.
    QZ_NodeGerAid* head(QZ_LayerEqCompare* v, int n) {
        engine::Node* cell = v->getStripContainer()->getChildByTag(n);
        return cell ? dynamic_cast<QZ_NodeGerAid*>(cell->getChildByTag(50)) : nullptr;
    }
    QZ_LayerEqOther* page(QZ_LayerEqCompare* v, int n) {
        return dynamic_cast<QZ_LayerEqOther*>(v->getPageContainer()->getChildByTag(n));
    }
    void settle() {
        for (int i = 0; i < 20; ++i) step();
    }

    QZ_LayerWindow* m_host = nullptr;
    TeamDataStruct m_records[9];
    engine::Array* m_lieutenants = nullptr;
};

TEST_F(CompareViewTest, HeadsAndPagesOnlyForFilledPositions) {
    other(0, 1002);
    other(3, 1001, 12);
    QZ_LayerEqCompare* v = open(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getStripCount(), 2);
    EXPECT_EQ(v->getPageCount(), 2);
    ASSERT_NE(head(v, 1), nullptr);
    EXPECT_EQ(head(v, 0)->getIndex(), 0);
    EXPECT_EQ(head(v, 1)->getIndex(), 3);
    EXPECT_EQ(head(v, 1)->getType(), 14);
    ASSERT_NE(page(v, 1), nullptr);
    EXPECT_EQ(page(v, 1)->getPosition(), 3);
    EXPECT_TRUE(shown(page(v, 1)));
    EXPECT_FALSE(shown(page(v, 0)));
    EXPECT_FALSE(shown(v->getArrow(0)));
    EXPECT_EQ(textOf(v->getTitleLabel()), "Cao");
    EXPECT_EQ(textOf(page(v, 1)->getLevelLabel()), "23");
    EXPECT_EQ(textOf(page(v, 1)->getAidAddAtk()), "(+1.2%)");
    EXPECT_EQ(textOf(page(v, 1)->getAidAddHp()), "(+3.5%)");
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(shown(page(v, 1)->getTreasureCover(k))) << "the other's treasures are open";
    EXPECT_EQ(page(v, 1)->getCardHolder()->getChildrenCount(), 1u);
    // Quality 12 on five stars: one red star after them.
    EXPECT_TRUE(shown(page(v, 1)->getStar(5)));
    EXPECT_FALSE(shown(page(v, 1)->getStar(6)));
    // The first head moves the view back.
    head(v, 0)->onIconClick(nullptr);
    settle();
    EXPECT_EQ(v->getIndex(), 0);
    EXPECT_FLOAT_EQ(v->getPageContainer()->getPosition().x, 0);
    EXPECT_TRUE(shown(page(v, 0)));
    EXPECT_FALSE(shown(page(v, 1)));
}

TEST_F(CompareViewTest, AStartIndexPastThePagesShowsTheLast) {
    other(1, 1002);
    other(4, 1003);
    // Two filled positions make pages 0 and 1, so 6 and 2 come down to 1 and -3 comes up to 0.
    struct Case { int index, shown; } cases[] = {{6, 1}, {2, 1}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        QZ_LayerEqCompare* v = open(c.index);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getIndex(), c.shown) << c.index;
        const float w = v->getPages()->getViewSize().width;
        EXPECT_FLOAT_EQ(v->getPageContainer()->getPosition().x, -c.shown * w) << c.index;
        v->popLayer(false);
        step();
    }
}

TEST_F(CompareViewTest, AnEmptyTeamChoosesNothing) {
    QZ_LayerEqCompare* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getPageCount(), 0);
    EXPECT_EQ(v->getStripCount(), 0);
    v->moveToIndex(0);
    settle();
    EXPECT_EQ(v->getIndex(), 0);
}

TEST_F(CompareViewTest, StripFollowsTheChosenHead) {
    for (int p = 0; p < 6; ++p) other(p, 1002);
    QZ_LayerEqCompare* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shown(v->getArrow(1)));
    const float cell = v->getCellWidth();
    // The strip keeps the chosen head second, so index 2 shifts it one cell and index 3 two. With
    // six heads it stops at -2, which is why index 5 gives -2 and not -4. The last case leaves the
    // view on page 5, where the swipe below begins.
    struct Case { int index; float cells; } cases[] = {{1, 0}, {2, -1}, {3, -2}, {5, -2}};
    for (const Case& c : cases) {
        v->moveToIndex(c.index);
        settle();
        EXPECT_FLOAT_EQ(v->getStripContainer()->getPosition().x, c.cells * cell) << c.index;
    }
    const float w = v->getPages()->getViewSize().width;
    // Page 5 rests at -5 widths, so -4.4 is a pull of 0.6 of a width towards page 4, more than
    // half. No touch is simulated, so the scroll callback is called by hand.
    v->getPageContainer()->setPosition(engine::Point(-4.4f * w, 0));  // a flick back from the last
    v->scrollViewDidScroll(v->getPages());
    settle();
    EXPECT_EQ(v->getIndex(), 4);
}

// The three lieutenants cover the needs 1002, 1003 and 1004, and an id without a template does not
// stand in the way, so the first label takes the colour of a fulfilled destiny.
TEST_F(CompareViewTest, DestiniesAreTestedAgainstTheOtherTeam) {
    // 1001's destinies: 1 a bond of 1002, 1003, 9999 (no template), 1004; 2 items 30001, 30002;
    // 77 missing.
    other(0, 1001);
    lieutenant(1002);
    lieutenant(1003);
    lieutenant(1004);
    QZ_LayerEqCompare* v = open(0);
    ASSERT_NE(v, nullptr);
    QZ_LayerEqOther* p = page(v, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(textOf(p->getDestinyLabel(0)), "[bond]");
    EXPECT_EQ(p->getDestinyLabel(0)->getColor(), engine::Color3B(67, 248, 255)) << "all needed stand as lieutenants";
    EXPECT_FALSE(shown(p->getDestinyLabel(2)));
    EXPECT_TRUE(p->IsFindInTeam(1001, false));
    EXPECT_FALSE(p->IsFindInTeam(1002, false)) << "the player's own line-up is not asked";
    // The second argument decides what an id of 0 means: found with false, not found with true. An
    // id without a template is not found here, yet the lieutenant check below accepts it.
    EXPECT_TRUE(p->IsFindInTeam(0, false));
    EXPECT_FALSE(p->IsFindInTeam(0, true));
    EXPECT_FALSE(p->IsFindInTeam(9999, false));
    EXPECT_TRUE(p->isActiveDestinyInLiteam(9999, false));
    EXPECT_FALSE(p->isActiveDestinyInLiteam(1005, true));
    // A bond of four zero needs holds.
    QZ_DestinyData zero;
    zero.setDestinyType(1);
    EXPECT_TRUE(p->IsUnLockDestiny(&zero, v->getRecord(0)));
    zero.setDestinyNeed1(1005);
    EXPECT_FALSE(p->IsUnLockDestiny(&zero, v->getRecord(0)));
    // Need 1 still asks for the absent 1005, so the hit in the list alone makes the destiny hold.
    zero.setdestinyNeedlist2(1001);
    EXPECT_TRUE(p->IsUnLockDestiny(&zero, v->getRecord(0))) << "a listed general in the team";
    // Items: a known item is looked for among the record's items.
    itemRow(30001, "Sword", 3);
    QZ_DestinyData arms;
    arms.setDestinyType(2);
    arms.setDestinyNeed1(30001);
    EXPECT_FALSE(p->IsUnLockDestiny(&arms, v->getRecord(0)));
    ItemData* sword = engine::autoreleased(new ItemData());
    sword->setItemID(30001);
    // The sword reaches the fixture's record after the view has taken its own, so a second page is
    // created straight on m_records to see it. Slot 2 appears under name label 1, and label 0
    // shows the stock text for the empty slot 1.
    m_records[0].setItem(2, sword);
    QZ_LayerEqOther* alone = QZ_LayerEqOther::create(m_records, m_lieutenants, 0, 0, 0);
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(alone->IsUnLockDestiny(&arms, m_records[0]));
    EXPECT_EQ(textOf(alone->getItemName(1)), "Sword");
    EXPECT_EQ(textOf(alone->getItemName(0)), QZ_TextMgr::getText("10000310"));
}

TEST_F(CompareViewTest, RecordObjectsAreHeldWhileShownAndLetGoOnClose) {
    GerData* g = other(2, 1002);
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemID(1);
    m_records[2].setItem(4, item);
    // The test's own references keep both objects readable after the view has closed. A count of 1
    // at the end then means that neither the records nor the view still hold them.
    g->retain();
    item->retain();
    QZ_LayerEqCompare* v = open(0);
    ASSERT_NE(v, nullptr);
    m_records[2].clear();  // the opener frees its records once the view has them
    EXPECT_GT(g->getReferenceCount(), 1);
    EXPECT_EQ(v->getRecord(2).getGer(), g);
    EXPECT_EQ(v->getRecord(2).getItem(4), item);
    v->onBackClicked(nullptr, 0);
    step();
    EXPECT_EQ(g->getReferenceCount(), 1);
    EXPECT_EQ(item->getReferenceCount(), 1);
    g->release();
    item->release();
}

}  // namespace
}  // namespace gerview
