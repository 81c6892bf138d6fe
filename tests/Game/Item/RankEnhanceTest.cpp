// The rune and treasure rank-up screens and their auto popups: the experience lines, the wide
// sums, what is sent, the one-key fill, the bar steps and the top rank.
#include <cstring>
#include <string>

#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerRuneAutoEnhance.h"
#include "Game/Item/QZ_LayerRuneEnhance.h"
#include "Game/Item/QZ_LayerTreasureAutoEnhance.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_RuneData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace itemtest {
namespace {

// Drives the rank-up windows and the rune auto popup through their click handlers and checks label
// texts, the request on the wire and the messages shown to the player. A test typically gives
// items by uid, creates a window for one of them and adds others to its material array before a
// redraw or a click. Server answers are scripted: push() queues one, deliver() hands it over, and
// step() runs frames for animations and removals. QZ_RuneData reads its tables when its single
// instance is made, so that instance is destroyed after a table is written.
constexpr uint16_t kRune = 3801;  // star 4, rune type 1

class RankEnhanceTest : public ItemViewFixture {
protected:
    void SetUp() override {
        ItemViewFixture::SetUp();
        writeResource("xml/item/runeinfo.xml", R"(<t><Rune itemTypeID="3801" runeType="1"/></t>)");
        writeResource("xml/item/treasure_exp.xml",
                      R"(<t><level value="0" exp="100" exp5="200"/><level value="8" exp="900" exp5="1800"/></t>)");
        QZ_RuneData::destroyInstance();
    }
    // Star-4 rune thresholds: ranks 0 to 7 at 0, 10, 30 ..., rank 8 at rank8, rank 9 at rank9.
    void runeTable(int rank8, int rank9) {
        std::string rows = "<t>";
        // The loop below writes ranks 0 to 7 from this list, so its length and the bound of 8
        // belong together. Both arguments have to lie above 280 to keep the thresholds ascending.
        const int low[] = {0, 10, 30, 60, 100, 150, 210, 280};
        for (int r = 0; r < 8; ++r)
            rows += "<level value=\"" + std::to_string(r) + "\" exp4=\"" + std::to_string(low[r]) + "\"/>";
        rows += "<level value=\"8\" exp4=\"" + std::to_string(rank8) + "\"/><level value=\"9\" exp4=\"" +
                std::to_string(rank9) + "\"/></t>";
        writeResource("xml/item/rune_exp.xml", rows);
        QZ_RuneData::destroyInstance();
    }
    engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    ItemData* owned(uint64_t uid, uint16_t id, uint8_t rank, uint16_t exp) {
        ItemData* item = give(uid, id, 1, 1, rank);
        item->setExp(exp);
        return item;
    }
    // A null window is passed through without being added, so a failed create reaches the test's
    // own null check.
    template <class T>
    T* onScene(T* window) {
        if (window) scene()->addChild(window);
        return window;
    }
    static std::string text(engine::LabelTTF* l) { return l ? l->getString() : "(none)"; }
};

// The bar counts within the current rank: 950 - 900 = 50 of 1200 - 900 = 300, which leaves 250 to
// go. The material's 300 makes 1250, past the 1200 of rank 9, so the reach is 9.
TEST_F(RankEnhanceTest, RuneLinesAtRankEight) {
    runeTable(900, 1200);
    owned(1, kRune, 8, 950);
    owned(2, kRune, 0, 300);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    ASSERT_NE(screen, nullptr);
    screen->getMaterials()->addObject(items()->findItemData(2));
    screen->onResetWnd();
    EXPECT_EQ(screen->getReach(), 9);
    EXPECT_EQ(text(screen->label("m_pExp")), "经验：50/300");
    EXPECT_EQ(text(screen->label("m_pTextNextExp")), "下阶需要经验:250");
    EXPECT_EQ(text(screen->label("m_pTextExp")), "可获经验：300");
    EXPECT_EQ(text(screen->label("m_pRank")), "品阶：+8 -> +9");
}

// 65,000 + 1,000 is looked up as 65,535, not as the 16-bit 464.
TEST_F(RankEnhanceTest, RuneSumsAreWide) {
    // The wrapped 464 would fall between 280 and 60000 and give rank 7; 65,535 is past 65500 and
    // gives 9. The gain line still shows the full 1000.
    runeTable(60000, 65500);
    owned(1, kRune, 8, 65000);
    owned(2, kRune, 0, 1000);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    screen->getMaterials()->addObject(items()->findItemData(2));
    screen->onResetWnd();
    EXPECT_EQ(screen->getReach(), 9);
    EXPECT_EQ(text(screen->label("m_pTextExp")), "可获经验：1000");
}

// Five materials of 1 experience each: the gain line adds up the four drawn ones, while the
// request counts all five. The click then locks the screen until the answer arrives.
TEST_F(RankEnhanceTest, AFifthMaterialIsNotDrawnButIsSent) {
    runeTable(900, 1200);
    owned(1, kRune, 0, 0);
    for (uint64_t uid = 2; uid <= 6; ++uid) owned(uid, kRune, 0, 1);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    for (uint64_t uid = 2; uid <= 6; ++uid) screen->getMaterials()->addObject(items()->findItemData(uid));
    screen->onResetWnd();
    EXPECT_EQ(text(screen->label("m_pTextExp")), "可获经验：4");
    screen->onUpdateClick(nullptr);
    const testsupport::WireRequest* sent = wire().lastSent(ItemMsg::kEat);
    ASSERT_NE(sent, nullptr);
    testsupport::WireFields f = sent->fields();
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u64(), 0u);  // in the bag
    EXPECT_EQ(f.u16(), 5);
    EXPECT_FALSE(screen->getCanOperate());
}

