// The rebirth screen and overview: the two sides, the cost order, the request and its reply,
// paging by swipes and the lock after a page change.
#include "RoleScreenFixture.h"

#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/CostEnoughCount.h"
#include "Game/Role/QZ_LayerRebornIntro.h"
#include "Game/Role/QZ_LayerRebornMain.h"
#include "Game/Role/QZ_LayerRoleDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/AutoreleasePool.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

std::string textOf(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }

// The file name of the picture a sprite shows ("" for none).
std::string frameOf(engine::Sprite* sprite) {
    // Both a null sprite and a sprite without a frame end in an empty name, so "" can't tell the
    // two apart. Only the part after the last slash is returned, because the resource folder
    // differs from run to run; a name without a slash comes back whole, since npos + 1 wraps to 0.
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    if (!frame) return "";
    const std::string& name = frame->getTextureName();
    return name.substr(name.find_last_of('/') + 1);
}

// Widens access to inherited members through using-declarations and adds no behaviour of its own,
// so what a test sees is the real screen's state.
class RebornMainProbe : public QZ_LayerRebornMain {
public:
    static RebornMainProbe* make() {
        RebornMainProbe* p = new RebornMainProbe();
        return engine::autoreleasedIfInit(p, p->init());
    }
    // "id:name*num:ok" per cost holder with an icon, holder 1 first.
    std::string holders() const {
        std::string out;
        for (engine::Node* holder : m_pNodeCost) {
            // An empty holder is skipped without leaving a mark. The text therefore gives the
            // order of the icons shown, not which holder each one sits in.
            if (!holder || holder->getChildrenCount() == 0) continue;
            // The cast is unchecked: it relies on the first child of a holder being its
            // QZ_NodeItem. Another node placed before the icon would break this reading.
            auto* icon = static_cast<QZ_NodeItem*>(holder->getChildren()->objectAtIndex(0));
            if (!out.empty()) out += " ";
            out += std::to_string(icon->getItemType()) + ":" + icon->getNameAndCost() +
                   (icon->isNotEnoughShown() ? ":lack" : ":ok");
        }
        return out;
    }
    using QZ_LayerRebornMain::m_pLabelCurrentRebornNum;
    using QZ_LayerRebornMain::m_pLabelNextRebornNum;
    using QZ_LayerRebornMain::m_pSpriteCurrentPic;
    using QZ_LayerRebornMain::m_pSpriteCurrentTag;
    using QZ_LayerRebornMain::m_pSpriteNextTag;
};

class RebornIntroProbe : public QZ_LayerRebornIntro {
public:
    static RebornIntroProbe* make() {
        RebornIntroProbe* p = new RebornIntroProbe();
        return engine::autoreleasedIfInit(p, p->init());
    }
    using QZ_LayerRebornIntro::m_pLabelCurrentRebornNum;
    using QZ_LayerRebornIntro::m_pLabelNeed;
    using QZ_LayerRebornIntro::m_pNodeScroll;
    using QZ_LayerRebornIntro::m_pSpriteRebornTag;
};

class DetailProbe : public QZ_LayerRoleDetail {
public:
    static DetailProbe* make() {
        DetailProbe* p = new DetailProbe();
        return engine::autoreleasedIfInit(p, p->init());
    }
    using QZ_LayerRoleDetail::m_pSpriteRebornTag;
};

// Writes three frame pictures before a test body runs, so that the tags of rebirths 1 to 3 have a
// file to show as soon as a screen opens.
class RebornTest : public rolescreen::RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        for (int k = 1; k <= 3; ++k) writeImage("frame_" + std::to_string(k) + ".png");
    }
    // Sets the rebirth count before the screen is made, so the first fill already works with it.
    // The closing step runs one frame with the screen in the scene. EXPECT_NE stands here because
    // gtest's ASSERT macros need a function returning void; the null check then guards addChild.
    RebornMainProbe* openMain(int reborn) {
        role()->setRebornNum(static_cast<uint8_t>(reborn));
        RebornMainProbe* screen = RebornMainProbe::make();
        EXPECT_NE(screen, nullptr);
        if (screen) scene()->addChild(screen);
        step();
        return screen;
    }
    // Same order as openMain: the count comes first, because the overview picks its opening page
    // from it.
    RebornIntroProbe* openIntro(int reborn) {
        role()->setRebornNum(static_cast<uint8_t>(reborn));
        RebornIntroProbe* screen = RebornIntroProbe::make();
        EXPECT_NE(screen, nullptr);
        if (screen) scene()->addChild(screen);
        step();
        return screen;
    }
    // A point inside the overview's page frame, moved by dx.
    engine::Point inFrame(RebornIntroProbe* intro, float dx = 0) {
        // Starts from the middle of the node in its own coordinates and converts to world space,
        // which is what the swipes are given. With dx = -20 the point lies 20 units left of the
        // middle, so swiping to it from inFrame(intro) is a swipe to the left.
        engine::Size s = intro->m_pNodeScroll->getContentSize();
        return intro->m_pNodeScroll->convertToWorldSpace(engine::Point(s.width / 2 + dx, s.height / 2));
    }
};

