// The level-up screen: its requests and their checks, the step animations after a reply, the
// cost against the coins and the attribute lines.
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_LayerItemUpdate.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/ParticleSystem.h"

namespace itemtest {
namespace {

// Fixture with its own small cost tables and a role of level 30 with 10000 coins and a level cap
// of 60, so costs and limits can be worked out by hand.
class ItemLevelUpTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // A level costs 10 x the level coins (type and star ratios 100 %).
        std::string levels = "<root>";
        for (int lv = 1; lv <= 60; ++lv) levels += engine::formatString("<c id=\"%d\" exp=\"%d\"/>", lv, 10 * lv);
        writeResource("xml/description/enhance_level_cost.xml", levels + "</root>");
        // One ratio row each for star 4 and type 1: the tests below give only item 1001, and an
        // item of another star or type would have no row.
        writeResource("xml/description/enhance_star_ratio.xml", R"(<root><s id="4" EnhanceCostRatio="100"/></root>)");
        writeResource("xml/description/itemtype.xml", R"(<root><t id="1" Icon="type1.png" EnhanceCostRatio="100"/></root>)");
        writeResource("xml/description/config.xml",
                      "<config><file path=\"quality.xml\"/><file path=\"itematrribute.xml\"/><file path=\"itemtype.xml\"/>"
                      "<file path=\"enhance_level_cost.xml\"/><file path=\"enhance_star_ratio.xml\"/></config>");
        // Destroyed after the files are written, so that the next use builds the table from them
        // and not from rows read before.
        QZ_DescriptionCommonTable::destroyInstance();
        QZ_RoleData* role = QZ_RoleData::getInstance();
        role->setLevel(30);
        role->setCoin(10000);
        role->setGerAndItemMaxLv(60);
    }
    QZ_LayerItemUpdate* screen(uint64_t uid) { return open(QZ_LayerItemUpdate::create(uid)); }
    static bool enabled(engine::ControlButton* b) { return b && b->isEnabled(); }
    // Joins the names of all visible marks, so two marks showing at once read "n1n2" and fail a
    // comparison with a single one; "-" means none.
    static std::string shownMark(QZ_LayerItemUpdate* s) {
        std::string out;
        for (int n = 1; n <= QZ_LayerItemUpdate::kMarks; ++n)
            if (s->getMark(n) && s->getMark(n)->isVisible()) out += "n" + std::to_string(n);
        return out.empty() ? "-" : out;
    }
};

TEST_F(ItemLevelUpTest, ButtonsSendTheRequestsWithTheHolder) {
    give(1, 1001, 1, 5, 0, 9001);
    QZ_LayerItemUpdate* s = screen(1);
    s->onUpdateClick(nullptr, 0);
    s->onAutoUpdateClick(nullptr, 0);
    ASSERT_NE(wire().lastSent(ItemMsg::kReinforce), nullptr);
    // Each read moves on through the body, so the two checks below fix the order as well: item
    // uid, then holder.
    auto one = wire().lastSent(ItemMsg::kReinforce)->fields();
    EXPECT_EQ(one.u64(), 1u);
    EXPECT_EQ(one.u64(), 9001u);
    EXPECT_EQ(wire().sentCount(ItemMsg::kMaxReinforce), 1u);
    EXPECT_EQ(messages(), "");  // no wait mask
}

TEST_F(ItemLevelUpTest, AtTheLevelCapEitherButtonOnlyToasts) {
    // Level 60 equals the cap set in SetUp, so reaching the cap is enough to block.
    give(1, 1001, 1, 60);
    QZ_LayerItemUpdate* s = screen(1);
    s->onUpdateClick(nullptr, 0);
    s->onAutoUpdateClick(nullptr, 0);
    EXPECT_EQ(messages(), "toast(level cap)\ntoast(level cap)");
    EXPECT_EQ(wire().sentCount(ItemMsg::kReinforce) + wire().sentCount(ItemMsg::kMaxReinforce), 0u);
}

