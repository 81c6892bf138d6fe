// The armament factory's list, tiles and production popup: the tile order, the hit test by x,
// lock states, the begin check, the collect on open and one popup at a time.
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_LayerFactorySystem.h"
#include "Game/Item/QZ_LayerFactoryTip.h"
#include "Game/Item/QZ_NodeFactorySystem.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace itemtest {
namespace {

using namespace FactoryMsg;

// Drives the factory list and its production popup through touches and clicks, with the data
// singleton filled by info replies. A reply has to be delivered before the list is opened, because
// the tiles are built from the data. The server time is fixed at 10000, and the finish times in
// the running records are chosen around it, so a production is either finished or running without
// any waiting. Results are read from the tiles, from the chain of sub layers and from the requests
// that were sent.
class FactoryScreensTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        texts({{"30000647", "%02d:%02d:%02d"}, {"30000648", "%d-%02d:%02d:%02d"}, {"30000661", "lv%d"},
               {"30000664", "done"}, {"30000668", "refused"}});
        serverTime(10000);
    }
    void TearDown() override {
        QZ_FactorySystemData::destroyInstance();
        ItemScreensFixture::TearDown();
    }
    // The level need defaults to 10 and the VIP need to 0, so a test names only the requirement it
    // is about.
    struct Production {
        uint32_t id;
        uint32_t needVip = 0;
        uint32_t needLevel = 10;
    };
    // A 15002 with the productions and the running records (finish, used, id).
    void info(const std::vector<Production>& list, const std::vector<std::array<uint32_t, 3>>& running = {}) {
        // The singleton is created before the reply is queued, so that it exists at delivery.
        QZ_FactorySystemData::getInstance();
        testsupport::WireFrame f = wire().reply(kInfoReply);
        f.u8(0).u32(30).u32(4).u16(static_cast<uint16_t>(list.size()));
        for (const Production& p : list) {
            f.u32(p.id).u32(p.needVip).u32(p.needLevel).u32(200).u32(90000);
            f.u32(50).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
        }
        f.u16(static_cast<uint16_t>(running.size()));
        for (const auto& r : running) f.u32(r[0]).u32(r[1]).u32(r[2]);
        f.push();
        deliver();
    }
    // With openRunning set, opening the list can itself collect a finished production or open the
    // popup of a running one. A test that gives a running record therefore starts with that effect
    // already in place.
    QZ_LayerFactorySystem* openList(bool openRunning = true) {
        QZ_LayerFactorySystem* list = QZ_LayerFactorySystem::create(1, openRunning);
        open(list);
        step(2);
        return list;
    }
    // k counts from 0 at the left end of the row. The result is null for a row without a cell as
    // well as for a place without a tile, so a caller has to check it before use.
    static QZ_NodeFactorySystem* tile(QZ_LayerFactorySystem* list, unsigned row, int k) {
        TableViewCell* cell = list->getTable()->cellAtIndex(row);
        return cell ? dynamic_cast<QZ_NodeFactorySystem*>(cell->getChildByTag(QZ_LayerFactorySystem::kFirstTileTag + k))
                    : nullptr;
    }
    int tips(QZ_LayerFactorySystem* list) const {
        int n = 0;
        // Follows the sub layers from the list downwards, so a popup opened on top of another one
        // is counted too.
        for (QZ_LayerWindow* w = list->getSubLayer(); w; w = w->getSubLayer())
            if (dynamic_cast<QZ_LayerFactoryTip*>(w)) ++n;
        return n;
    }
};

// Runs without the fixture and its text formats, so it compares two results with each other and
// not with a fixed text: a negative duration counts as zero.
TEST(FactoryDuration, UnderADayAndWithDays) {
    EXPECT_EQ(QZ_LayerFactorySystem::durationText(-5), QZ_LayerFactorySystem::durationText(0));
}

// Entries are taken from the end of the list: with five, row 0 shows entries 4, 3, 2, 1 and row 1
// shows entry 0 alone. Five tiles at four to a row make two rows.
TEST_F(FactoryScreensTest, Tiles_FourToARowFromTheListEnd) {
    info({{10001}, {10002}, {10003}, {10004}, {10005}});
    QZ_LayerFactorySystem* list = openList();
    ASSERT_EQ(list->getTable()->getCellCount(), 2u);
    const uint32_t row0[] = {10005, 10004, 10003, 10002};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(tile(list, 0, k), nullptr) << k;
        EXPECT_EQ(tile(list, 0, k)->getProduction()->getArmamentID(), row0[k]) << k;
    }
    ASSERT_NE(tile(list, 1, 0), nullptr);
    EXPECT_EQ(tile(list, 1, 0)->getProduction()->getArmamentID(), 10001u);
    EXPECT_EQ(tile(list, 1, 1), nullptr);
    // 90000 s in the day format: 1 day, 1 hour, 0 minutes, 0 seconds.
    EXPECT_EQ(QZ_LayerFactorySystem::durationText(90000), "1-01:00:00");
    // 3725 = 3600 + 2 * 60 + 5, and below one day the format without days is used.
    EXPECT_EQ(QZ_LayerFactorySystem::durationText(3725), "01:02:05");
}