// With three rows and a role at 3 there is no row 4 to show. The cost array still exists but is
// empty, and the click must stop at the toast: a 16601 sent here would ask for a rebirth the table
// doesn't have.
TEST_F(RebornTest, AtTheLastRebirth_TheNextSideIsUnknownAndTheButtonOnlyTells) {
    writeRebirths(3);
    RebornMainProbe* screen = openMain(3);
    EXPECT_EQ(textOf(screen->m_pLabelCurrentRebornNum), "R3");
    EXPECT_EQ(frameOf(screen->m_pSpriteCurrentTag), "frame_3.png");
    EXPECT_EQ(textOf(screen->m_pLabelNextRebornNum), "??");
    EXPECT_FALSE(screen->m_pSpriteNextTag->isVisible());
    EXPECT_EQ(screen->getCostArray()->count(), 0u);
    EXPECT_EQ(screen->holders(), "");
    screen->onRebornClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(60000240)");
    EXPECT_EQ(wire().sentCount(16601), 0u);
}

// Count 0 has no row of its own, so the current tag gets no picture while the label still reads
// R0. The next side takes row 1, and the click sends exactly one request.
TEST_F(RebornTest, ANeverRebornRole_KeepsTheCurrentFrameAndShowsTheFirstRebirthNext) {
    writeRebirths(3);
    RebornMainProbe* screen = openMain(0);
    EXPECT_EQ(textOf(screen->m_pLabelCurrentRebornNum), "R0");
    EXPECT_EQ(frameOf(screen->m_pSpriteCurrentTag), "");
    EXPECT_EQ(textOf(screen->m_pLabelNextRebornNum), "R1");
    EXPECT_TRUE(screen->m_pSpriteNextTag->isVisible());
    EXPECT_EQ(frameOf(screen->m_pSpriteNextTag), "frame_1.png");
    screen->onRebornClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16601), 1u);
}

// Without a talentPicId setting the title's card is used; once the setting names picture 2, the
// row with that id in pic_level.xml wins over the card.
TEST_F(RebornTest, ThePortrait_IsTheTitleCardOrTheTalentPicture) {
    writeRebirths(1);
    writeTitle(1, 0, 0);
    writeImage("fcard.png");
    writeImage("head_2.png");
    writeTable("xml/pic_level.xml", "<pics><pic id=\"2\" level=\"0\" icon=\"head_2.png\"/></pics>");
    role()->setTitle(1);
    role()->setSex(2);
    RebornMainProbe* screen = openMain(0);
    EXPECT_EQ(frameOf(screen->m_pSpriteCurrentPic), "fcard.png");
    engine::SettingsStore::getInstance()->setIntegerForKey("talentPicId", 2);
    // The setting changes under an open screen, so the portrait is drawn again by calling
    // onResetWnd before the second check.
    screen->onResetWnd();
    EXPECT_EQ(frameOf(screen->m_pSpriteCurrentPic), "head_2.png");
    EXPECT_TRUE(m_log.contains("获取出来的图片名称head_2.png"));
}

// Item 100 has a count of 0 and drops out. Of the rest, 200 has 1 of 5 and 300 has 0 of 2, so both
// lack; 400 has 3 of 1 and is enough. Exchanging the first and last of 200, 300, 400 gives 400,
// 300, 200, which is why 300 comes before 200 although the table lists it later.
TEST_F(RebornTest, Costs_SkipZeroCountsAndPutTheAffordableFirst) {
    writeTable("xml/reborn_info.xml",
               "<root><info rebornnum=\"1\" need=\"n\" costid1=\"100\" costnum1=\"0\" costid2=\"200\" costnum2=\"5\" "
               "costid3=\"300\" costnum3=\"2\" costid4=\"400\" costnum4=\"1\" intro=\"i\" frame=\"frame_1.png\"/>"
               "</root>");
    for (int id : {100, 200, 300, 400}) addItemTemplate(static_cast<uint16_t>(id), "item" + std::to_string(id));
    addItem(1, 200, 1);
    addItem(2, 400, 3);
    RebornMainProbe* screen = openMain(0);
    EXPECT_EQ(screen->holders(), "400:item400*1:ok 300:item300*2:lack 200:item200*5:lack");
}