// Gains 1, 1 and 2: a burst and a mark per step, the level rising with them, then the buttons
// come back and the store's list is empty.
TEST_F(ItemLevelUpTest, OneKeyReplyPlaysAStepPerGain) {
    give(1, 1001, 1, 5);
    QZ_LayerItemUpdate* s = screen(1);
    EXPECT_EQ(s->getLevelLabel()->getString(), "5");
    std::vector<std::string> marks, levels{"5"};
    // Code 1 is success, then come the uid, the count 3 and the levels reached. From level 5, the
    // levels 6, 7 and 9 are gains of 1, 1 and 2.
    wire().reply(ItemMsg::kMaxReinforceReply).u8(1).u64(1).u16(3).u16(6).u16(7).u16(9).push();
    deliver();
    step();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(enabled(s->getUpdateButton()));
    EXPECT_TRUE(s->getBurst(0)->isActive());
    if (s->getLevelLabel()->getString() != levels.back()) levels.push_back(s->getLevelLabel()->getString());
    int played = s->getPlayedSteps();
    // The frame limit keeps a stuck animation from hanging the test. A mark is noted in the frame
    // where the step count rises, because it is gone again by the end.
    for (int frame = 0; frame < 600 && s->isPlaying(); ++frame) {
        step();
        if (s->getPlayedSteps() > played) marks.push_back(shownMark(s));
        played = s->getPlayedSteps();
        if (s->getLevelLabel()->getString() != levels.back()) levels.push_back(s->getLevelLabel()->getString());
    }
    step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(marks, (std::vector<std::string>{"n1", "n1", "n2"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"5", "6", "7", "9"}));
    EXPECT_EQ(shownMark(s), "-");
    EXPECT_TRUE(enabled(s->getUpdateButton()));
    EXPECT_TRUE(enabled(s->getAutoButton()));
    EXPECT_TRUE(items()->getEnhanceLevelList().empty());
}

TEST_F(ItemLevelUpTest, AGainAboveFiveShowsTheLastMark) {
    give(1, 1001, 1, 5);
    QZ_LayerItemUpdate* s = screen(1);
    // From 5 to 13 is a gain of 8, beyond the fifth mark.
    wire().reply(ItemMsg::kReinforceReply).u8(1).u64(1).u16(13).push();
    deliver();
    for (int frame = 0; frame < 60 && s->getPlayedSteps() == 0; ++frame) step();
    EXPECT_EQ(shownMark(s), "n5");
}

TEST_F(ItemLevelUpTest, AFailedReplyEndsAtOnce) {
    give(1, 1001, 1, 5);
    QZ_LayerItemUpdate* s = screen(1);
    // This failure carries the code alone, without a uid, so the screen must recover without being
    // told the item.
    wire().reply(ItemMsg::kReinforceReply).u8(3).push();
    deliver();
    step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->getPlayedSteps(), 0);
    EXPECT_TRUE(enabled(s->getUpdateButton()));
}

TEST_F(ItemLevelUpTest, ShortCoinsTurnTheCostRedAndTheButtonsOff) {
    give(1, 1001, 1, 20);  // costs 200
    QZ_RoleData::getInstance()->setCoin(199);
    QZ_LayerItemUpdate* s = screen(1);
    EXPECT_EQ(s->getCostLabel()->getString(), "200");
    EXPECT_EQ(s->getCostLabel()->getColor(), engine::Color3B::RED);
    EXPECT_FALSE(enabled(s->getUpdateButton()));
    EXPECT_FALSE(enabled(s->getAutoButton()));
    // Exactly the cost is enough: 20 x 10 = 200. The screen is refreshed through onResetWnd()
    // after the coins change.
    QZ_RoleData::getInstance()->setCoin(200);
    s->onResetWnd();
    EXPECT_EQ(s->getCostLabel()->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(enabled(s->getUpdateButton()));
}

// The next level's value only below the role's level.
TEST_F(ItemLevelUpTest, AttributesShowTheNextLevelBelowTheRoleLevel) {
    // The role is at level 30. At 29 the next value is shown and the text holds "->"; at 30 it is
    // left out.
    give(1, 1001, 1, 29);
    give(2, 1001, 1, 30);
    QZ_LayerItemUpdate* below = screen(1);
    QZ_LayerItemUpdate* at = screen(2);
    ASSERT_TRUE(shown(below->getAttributeLabel(1)));
    EXPECT_NE(below->getAttributeLabel(1)->getString().find("->"), std::string::npos);
    EXPECT_NE(below->getAttributeLabel(2)->getString().find("->"), std::string::npos);
    ASSERT_TRUE(shown(at->getAttributeLabel(1)));
    EXPECT_EQ(at->getAttributeLabel(1)->getString().find("->"), std::string::npos);
}

TEST_F(ItemLevelUpTest, AMissingItemLeavesTheButtonsOff) {
    QZ_LayerItemUpdate* s = screen(77);
    EXPECT_FALSE(enabled(s->getUpdateButton()));
    // Called directly, past the disabled button, so the handler must itself refuse when there is
    // no item.
    s->onUpdateClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(ItemMsg::kReinforce), 0u);
}

}  // namespace
}  // namespace itemtest
