// The treasure forge and reset screens: their lists, costs, requests and replies.
#include <cstring>

#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerListForgeTreasure.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Common/TableView.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace itemtest {
namespace {

// Puts the treasure forge and reset screens on a scene over hand-made treasures, prices and role
// money, and checks their lists, their requests and how they react to replies. Both screens depend
// on the bag and the role singleton, so a test sets the template switch, the treasures and the
// money before it creates a screen. Questions, toasts and warnings end up as text in messages().
// Forge results 7 and 1 replace the screen with a new one, after which the old pointer must not be
// used.
constexpr uint16_t kForgeable = 2002;  // star 5, ranks
constexpr uint16_t kStar4 = 2003;

class TreasureScreensTest : public ItemViewFixture {
protected:
    void SetUp() override {
        ItemViewFixture::SetUp();
        // Resetting costs 100 at rank 1 and 300 at rank 2; rank 0 has no row. Forging costs 1000
        // silver and 50 reputation.
        writeResource("xml/treasure_cast.xml",
                      R"(<t><treasure costrank="1" costtype="2" costnum="100"/><treasure costrank="2" costtype="2" costnum="300"/></t>)");
        writeResource("xml/treasure_forge_cost.xml",
                      R"(<t><cost id="1" name="银两" num="1000"/><cost id="2" name="声望" num="50"/></t>)");
        const char* texts = "60000081=reset for %d?\n60000079=no reputation\n60000044=reset done\n"
                            "70000086=short by %u\n70000088=no sacrifice\n70000083=cannot\n";
        QZ_TextMgr::getInstance()->loadTextFromBytes(texts, std::strlen(texts));
        // The role is a singleton, so reputation and coin are set again for each test; 200 lies
        // between the two reset prices.
        QZ_RoleData* role = QZ_RoleData::getInstance();
        role->setReputation(200);
        role->setCoin(5000);
    }
    engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    template <class T>
    T* onScene(T* window) {
        scene()->addChild(window);
        return window;
    }
    // The forge screen on the scene, the last one added.
    QZ_LayerTreasureForge* forgeOnScene() {
        // The loop overwrites found, so with several screens the last direct child wins; windows
        // nested deeper are not searched.
        QZ_LayerTreasureForge* found = nullptr;
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* f = dynamic_cast<QZ_LayerTreasureForge*>(r)) found = f;
        return found;
    }
    static std::string uids(const engine::Array* list) {
        std::string out;
        for (engine::Ref* r : *list) out += (out.empty() ? "" : " ") + std::to_string(static_cast<ItemData*>(r)->getItemUID());
        return out;
    }
    ItemData* treasure(uint64_t uid, uint16_t id, uint8_t rank, uint16_t exp, uint64_t holder = 0) {
        ItemData* item = give(uid, id, 1, 1, rank, holder);
        item->setExp(exp);
        return item;
    }
    // Turns the break-through on with the treasure as its own product. The template is shared by
    // the pieces of that id, so call this before creating the screen.
    void forgeable(bool on) {
        ItemTemplete* t = items()->findItemTemplete(kForgeable);
        t->setBreakThroughID(on ? 1 : 0);
        t->setNewItemID(on ? kForgeable : 0);
    }
};

// Unworn 5-star treasures with rank or experience whose price is within the reputation, from the
// end of the treasure list.
TEST_F(TreasureScreensTest, ResetListsOnlyResettableTreasuresItCanPay) {
    // Makes sure the price file was read; otherwise the absence of uid 16 could have another
    // cause.
    ASSERT_EQ(items()->getRecastCostByRank(2), 300);
    treasure(11, kForgeable, 1, 0);
    // Rank 0 has no price row, yet 5 experience is enough to be listed.
    treasure(12, kForgeable, 0, 5);
    treasure(13, kForgeable, 1, 0, 7);  // worn
    treasure(14, kForgeable, 0, 0);     // nothing to reset
    treasure(15, kStar4, 1, 10);        // 4 stars
    treasure(16, kForgeable, 2, 0);     // 300 > 200
    QZ_LayerTreasureSell* reset = onScene(QZ_LayerTreasureSell::create());
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(uids(reset->getShownItems()), "12 11");
    EXPECT_EQ(reset->getTableView()->getCellCount(), 2u);

    // The price may equal the reputation: 300 against 300 adds uid 16 once onResetWnd() has
    // rebuilt the list.
    QZ_RoleData::getInstance()->setReputation(300);
    reset->onResetWnd();
    EXPECT_EQ(reset->getShownItems()->count(), 3u);
}

