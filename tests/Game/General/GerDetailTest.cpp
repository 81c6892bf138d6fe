// The general detail popup: owned and template views, modes, stars, bars, destinies, skills,
// attribute lines, tabs and the attribute request of a line-up general.
#include "GerViewFixture.h"

#include <string>

#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

// Opens detail popups for owned generals and for bare types, then reads stars, bars, labels, pages
// and skill slots back through the popup's getters. Server traffic is scripted: a click on the
// attribute tab may send request 10416, and deliver() pushes the 10417 reply and steps the engine
// so that it is handled. After that the tests compare both the popup's lines and the attribute
// array of the general in QZ_GerManager, since the reply feeds both. What a general shows depends
// on whether it stands in the line-up, so the tests that need this call putInTeam() before they
// open the popup.
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGrey(200, 200, 200);

class GerDetailTest : public GerViewTest {
protected:
    // Gives null when the popup cannot be made. Otherwise the scene owns it, and the pointer is
    // good until the popup leaves its parent. Several calls in one test stack several popups in
    // the same scene.
    QZ_LayerGerDetail* owned(uint64_t uid, int mode = 0) {
        QZ_LayerGerDetail* popup = QZ_LayerGerDetail::createWithGerID(static_cast<long long>(uid), mode);
        if (popup) scene()->addChild(popup, 4);
        return popup;
    }
    // Encodes the eight star places as text: '.' is hidden, 'R' is shown in kRed, 'n' is shown in
    // another colour. Five plain stars followed by two red ones read "nnnnnRR.".
    static std::string stars(QZ_LayerGerDetail* popup) {
        std::string out;
        for (int n = 1; n <= 8; ++n) {
            engine::Node* s = popup->getStar(n);
            out += !shown(s) ? '.' : s->getColor() == kRed ? 'R' : 'n';
        }
        return out;
    }
    static std::string line(QZ_LayerGerDetail* popup, int n) { return textOf(popup->getAttributeLabel(n)); }
    // Pushing alone is not enough: the step lets the engine handle the frame. The frame is taken
    // by value, so a chained temporary and a named frame both work.
    void deliver(testsupport::WireFrame frame) {
        frame.push();
        step();
    }
};

TEST_F(GerDetailTest, RedRankMarksFollowTheStarCount) {
    // Rank 25 earns 25 / 10 = 2 red marks, which fill the places after the stars, up to eight in
    // all. Five stars leave room for both, seven stars for one and eight stars for none.
    EXPECT_EQ(stars(owned(addGer(1, 1001, 25)->getGerID())), "nnnnnRR.");
    EXPECT_EQ(stars(owned(addGer(2, 1004, 25)->getGerID())), "nnnnnnnR");
    EXPECT_EQ(stars(owned(addGer(3, 1003, 25)->getGerID())), "nnnnnnnn");
    EXPECT_EQ(stars(owned(addGer(4, 1002, 9)->getGerID())), "nnn.....");
}

