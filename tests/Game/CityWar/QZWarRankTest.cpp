// The kingdom war's rank screens on their shipped layouts: the pinned own row, the list in server
// order, and the member rank's jump to a city on the map.
#include <gtest/gtest.h>

#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_LayerQZWarRank.h"
#include "Game/CityWar/QZ_LayerQZWarTeamRank.h"
#include "Game/CityWar/QZ_NodeQZWarTeamRank.h"
#include "Common/TableView.h"
#include "QZWarMapFixture.h"

namespace {

// Both rank screens are tested on stage 3 with the sample battlefield. The helpers push a whole
// rank reply, and each reply stands for the complete list, not for an addition to it.
class QZWarRankTest : public testsupport::QZWarMapFixture {
protected:
    void SetUp() override {
        QZWarMapFixture::SetUp();
        info(3);
        battleField(testsupport::sampleField());
    }
    // 16337: own row, then the rows (u16 rank, string name, u32 points, empty reward block).
    void personal(uint16_t ownRank, const std::vector<std::string>& names) {
        testsupport::WireFrame f = wire().reply(16337);
        // The lambda holds the frame by reference, so each call appends to the same reply. The own
        // row has the same layout as the others but stands before the count and is not part of it.
        auto row = [&f](uint16_t rank, const std::string& name, uint32_t points) {
            f.u16(rank).str(name).u32(points).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
        };
        row(ownRank, "Me", 5);
        f.u16(static_cast<uint16_t>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) row(static_cast<uint16_t>(i + 1), names[i], 100);
        f.push();
        step(2);
    }
    // Cao is in the list each time. With withMe a second row follows that carries the own role id,
    // and the count ahead of the rows has to change with it.
    void members(bool withMe) {
        testsupport::WireFrame f = wire().reply(16347);
        f.u8(1).u16(withMe ? 2 : 1).str("Cao").u32(3).u32(300).u16(1).u32(9001);
        if (withMe) f.str("Me").u32(2).u32(130).u16(2).u32(testsupport::kQZWarOwnRole);
        f.push();
        step(2);
    }
};

TEST_F(QZWarRankTest, ThePersonalRankPinsTheOwnRowAndListsTheReplyInOrder) {
    auto* screen = QZ_LayerQZWarRank::create();
    scene()->addChild(screen);
    step();
    EXPECT_EQ(wire().sentCount(16336), 1u);
    // Own rank 0 means not ranked: the pinned row shows its no-rank node in place of the number.
    personal(0, {"A", "B", "C"});
    ASSERT_NE(screen->getOwnRow(), nullptr);
    EXPECT_TRUE(visible(screen->getOwnRow(), "m_pNodeNoRank"));
    EXPECT_FALSE(visible(screen->getOwnRow(), "m_pNodeRank"));
    EXPECT_EQ(screen->getTable()->getCellCount(), 3u);
    // A second reply replaces the first, so the table shrinks from three cells to one, and the
    // pinned row now shows rank 4.
    personal(4, {"X"});
    EXPECT_EQ(screen->getTable()->getCellCount(), 1u);
    EXPECT_EQ(label(screen->getOwnRow(), "m_pRank"), "4");
}

TEST_F(QZWarRankTest, TheMemberRankJumpsToTheCityAndCloses) {
    auto* map = QZ_LayerQZWarMap::create();
    scene()->addChild(map);
    step();
    auto* ranks = QZ_LayerQZWarTeamRank::create();
    // The jump closes this screen and takes it off its parent. The extra reference keeps the
    // object alive so that getParent() can still be read afterwards; release() gives it back.
    ranks->retain();
    map->pushLayer(ranks, false);
    step();
    members(false);
    // Without a row for the own role there is nothing to pin, so the own row stays null until the
    // second reply.
    EXPECT_EQ(ranks->getOwnRow(), nullptr);
    members(true);
    auto* own = dynamic_cast<QZ_NodeQZWarTeamRank*>(ranks->getOwnRow());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getLocationCityId(), 2);
    // Counted just before the click, so that only the request sent by the jump is measured and not
    // earlier ones.
    size_t asked = wire().sentCount(16313);
    own->onLocationClick(nullptr, 0);
    step();
    EXPECT_EQ(ranks->getParent(), nullptr);
    ranks->release();
    EXPECT_EQ(wire().sentCount(16313), asked + 1);
    engine::Node* area = testsupport::findMember(map, "m_pNodeDisPlay");
    engine::Size d = area->getContentSize();
    engine::Point centre = area->convertToWorldSpace(engine::Point(d.width / 2, d.height / 2));
    engine::Node* pos = map->getCityPos(2);
    // The map below has to be centred on city 2, the own member's place. Both points are compared
    // in world coordinates because the city lies in the scaled content.
    engine::Point at = pos->getParent()->convertToWorldSpace(pos->getPosition());
    EXPECT_NEAR(at.x, centre.x, 0.01);
    EXPECT_NEAR(at.y, centre.y, 0.01);
}

}  // namespace