TEST_F(TreasureScreensTest, ResetAsksWithThePriceAndSendsTheRememberedTreasure) {
    treasure(21, kForgeable, 1, 0);
    QZ_LayerTreasureSell* reset = onScene(QZ_LayerTreasureSell::create());
    reset->clickReset(21);
    EXPECT_EQ(reset->getResetUID(), 21u);
    EXPECT_NE(messages().find("confirm(|reset for 100?|"), std::string::npos) << messages();
    clearMessages();
    // The callback is given no uid, so the request relies on the one clickReset() stored.
    reset->yesClicked(nullptr);
    const testsupport::WireRequest* sent = wire().lastSent(TreasureMsg::kReset);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields().u64(), 21u);
    EXPECT_NE(messages().find("wait(5)"), std::string::npos);
}

TEST_F(TreasureScreensTest, ResetReply_ZeroResetsAndDropsTheTreasure_OthersOnlyTell) {
    treasure(31, kForgeable, 1, 40);
    QZ_LayerTreasureSell* reset = onScene(QZ_LayerTreasureSell::create());
    ASSERT_EQ(reset->getShownItems()->count(), 1u);

    // Code 3 comes without a uid and leaves the list alone.
    wire().reply(TreasureMsg::kResetReply).u8(3).push();
    deliver();
    step(2);
    EXPECT_NE(messages().find("toast(no reputation)"), std::string::npos);
    EXPECT_EQ(reset->getShownItems()->count(), 1u);

    wire().reply(TreasureMsg::kResetReply).u8(0).push();  // cut before the uid
    deliver();
    // Rank 1 stays although the code says success: a body without its uid must not be applied in
    // part.
    EXPECT_EQ(items()->findItemData(31)->getItemRank(), 1);

    clearMessages();
    wire().reply(TreasureMsg::kResetReply).u8(0).u64(31).push();
    deliver();
    step(2);
    EXPECT_NE(messages().find("toast(reset done)"), std::string::npos);
    EXPECT_EQ(items()->findItemData(31)->getItemRank(), 0);
    EXPECT_EQ(items()->findItemData(31)->getExp(), 0);
    // With rank and experience at 0 nothing is left to reset, so the treasure no longer meets the
    // conditions of the list.
    EXPECT_EQ(reset->getShownItems()->count(), 0u);
}

TEST_F(TreasureScreensTest, ForgeWithoutBreakThroughCoversTheSacrificeAndNeverForges) {
    forgeable(false);
    treasure(41, kForgeable, 3, 0);
    // With the break-through on, a piece like this is picked as the sacrifice, as uid 62 is in a
    // later test, so a getsoldId() of 0 shows that the switch decides.
    treasure(42, kForgeable, 0, 0);
    QZ_LayerTreasureForge* forge = onScene(QZ_LayerTreasureForge::create(41));
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->getsoldId(), 0u);
    EXPECT_FALSE(forge->getCanForge());
    EXPECT_FALSE(forge->getBreakThrough());
    size_t children = scene()->getChildrenCount();
    forge->onDetail1Click(nullptr);  // no sacrifice list without a break-through
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