TEST_F(GerDetailTest, TheRankBarShowsTheRankWithinItsTen) {
    // The bar is the last digit of the rank over nine: 14 gives 4 / 9 = 44.444 percent. So 9, 19
    // and 29 fill it, and the next rank empties it again.
    const int cases[][2] = {{0, 0}, {10, 0}, {20, 0}, {9, 100}, {19, 100}, {29, 100}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(QZ_LayerGerDetail::rankPercent(c[0]), static_cast<float>(c[1])) << c[0];
    EXPECT_NEAR(QZ_LayerGerDetail::rankPercent(14), 44.444f, 0.01f);
    QZ_LayerGerDetail* popup = owned(addGer(1, 1001, 14)->getGerID());
    ASSERT_NE(popup->getRankBar(), nullptr);
    EXPECT_NEAR(popup->getRankBar()->getPercentage(), 44.444f, 0.01f);
}

TEST_F(GerDetailTest, TheExperienceBarIsSafeAtLevel0AndAnEmptyLevelSpan) {
    GerData* g = addGer(1, 1001, 0, 1);
    // The bar shows the share of the span between two levels: (50 - 0) / (100 - 0) is 50 percent.
    g->setGerExp(50);
    EXPECT_FLOAT_EQ(owned(1)->getExpBar()->getPercentage(), 50.0f) << "between levels 0 (0) and 1 (100)";
    GerData* zero = addGer(2, 1001, 0, 0);
    zero->setGerExp(0);
    EXPECT_FLOAT_EQ(owned(2)->getExpBar()->getPercentage(), 0.0f) << "level 0 reads the curve at 0";
    GerData* flat = addGer(3, 1001, 0, 3);  // levels 2 and 3 both need 400
    flat->setGerExp(400);
    EXPECT_FLOAT_EQ(owned(3)->getExpBar()->getPercentage(), 0.0f);
    // Both bounds are 400, so the span is 0. The result is 0 even with experience above the bound,
    // where a plain division would have no valid divisor.
    EXPECT_FLOAT_EQ(QZ_LayerGerDetail::expPercent(500, 400, 400), 0.0f);
}

TEST_F(GerDetailTest, DestinyRowsNameTheNeedsThatExistAndTheBonusesAboveZero) {
    ItemTemplete* sword = new ItemTemplete();
    sword->setItemID(30001);
    sword->name = "sword";
    // The item has to be registered before the popup is made, as the destiny row below finds its
    // name through the manager.
    ItemManager::getInstance()->addItemTemplete(sword);
    sword->release();
    QZ_LayerGerDetail* popup = owned(addGer(1, 1001)->getGerID());
    EXPECT_EQ(textOf(popup->getDestinyLabel(1, 0)), "bond");
    // The text splits into 10000292, the names g1002, g1003 and g1004, and 10000293. The skipped
    // 9999 leaves no empty place between the commas.
    EXPECT_EQ(textOf(popup->getDestinyLabel(1, 1)), "10000292g1002,g1003,g100410000293") << "9999 has no template";
    EXPECT_EQ(textOf(popup->getDestinyLabel(1, 2)), "atk +15 ") << "the speed bonus of 0 adds nothing";
    EXPECT_EQ(textOf(popup->getDestinyLabel(2, 1)), "10000294sword") << "no closing text after items";
    EXPECT_EQ(textOf(popup->getDestinyLabel(2, 2)), "atk+ +500 ");
    // A row without a destiny holds two spaces in its columns, not an empty string.
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(textOf(popup->getDestinyLabel(3, column)), "  ") << "destiny 77 does not exist";
        EXPECT_EQ(popup->getDestinyLabel(1, column)->getColor(), kGrey) << "outside the line-up";
    }
    EXPECT_EQ(textOf(popup->getDestinyLabel(4, 0)), "  ") << "an empty destiny slot";
}

TEST_F(GerDetailTest, TheArenaModeListsNeitherSkillSlot2Nor6AndTakesTheArenaValues) {
    addGer(1, 1001, 0, 7);
    EXPECT_EQ(owned(1, 0)->getSkillSlots(), "0 2 6 9");
    // The arena information: times, rank, tries, recovery, score, arena general, one general's values.
    QZ_ArenaManager::getInstance();
    // The arena manager has to exist before this frame is pushed, which is the use of the bare
    // getInstance() call above. The life value 77777777777 does not fit into 32 bits, so it has to
    // stay 64 bits wide up to the label.
    deliver(wire().reply(20106).u32(0).u32(0).u16(1).u8(0).u8(10).u32(0).u64(0).u64(1).u16(1).u64(1).u64(77777777777ull).u64(8888));
    QZ_LayerGerDetail* arena = owned(1, 1);
    EXPECT_EQ(arena->getSkillSlots(), "0 9");
    EXPECT_EQ(textOf(arena->getLabel("m_pTextAttack")), "ArenaAtk8888");
    EXPECT_EQ(textOf(arena->getLabel("m_pTextLife")), "HP77777777777");
    EXPECT_EQ(line(arena, 1), "攻击:8888");
    EXPECT_EQ(line(arena, 2), "生命:77777777777");
    // The same general opened in mode 0 still shows its own attack: the arena values are chosen by
    // mode and do not overwrite the general.
    EXPECT_EQ(textOf(owned(1, 0)->getLabel("m_pTextAttack")), "Atk1001");
    QZ_LayerGerDetail* kind = QZ_LayerGerDetail::create(1001, 1);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getSkillSlots(), "0 9") << "the template view too";
}

TEST_F(GerDetailTest, SkillRowsStackFromSlot11DownSoSlot0IsOnTop) {
    QZ_LayerGerDetail* popup = owned(addGer(1, 1001)->getGerID());
    engine::Node* container = popup->getSkillContainer();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->getChildrenCount(), 4u);
    auto* last = static_cast<engine::Node*>(container->getChildren()->lastObject());  // slot 0, made last
    auto* first = static_cast<engine::Node*>(container->getChildren()->objectAtIndex(0));  // slot 9
    EXPECT_GT(last->getPositionY(), first->getPositionY());
    // Of the twelve slots only 0, 2, 6 and 9 hold a skill. Empty slots take no space, so the
    // height is four rows of 60.
    EXPECT_EQ(container->getContentSize().height, 4 * 60.0f);
}