// Gold counts together with its second field: 20 + 10 = 30 meets a cost of 30, so an exact amount
// is enough and neither field alone would do. Coin has 400 of 500 and lacks. No items are added
// for either id, so the amounts can come only from the role.
TEST_F(RebornTest, CurrencyCosts_CountTheRoleValues) {
    writeTable("xml/reborn_info.xml",
               "<root><info rebornnum=\"1\" costid1=\"21100\" costnum1=\"500\" costid2=\"21101\" costnum2=\"30\"/>"
               "</root>");
    addItemTemplate(21100, "coin");
    addItemTemplate(21101, "gold");
    role()->setCoin(400);
    role()->setGold(20);
    role()->setGoldBoune(10);
    RebornMainProbe* screen = openMain(0);
    EXPECT_EQ(screen->holders(), "21101:gold*30:ok 21100:coin*500:lack");
}

// In each case the result is what you get by exchanging the first lacking cost with the last
// affordable one, until no affordable cost stands behind a lacking one. For 1 lacking, 2 and 3
// affordable, 1 and 3 change places and give "3 2 1", where a stable sort would give "2 3 1".
TEST(RebornCostOrder, TheExchangeWalk_IsNotStable) {
    struct Case {
        std::vector<std::pair<int, bool>> costs;
        std::string expected;
    };
    const Case cases[] = {
        {{{1, false}, {2, true}, {3, true}}, "3 2 1"},
        {{{1, false}, {2, false}, {3, true}}, "3 2 1"},
        {{{1, true}, {2, false}, {3, true}}, "1 3 2"},
        {{{1, false}, {2, true}, {3, false}, {4, true}}, "4 2 3 1"},
        {{{1, true}, {2, true}}, "1 2"},
    };
    for (const Case& c : cases) {
        engine::Array* costs = engine::Array::create();
        for (const auto& entry : c.costs) costs->addObject(CostEnoughCount::create(entry.first, 1, entry.second));
        QZ_LayerRebornMain::orderCosts(costs);
        std::string order;
        for (engine::Ref* r : *costs)
            order += (order.empty() ? "" : " ") + std::to_string(static_cast<CostEnoughCount*>(r)->getPropId());
        EXPECT_EQ(order, c.expected);
    }
    // A plain TEST has no engine fixture to tear down, so the pool is emptied here, after the last
    // use of the created objects.
    engine::AutoreleasePool::getInstance()->clear();
}

// Follows one request through a refusal and a success. The detail popup stays alive outside the
// scene as the logic parent of the rebirth screen, and must hear the reply as well, so that it is
// already up to date when it comes back.
TEST_F(RebornTest, ASuccessfulRebirth_RefreshesBothScreensAndAsksForTheRecord) {
    writeRebirths(3);
    role()->setLevel(40);
    role()->setRebornLimit(30);
    DetailProbe* detail = DetailProbe::make();
    scene()->addChild(detail, 3, 114);
    step();
    detail->onRebornClick(nullptr);
    QZ_LayerRebornMain* screen = nullptr;
    // The popup creates the rebirth screen itself, so the test has no pointer to it and finds it
    // by type among the scene's children.
    for (engine::Ref* child : *scene()->getChildren())
        if (auto* s = dynamic_cast<QZ_LayerRebornMain*>(child)) screen = s;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(detail->getParent(), nullptr);
    EXPECT_EQ(screen->getLogicParent(), detail);
    screen->onRebornClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(16601), 1u);
    // A first byte of 0 is a refusal: no 10101 goes out and the popup's tag stays hidden.
    wire().reply(16602).u8(0).push();
    m_log.clear();
    dispatch();
    EXPECT_EQ(wire().sentCount(10101), 0u);
    EXPECT_FALSE(detail->m_pSpriteRebornTag->isVisible());
    // A first byte of 1 is a success and the second byte is the new count. The role goes from 0
    // straight to 2, which shows that the count is taken from the reply and not raised by one.
    wire().reply(16602).u8(1).u8(2).push();
    dispatch();
    EXPECT_EQ(role()->getRebornNum(), 2);
    EXPECT_EQ(wire().sentCount(10101), 1u);
    // One more frame runs before the popup's tag and the log are checked; the role's count and the
    // 10101 request are already there after the dispatch.
    step();
    EXPECT_TRUE(m_log.contains("当前的转生次数2"));
    EXPECT_TRUE(detail->m_pSpriteRebornTag->isVisible());
    EXPECT_EQ(frameOf(detail->m_pSpriteRebornTag), "frame_2.png");
    // Leaving the rebirth screen puts the same popup object back under its old tag 114, not a new
    // one.
    screen->popLayer(false);
    step();
    EXPECT_EQ(scene()->getChildByTag(114), detail);
}