TEST_F(TreasureScreensTest, ForgeWithoutSacrificeShowsTheGuideAndListsTheShortage) {
    forgeable(true);
    treasure(51, kForgeable, 3, 0);
    QZ_LayerTreasureForge* forge = onScene(QZ_LayerTreasureForge::create(51));
    EXPECT_EQ(forge->getsoldId(), 0u);
    EXPECT_FALSE(forge->getCanForge());
    EXPECT_EQ(forge->getSacrificeRow(), "五星宝物*1\n");
    clearMessages();
    // Coin 5000 and reputation 200 cover the costs, so the text holds the sacrifice row alone.
    forge->onForgeClicked(nullptr, 0);
    EXPECT_NE(messages().find("need(材料不足,还需要:\n五星宝物*1\n|2)"), std::string::npos) << messages();
    EXPECT_EQ(wire().lastSent(ItemMsg::kTreaUpRank), nullptr);
}

TEST_F(TreasureScreensTest, ForgeShortOfSilverOpensTheCoinWarning) {
    forgeable(true);
    // 500 of 1000 silver leaves 500 short. With sacrifice and reputation in order, the click opens
    // a confirmation instead of the shortage list.
    QZ_RoleData::getInstance()->setCoin(500);
    treasure(61, kForgeable, 3, 0);
    treasure(62, kForgeable, 0, 0);
    QZ_LayerTreasureForge* forge = onScene(QZ_LayerTreasureForge::create(61));
    EXPECT_EQ(forge->getsoldId(), 62u);
    EXPECT_EQ(forge->getSilverRow(), "银两*500 \n");
    EXPECT_EQ(forge->getReputationRow(), "");
    clearMessages();
    forge->onForgeClicked(nullptr, 0);
    EXPECT_NE(messages().find("confirm("), std::string::npos) << messages();
    EXPECT_EQ(wire().lastSent(ItemMsg::kTreaUpRank), nullptr);
}

TEST_F(TreasureScreensTest, ForgeSendsWhenNothingIsShortAndRebuildsOnItsReplies) {
    forgeable(true);
    treasure(71, kForgeable, 3, 0, 0);
    treasure(72, kForgeable, 0, 0);
    QZ_LayerTreasureForge* forge = onScene(QZ_LayerTreasureForge::create(71));
    ASSERT_TRUE(forge->getCanForge());
    forge->onForgeClicked(nullptr, 0);
    const testsupport::WireRequest* sent = wire().lastSent(ItemMsg::kTreaUpRank);
    ASSERT_NE(sent, nullptr);
    testsupport::WireFields f = sent->fields();
    // The first field is the treasure to forge, the third the sacrifice that the screen picked by
    // itself.
    EXPECT_EQ(f.u64(), 71u);
    EXPECT_EQ(f.u64(), 0u);
    EXPECT_EQ(f.u64(), 72u);

    // Result 7: the text with the value, and a new screen for the same treasure.
    engine::WeakRef<QZ_LayerTreasureForge> old(forge);
    // The weak reference lets the test see that the old screen is gone without touching it; forge
    // dangles after the steps below.
    wire().reply(ItemMsg::kTreaUpRankReply).u8(7).u64(1).u32(25).push();
    deliver();
    step(2);
    EXPECT_FALSE(old.alive());
    EXPECT_NE(messages().find("toast(short by 25)"), std::string::npos) << messages();
    QZ_LayerTreasureForge* next = forgeOnScene();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getItemUID(), 71u);

    // Result 1: the forge timeline, then a screen for the new treasure.
    treasure(73, kForgeable, 0, 0);
    // The new treasure has to be in the bag before the reply names it, since the next screen is
    // built from its uid.
    wire().reply(ItemMsg::kTreaUpRankReply).u8(1).u64(73).push();
    deliver();
    // Far more steps than the 2 for code 7, because the new screen comes after the timeline has
    // run.
    step(90);
    QZ_LayerTreasureForge* forged = forgeOnScene();
    ASSERT_NE(forged, nullptr);
    EXPECT_EQ(forged->getItemUID(), 73u);

    clearMessages();
    wire().reply(ItemMsg::kTreaUpRankReply).u8(3).push();
    deliver();
    EXPECT_NE(messages().find("toast(cannot)"), std::string::npos);
}

}  // namespace
}  // namespace itemtest