TEST_F(GerDetailTest, TheTemplateViewShowsLevel1EmptyBarsAndTheTalentsAsIntegers) {
    QZ_LayerGerDetail* popup = QZ_LayerGerDetail::create(1001, 0);
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup);
    EXPECT_TRUE(popup->isTemplateView());
    EXPECT_EQ(textOf(popup->getLabel("m_pTextLevel")), "Lv1");
    EXPECT_EQ(textOf(popup->getLabel("m_pTextAttack")), "Atk100");
    EXPECT_EQ(textOf(popup->getLabel("m_pGerName")), "g1001");
    EXPECT_FLOAT_EQ(popup->getExpBar()->getPercentage(), 0.0f);
    EXPECT_FLOAT_EQ(popup->getRankBar()->getPercentage(), 0.0f);
    EXPECT_EQ(stars(popup), "nnnnn...");
    EXPECT_EQ(line(popup, 1), "攻击:100");
    EXPECT_EQ(line(popup, 3), "暴击:5");
    EXPECT_EQ(line(popup, 13), "速度:3%");
    EXPECT_EQ(line(popup, 4), "闪避:0");
    EXPECT_EQ(textOf(popup->getLabel("m_pTalent")), "T:crit +5 speed +3% ");
    EXPECT_EQ(textOf(popup->getLabel("m_pdiscribe")), "line1\nline2");
    EXPECT_EQ(QZ_LayerGerDetail::create(4321, 0), nullptr);
}