TEST_F(RankEnhanceTest, OneKeyFillWithNothingNeededTellsThePlayer) {
    runeTable(900, 1200);
    writeResource("xml/item/rune_exp.xml", R"(<t><level value="9" exp4="0"/></t>)");  // the top total is 0
    QZ_RuneData::destroyInstance();
    owned(1, kRune, 0, 0);
    // A usable material is in the bag, so the list stays empty because nothing is needed and not
    // for lack of runes.
    owned(2, kRune, 0, 5);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    clearMessages();
    screen->onAutoUpdateClick(nullptr);
    step(2);
    EXPECT_NE(messages().find("toast(没有未升阶符文)"), std::string::npos) << messages();
    EXPECT_EQ(screen->getMaterials()->count(), 0u);
}

TEST_F(RankEnhanceTest, ThreeRanksPlayThreeBarSteps) {
    runeTable(900, 1200);
    owned(1, kRune, 2, 30);
    owned(2, kRune, 0, 100);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    screen->getMaterials()->addObject(items()->findItemData(2));
    screen->onUpdateClick(nullptr);
    ASSERT_NE(wire().lastSent(ItemMsg::kEat), nullptr);
    // The reply decides: 30 + 100 = 130 would be rank 4 by the table, but the bar plays up to the
    // rank 5 sent here with experience 160.
    wire().reply(ItemMsg::kEatReply).u8(1).u64(1).u8(5).u16(160).push();
    deliver();
    // Input is free again and the materials are gone as soon as the reply is handled, while the
    // shown rank still waits for the bar.
    EXPECT_TRUE(screen->getCanOperate());
    EXPECT_EQ(screen->getShownRank(), 2);
    EXPECT_EQ(screen->getMaterials()->count(), 0u);
    step(15);  // 0.25 s: one step done
    EXPECT_EQ(screen->getShownRank(), 3);
    EXPECT_EQ(text(screen->label("m_pRank")), "品阶：+3");
    // Twelve frames are 0.2 s, enough for one more step but not for two.
    step(12);
    EXPECT_EQ(screen->getShownRank(), 4);
    step(12);
    EXPECT_EQ(screen->getShownRank(), 5);
    EXPECT_EQ(text(screen->label("m_pRank")), "品阶：+5 -> +5");
}

TEST_F(RankEnhanceTest, RuneAutoPopupWithoutMaterialsRefuses) {
    runeTable(900, 1200);
    owned(1, kRune, 1, 10);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    // The popup works on the screen's own material array. With no other rune in the bag no rank
    // can be reached, so the label is a red 0/0 and the click ends in a toast instead of a
    // request.
    QZ_LayerRuneAutoEnhance* popup = QZ_LayerRuneAutoEnhance::create(1, screen->getMaterials());
    screen->pushLayer(popup, false);
    EXPECT_EQ(popup->getMaxLevel(), 0);
    EXPECT_EQ(text(popup->getEatLabel()), "0/0");
    EXPECT_EQ(popup->getEatLabel()->getColor().r, 255);
    EXPECT_EQ(popup->getEatLabel()->getColor().g, 0);
    clearMessages();
    popup->onAutoUpdateClick(nullptr, 0);
    EXPECT_NE(messages().find("toast(背包符文不足，无法升阶哦)"), std::string::npos) << messages();
    EXPECT_EQ(wire().lastSent(ItemMsg::kEat), nullptr);
}