// Pages count from 1 and lie side by side, so page p sits at an offset of -(p - 1) frame widths.
// Page 2 of 3 gives minus one width in a content three widths wide, with one child per page.
TEST_F(RebornTest, TheOverview_OpensOnTheRolesRebirthWithPagesAsWideAsTheFrame) {
    writeRebirths(3);
    RebornIntroProbe* intro = openIntro(2);
    EXPECT_EQ(intro->getPage(), 2);
    engine::Size frame = intro->m_pNodeScroll->getContentSize();
    engine::ScrollView* view = intro->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getContentSize().width, frame.width * 3);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -frame.width);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 3u);
    EXPECT_EQ(textOf(intro->m_pLabelCurrentRebornNum), "R2");
    EXPECT_EQ(textOf(intro->m_pLabelNeed), "need 2");
    EXPECT_EQ(frameOf(intro->m_pSpriteRebornTag), "frame_2.png");
}

// There is no page 0: a count of 0 is raised to page 1, which lies at offset 0.
TEST_F(RebornTest, ANeverRebornRole_OpensTheOverviewOnPage1) {
    writeRebirths(3);
    RebornIntroProbe* intro = openIntro(0);
    EXPECT_EQ(intro->getPage(), 1);
    EXPECT_FLOAT_EQ(intro->getScrollView()->getContentOffset().x, 0);
}

// A move to the left goes to the next page, a move to the right goes back, and 20 points is the
// smallest move that counts. getPage changes at once, while the labels follow later, so the two
// disagree during the lock.
TEST_F(RebornTest, SwipesOf19PointsMoveNothingAnd20MoveAPageWithATouchLock) {
    writeRebirths(3);
    RebornIntroProbe* intro = openIntro(0);
    swipe(inFrame(intro), inFrame(intro, -19));
    EXPECT_EQ(intro->getPage(), 1);
    swipe(inFrame(intro), inFrame(intro, -20));
    EXPECT_EQ(intro->getPage(), 2);
    EXPECT_FALSE(intro->acceptsTouches());
    // The page shows only after 1.2 s; a touch meanwhile is refused.
    EXPECT_EQ(textOf(intro->m_pLabelCurrentRebornNum), "R1");
    // Long enough to turn a page if it were heard; page 3 here would mean that the lock doesn't
    // hold.
    swipe(inFrame(intro), inFrame(intro, -40));
    EXPECT_EQ(intro->getPage(), 2);
    frames().runFor(1.3);
    EXPECT_TRUE(intro->acceptsTouches());
    EXPECT_EQ(textOf(intro->m_pLabelCurrentRebornNum), "R2");
    float width = intro->m_pNodeScroll->getContentSize().width;
    EXPECT_FLOAT_EQ(intro->getScrollView()->getContentOffset().x, -width);
    swipe(inFrame(intro), inFrame(intro, 20));
    EXPECT_EQ(intro->getPage(), 1);
}

// A swipe to the right on page 1 and one to the left on the last page each give their own toast
// and leave the page as it is.
TEST_F(RebornTest, SwipesPastTheEnds_OnlyTell) {
    writeRebirths(2);
    RebornIntroProbe* intro = openIntro(0);
    swipe(inFrame(intro), inFrame(intro, 30));
    EXPECT_EQ(prompts(), "toast(60000096)");
    clearPrompts();
    swipe(inFrame(intro), inFrame(intro, -30));
    // Waits out the lock of the page change. Without it the next swipe would be refused as a
    // touch, and the toast of the last page would never come.
    frames().runFor(1.3);
    swipe(inFrame(intro), inFrame(intro, -30));
    EXPECT_EQ(prompts(), "toast(60000097)");
    EXPECT_EQ(intro->getPage(), 2);
}

TEST_F(RebornTest, ATouchOutsideThePageFrame_IsNotClaimed) {
    writeRebirths(3);
    RebornIntroProbe* intro = openIntro(0);
    // The node's own corner is at (0, 0), so (-5, -5) lies just outside it. The swipe then covers
    // 50 points, far over the 20 needed, which leaves the starting point as the reason why the
    // page stays.
    engine::Point outside = intro->m_pNodeScroll->convertToWorldSpace(engine::Point(-5, -5));
    swipe(outside, engine::Point(outside.x - 50, outside.y));
    EXPECT_EQ(intro->getPage(), 1);
}

}  // namespace