TEST_F(GerDetailTest, AGeneralNoLongerOwnedGivesNoneWithALogLine) {
    EXPECT_EQ(QZ_LayerGerDetail::createWithGerID(44, 0), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_LayerGerDetail: general 44 is not owned"));
}

TEST_F(GerDetailTest, TabsSwapTheCachedFramesAndPages) {
    QZ_LayerGerDetail* popup = owned(addGer(1, 1002)->getGerID());
    EXPECT_EQ(popup->getCurrentTab(), 0);
    EXPECT_TRUE(shown(popup->getPage(0)));
    // The open tab answers false, so the result tells whether a switch took place.
    EXPECT_FALSE(popup->changeByIndex(0));
    EXPECT_TRUE(popup->changeByIndex(3));
    EXPECT_FALSE(shown(popup->getPage(0)));
    EXPECT_TRUE(shown(popup->getPage(3)));
    popup->onNodeDestinyClick(nullptr);
    EXPECT_EQ(popup->getCurrentTab(), 1);
    popup->onNodeAttributeClick(nullptr);
    EXPECT_EQ(popup->getCurrentTab(), 2) << "outside the line-up: no request";
    EXPECT_EQ(wire().sentCount(10416), 0u);
}

// ---------------------------------------------------------------- the attribute request

TEST_F(GerDetailTest, ALineupGeneralAsksOnceAndTheReplyRewritesTheLinesAndSwitches) {
    putInTeam(0, addGer(1, 1001));
    QZ_LayerGerDetail* popup = owned(1);
    EXPECT_TRUE(popup->isInLineup());
    // The template view of this type shows 5 on this line, from the talent. For a line-up general
    // the line comes from the attribute list instead, which is empty until the reply arrives.
    EXPECT_EQ(line(popup, 3), "暴击:0") << "the line-up rule: the empty list gives 0";
    popup->onNodeAttributeClick(nullptr);
    // This second click falls into the wait for the first reply, so it must not send another
    // request.
    popup->onNodeAttributeClick(nullptr);
    EXPECT_EQ(wire().sentCount(10416), 1u);
    EXPECT_EQ(wire().lastSent(10416)->fields().u64(), 1u);
    EXPECT_EQ(popup->getCurrentTab(), 0) << "the reply switches";
    EXPECT_NE(prompts().find("wait(600)"), std::string::npos) << prompts();
    // Types 11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6 in wire order.
    testsupport::WireFrame reply = wire().reply(10417);
    reply.u64(1);
    // The place in the frame decides the type. Most values equal their type number, so a shifted
    // reading would show; the exceptions are 1350 for type 13, -16 for type 16 and 30 for type 3.
    const int16_t values[14] = {11, 12, 7, 8, 9, 10, 1350, 14, 15, -16, 30, 4, 5, 6};
    for (int16_t v : values) reply.u16(static_cast<uint16_t>(v));
    deliver(reply);
    EXPECT_EQ(popup->getCurrentTab(), 2);
    EXPECT_FALSE(popup->isWaitingForDetail());
    EXPECT_EQ(line(popup, 3), "暴击:30");
    // 1350 / 100 is 13.5 and comes out as 14, so the rate is rounded and not cut to 13.
    EXPECT_EQ(line(popup, 13), "速度:14%") << "a rate: value / 100";
    EXPECT_EQ(line(popup, 16), "连击:-16");
    EXPECT_EQ(QZ_GerManager::getInstance()->getGerDataByUID(1)->getGerAttributeArray()->count(), 14u);
    popup->changeByIndex(0);
    popup->onNodeAttributeClick(nullptr);
    EXPECT_EQ(popup->getCurrentTab(), 2);
    EXPECT_EQ(wire().sentCount(10416), 1u) << "the list is loaded now";
}

TEST_F(GerDetailTest, AReplyForAGeneralGoneOrCutAddsNothingYetEndsTheWait) {
    putInTeam(0, addGer(1, 1001));
    QZ_LayerGerDetail* popup = owned(1);
    popup->onNodeAttributeClick(nullptr);
    // After the uid just one of the fourteen attribute values follows. No partial list may be
    // kept: a filled array counts as loaded, and the later click would then not ask again.
    deliver(wire().reply(10417).u64(1).u16(5));  // cut after the second value
    EXPECT_EQ(popup->getCurrentTab(), 2);
    EXPECT_FALSE(popup->isWaitingForDetail());
    EXPECT_EQ(QZ_GerManager::getInstance()->getGerDataByUID(1)->getGerAttributeArray()->count(), 0u);
    popup->changeByIndex(0);
    popup->onNodeAttributeClick(nullptr);
    EXPECT_EQ(wire().sentCount(10416), 2u) << "asked again";
    // The general disappears while the request is under way, so the popup cannot count on finding
    // it when the reply comes.
    QZ_GerManager::getInstance()->removeGerByUID(1);
    testsupport::WireFrame reply = wire().reply(10417);
    reply.u64(1);
    for (int i = 0; i < 14; ++i) reply.u16(1);
    deliver(reply);
    EXPECT_EQ(popup->getCurrentTab(), 2);
    // The reply carried 1 for each type, so the 0 shows that its values did not reach the line.
    EXPECT_EQ(line(popup, 3), "暴击:0");
}

TEST_F(GerDetailTest, TheRewriteKeepsEachCaptionUpToItsFirstColon) {
    putInTeam(0, addGer(1, 1001));
    QZ_LayerGerDetail* popup = owned(1);
    // The rewrite takes its caption from the label's present text, so these two replaced texts
    // decide what is kept in front of the new value.
    popup->getAttributeLabel(5)->setString("hit:ratio:99");
    popup->getAttributeLabel(6)->setString("block");
    popup->onNodeAttributeClick(nullptr);
    testsupport::WireFrame reply = wire().reply(10417);
    reply.u64(1);
    // Each value is its own place counted from 0, which makes the mapping visible: type 5 is at
    // place 12, type 6 at place 13.
    for (int i = 0; i < 14; ++i) reply.u16(static_cast<uint16_t>(i));
    deliver(reply);
    EXPECT_EQ(line(popup, 5), "hit:12") << "type 5 is the thirteenth value";
    EXPECT_EQ(line(popup, 6), "block13") << "no colon: the whole text";
}

TEST_F(GerDetailTest, ALevelTextThatDoesNotFitItsArgumentIsShownRaw) {
    // The level is a number, while %s asks for a string; printf would take the number for an
    // address. The mismatch is found first and the format is shown as it stands.
    loadTexts("10000295=Lv%s\n");
    QZ_LayerGerDetail* popup = owned(addGer(1, 1001, 0, 5)->getGerID());
    EXPECT_EQ(textOf(popup->getLabel("m_pTextLevel")), "Lv%s");
    EXPECT_TRUE(m_log.contains("format does not match its arguments"));
}

TEST_F(GerDetailTest, ClosingRemovesThePopupAfterTheFrameAndDropsAPendingRegistration) {
    putInTeam(0, addGer(1, 1001));
    QZ_LayerGerDetail* popup = owned(1);
    // A weak reference does not keep the popup alive, so it can tell after the step whether the
    // popup is really gone.
    engine::WeakRef<QZ_LayerGerDetail> weak(popup);
    popup->onNodeAttributeClick(nullptr);
    popup->onCloseClicked(nullptr, 0);
    // Closing detaches the popup at once, but the object lasts until the step below, so it can
    // still be read here.
    EXPECT_EQ(popup->getParent(), nullptr);
    step();
    EXPECT_FALSE(weak.alive());
    testsupport::WireFrame reply = wire().reply(10417);
    reply.u64(1);
    for (int i = 0; i < 14; ++i) reply.u16(1);
    deliver(reply);  // nobody hears it
    // The general is still owned, and the frame is complete. The empty array shows that the open
    // popup's registration is what gets these values stored.
    EXPECT_EQ(QZ_GerManager::getInstance()->getGerDataByUID(1)->getGerAttributeArray()->count(), 0u);
}

}  // namespace
}  // namespace gerview