TEST_F(RankEnhanceTest, RuneAutoPopupFillsForTheChosenRanksAndSends) {
    runeTable(900, 1200);
    owned(1, kRune, 1, 10);
    owned(2, kRune, 0, 15);
    owned(3, kRune, 0, 15);
    QZ_LayerRuneEnhance* screen = onScene(QZ_LayerRuneEnhance::create(1));
    QZ_LayerRuneAutoEnhance* popup = QZ_LayerRuneAutoEnhance::create(1, screen->getMaterials());
    screen->pushLayer(popup, false);
    EXPECT_EQ(popup->getMaxLevel(), 1);  // 10 + 30 of experience: rank 3 at 60 is out of reach
    EXPECT_EQ(popup->getTaken(), 2);    // rank 2 at 30 needs 20: both runes of 15
    popup->onAdd1Click(nullptr);        // at the maximum already
    EXPECT_EQ(popup->getChosen(), 1);
    popup->onAutoUpdateClick(nullptr, 0);
    ASSERT_NE(wire().lastSent(ItemMsg::kEat), nullptr);
    // The popup closes on the reply, after which the raw pointer must not be used; the weak
    // reference can still tell that it is gone.
    engine::WeakRef<QZ_LayerRuneAutoEnhance> open(popup);
    wire().reply(ItemMsg::kEatReply).u8(1).u64(1).u8(2).u16(40).push();
    deliver();
    step(2);
    EXPECT_FALSE(open.alive());
}

// The two star-4 treasures hold no experience of their own and still give 20 together, so the gain
// is more than the stored experience.
TEST_F(RankEnhanceTest, TreasureGainAndTopRanks) {
    owned(10, 2002, 0, 0);  // star 5
    owned(11, 2003, 0, 0);  // star 4
    owned(12, 2003, 0, 0);
    QZ_LayerTreasureEnhance* screen = onScene(QZ_LayerTreasureEnhance::create(10));
    ASSERT_NE(screen, nullptr);
    screen->getMaterials()->addObject(items()->findItemData(11));
    screen->getMaterials()->addObject(items()->findItemData(12));
    screen->onResetWnd();
    EXPECT_EQ(text(screen->label("m_pTextExp")), "可获经验：20");
    EXPECT_EQ(text(screen->label("m_pExp")), "经验：0/200");  // low 0 at rank 0, high the first entry

    // At rank 9 the star decides: the star-5 treasure is sent on to the forge window, the star-3
    // one further down only gets a toast.
    items()->findItemData(10)->setItemRank(9);
    screen->onResetWnd();
    EXPECT_TRUE(shown(screen->getForgeNode()));
    screen->onUpdateClick(nullptr);
    step(2);
    QZ_LayerTreasureForge* forge = nullptr;
    for (engine::Ref* r : *scene()->getChildren())
        if (auto* f = dynamic_cast<QZ_LayerTreasureForge*>(r)) forge = f;
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->getItemUID(), 10u);

    owned(20, 2004, 9, 0);  // star 3 at rank 9
    QZ_LayerTreasureEnhance* other = onScene(QZ_LayerTreasureEnhance::create(20));
    clearMessages();
    other->onUpdateClick(nullptr);
    EXPECT_NE(messages().find("toast(已经达到最大品阶.)"), std::string::npos) << messages();
}

// create() itself returns null for an unknown uid, so a caller has to check before using the
// window.
TEST_F(RankEnhanceTest, EnhanceOfAMissingItemIsNotMade) {
    EXPECT_EQ(QZ_LayerRuneEnhance::create(404), nullptr);
    EXPECT_EQ(QZ_LayerTreasureEnhance::create(404), nullptr);
    EXPECT_TRUE(m_log.contains("itemUID:404 not exist."));
}

}  // namespace
}  // namespace itemtest