// The two tiles show different requirements: VIP 99 with level 40 gives the level text, VIP 7 with
// level 300 gives the VIP text.
TEST_F(FactoryScreensTest, Tile_RequirementTextsAndLockStates) {
    info({{10001, 99, 40}, {10002, 7, 300}});
    QZ_RoleData::getInstance()->setLevel(1);
    QZ_RoleData::getInstance()->setVipLevel(0);
    // Set after the info reply, which works out a threshold of its own, and before the list is
    // opened, so that the tiles are built with 5.
    QZ_FactorySystemData::getInstance()->setLimitVipLevel(5);
    QZ_LayerFactorySystem* list = openList();
    // Tiles run from the list's end, so 10001 stands at place 1 and 10002 at place 0.
    QZ_NodeFactorySystem* levelOnly = tile(list, 0, 1);
    QZ_NodeFactorySystem* vip = tile(list, 0, 0);
    ASSERT_TRUE(levelOnly && vip);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(levelOnly->getMember("m_pLimitvip"))->getString(), "lv40");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(vip->getMember("m_pLimitvip"))->getString(), "会员7");
    // VIP 7 is above the shown limit 5: the name is hidden.
    EXPECT_FALSE(shown(vip->getMember("m_pName")));
    EXPECT_TRUE(shown(vip->getMember("m_pVipBack2")));
    // 99 is above 5 too.
    EXPECT_TRUE(shown(levelOnly->getMember("m_pIconVip2")));
}

// The row works out the tile from the x of the touch. Each tile takes a quarter of the width, so
// the third covers 4/8 to 6/8 with its centre at 5/8, and in a list of three it shows 10001.
TEST_F(FactoryScreensTest, Row_HitsTheTileUnderTheTouch) {
    info({{10001}, {10002}, {10003}});
    QZ_LayerFactorySystem* list = openList();
    TableView* table = list->getTable();
    TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // The third tile (entry 1) at x = width * 5 / 8.
    const float w = list->getContainer()->getContentSize().width;
    // The point is given in the cell's own space and converted, so the test does not depend on
    // where the table places the row.
    const engine::Point at = cell->convertToWorldSpace(engine::Point(w * 5 / 8 + 2, 10));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Begin and end use the same touch id and the same point, which makes it a tap and not a drag.
    touches->injectTouchBegan(3, at);
    touches->injectTouchEnded(3, at);
    step(2);
    ASSERT_EQ(tips(list), 1);
    EXPECT_EQ(static_cast<QZ_LayerFactoryTip*>(list->getSubLayer())->getProduction()->getArmamentID(), 10001u);
    EXPECT_FALSE(list->getCanTableCellTouched());
    // A second tile opens no other popup meanwhile.
    tile(list, 0, 0)->onItemClicked(nullptr);
    step(2);
    EXPECT_EQ(tips(list), 1);
}

// A single tile keeps its quarter at the left, from 0 to 2/8, so its centre is at 1/8 of the width
// and not in the middle of the row.
TEST_F(FactoryScreensTest, Row_ALoneTileIsHitAtItsCentre) {
    info({{10001}});
    QZ_LayerFactorySystem* list = openList();
    TableViewCell* cell = list->getTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    const float w = list->getContainer()->getContentSize().width;
    const engine::Point at = cell->convertToWorldSpace(engine::Point(w / 8 + 1, 10));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->injectTouchBegan(3, at);
    touches->injectTouchEnded(3, at);
    step(2);
    EXPECT_EQ(tips(list), 1);
}

TEST_F(FactoryScreensTest, Running_OthersIgnoreTouches_FinishedOnOpenIsCollectedOnce) {
    // 10002 runs and ended a second ago.
    info({{10001}, {10002}}, {{9999, 0, 10002}});
    QZ_LayerFactorySystem* list = openList();
    EXPECT_GE(wire().sentCount(kReward), 1u);
    // Clears the requests made on opening, so that the counts below start at 0.
    wire().clearSent();
    list->onResetWnd();
    step(2);
    EXPECT_EQ(wire().sentCount(kReward), 0u);  // later refreshes collect nothing
    tile(list, 0, 1)->onItemClicked(nullptr);  // 10001: not the running one
    step(2);
    EXPECT_EQ(tips(list), 0);
    EXPECT_EQ(wire().sentCount(kReward), 0u);
    // No collect reply has been delivered, so the production still counts as running and the click
    // sends the request again.
    tile(list, 0, 0)->onItemClicked(nullptr);  // the running one, finished: collects
    EXPECT_EQ(wire().sentCount(kReward), 1u);
}

TEST_F(FactoryScreensTest, RunningOnOpen_OpensItsPopup_BeginNeedsVipOrLevel) {
    // 10002 finishes at 20000, which is 10000 seconds after the fixed server time: 2 * 3600 + 46 *
    // 60 + 40.
    info({{10001, 3, 20}, {10002}}, {{20000, 0, 10002}});
    QZ_LayerFactorySystem* list = openList();
    ASSERT_EQ(tips(list), 1);
    auto* tip = static_cast<QZ_LayerFactoryTip*>(list->getSubLayer());
    EXPECT_EQ(tip->getTag(), QZ_LayerFactorySystem::kTipTag);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(tip->getMember("m_pLabelTime"))->getString(), "02:46:40");
    // Closing the popup has to give the touches back to the list, or no other tile could be opened
    // afterwards.
    tip->onCloseClick(nullptr);
    step(2);
    EXPECT_TRUE(list->getCanTableCellTouched());
    // The begin check: VIP 2 < 3 and level 19 < 20 refuse; level 20 passes.
    QZ_RoleData::getInstance()->setVipLevel(2);
    QZ_RoleData::getInstance()->setLevel(19);
    QZ_LayerFactoryTip* other = QZ_LayerFactoryTip::create(QZ_FactorySystemData::getInstance()->getArmamentConfigByID(10001));
    open(other);
    // Drops earlier messages, so that the refusal found below comes from this click.
    clearMessages();
    other->onBeginClicked(nullptr, 0);
    EXPECT_NE(messages().find("refused"), std::string::npos);
    EXPECT_EQ(wire().sentCount(kBegin), 0u);
    QZ_RoleData::getInstance()->setLevel(20);
    other->onBeginClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(kBegin), 1u);
}

}  // namespace
}  // namespace itemtest
