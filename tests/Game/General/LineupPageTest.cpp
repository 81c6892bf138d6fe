// The command menu and its line-up page: sub-screen switching, the positions' texts by level,
// taps, drags through the touch dispatcher, the move reply and the lieutenants' bonus.
#include "GerViewFixture.h"

#include <string>

#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerGerAssistant.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

namespace gerview {
namespace {

// Tests prepare the role, team and lieutenant data first and open the page afterwards, so that it
// is built from finished data. Changes made later reach the page through touches, direct calls or
// server replies.
class LineupTest : public GerViewTest {
protected:
    // Level and count generals on positions 0..count-1 (ids 101...).
    void lineup(int level, int count) {
        role()->setLevel(static_cast<uint16_t>(level));
        // Position i gets id 101 + i and level 10 + i, so position 2 holds id 103 at level 12. All
        // share type 1002, which leaves the level as the value that tells their labels apart.
        for (int i = 0; i < count; ++i) putInTeam(i, addGer(101 + i, 1002, 0, static_cast<uint16_t>(10 + i)));
    }
    // A menu alone on the scene (the one before is closed).
    QZ_LayerGerCommand* menu(int type) {
        // The step after the removal lets the old menu go before a new one is created; the second
        // step gives the new one a frame on the scene before it is used.
        scene()->removeAllChildren();
        step();
        QZ_LayerGerCommand* m = QZ_LayerGerCommand::create(type);
        scene()->addChild(m);
        step();
        return m;
    }
    // Gives null when number 51 opens something other than the line-up page, so callers assert on
    // the result before using it.
    QZ_LayerGerTeam* page() {
        QZ_LayerGerCommand* m = menu(51);
        return dynamic_cast<QZ_LayerGerTeam*>(m->getSubLayer());
    }
    static engine::Point centreOf(QZ_LayerGerTeam* p, int i) {
        engine::Node* anchor = p->getAnchor(i);
        // The anchor's position is in its parent's space, so the offset is added there and the sum
        // converted to world space, where touches are injected. An anchor at (100, 200) gives the
        // parent point (130, 242).
        return anchor->getParent()->convertToWorldSpace(anchor->getPosition() + engine::Point(30, 42));
    }
    static std::string text(engine::LabelTTF* l) { return l ? l->getString() : "<none>"; }
    // Names the open sub-screen, with the assistant's type or the equipment page's general id in
    // brackets. A null sub-layer fails each cast and ends as "none"; a window of another kind ends
    // as "window".
    static std::string subOf(QZ_LayerGerCommand* m) {
        QZ_LayerWindow* sub = m->getSubLayer();
        if (dynamic_cast<QZ_LayerGerTeam*>(sub)) return "QZ_LayerGerTeam";
        if (dynamic_cast<QZ_LayerTalentMain*>(sub)) return "QZ_LayerTalentMain";
        if (auto* a = dynamic_cast<QZ_LayerGerAssistant*>(sub)) return "QZ_LayerGerAssistant(" + std::to_string(a->getType()) + ")";
        if (auto* e = dynamic_cast<QZ_LayerGerEquipment*>(sub))
            return "QZ_LayerGerEquipment(" + std::to_string(e->getChosenGerID()) + ")";
        return sub ? "window" : "none";
    }
};

TEST_F(LineupTest, MenuNumbersOpenTheirSubScreens) {
    lineup(30, 2);
    // Choosing 102 beforehand makes the check tell something: had the choice survived, the page
    // would show 102 and not 101.
    QZ_TeamData::getInstance()->setNowGer(102);
    EXPECT_EQ(subOf(menu(52)), "QZ_LayerGerEquipment(101)") << "init clears the now-general: the first general shows";
    EXPECT_EQ(subOf(menu(54)), "none");
    EXPECT_NE(logText().find("init unkown sublayer type:54"), std::string::npos);

    QZ_LayerGerCommand* m = menu(51);
    EXPECT_EQ(subOf(m), "QZ_LayerGerTeam");
    m->enterGerAssis();
    step();
    EXPECT_EQ(subOf(m), "QZ_LayerGerAssistant(1)");
    EXPECT_EQ(m->getLayerGerType(), 51) << "the assistant page keeps the number";
    m->onTeamClicked(nullptr);
    step();
    EXPECT_EQ(subOf(m), "QZ_LayerGerAssistant(1)") << "the line-up button does nothing at 51";
    // Unlike the assistant page, the equipment page changes the menu's number, from 51 to 52.
    m->onGerEquipClicked(nullptr);
    step();
    EXPECT_EQ(subOf(m), "QZ_LayerGerEquipment(101)");
    EXPECT_EQ(m->getLayerGerType(), 52);
    m->enterMajesty();
    step();
    EXPECT_EQ(subOf(m), "QZ_LayerTalentMain");
}

TEST_F(LineupTest, LowLevelFullLineupShowsLockTextAndIgnoresEmptyTaps) {
    // The fixture's own texts have no entry for this key, so it is loaded before the page is
    // built.
    loadTexts("10000168=LOCKED4\n");
    lineup(4, 3);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isLineupFull());
    // Positions 0 to 2 hold cards, 3 to 5 show the lock label. All six labels carry the same text,
    // so only their visibility tells a locked position from a filled one.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text(p->getLockLabel(i)), "LOCKED4");
        EXPECT_FALSE(shown(p->getAddMarker(i))) << i;
        EXPECT_EQ(shown(p->getLockLabel(i)), i >= 3) << i;
        EXPECT_EQ(p->getCard(i) != nullptr, i < 3) << i;
    }
    EXPECT_EQ(text(p->getLevelLabel(1)), "11");
    // Position 4 is empty and locked; the call goes straight to the handler, without a touch.
    p->check_posAndChangeCand(4);
    step();
    EXPECT_EQ(engine::findAncestor<QZ_LayerGerCommand>(p)->getSubLayer(), p) << "an empty tap does nothing";
    // The menu is looked up before the tap, because the tap replaces p as the sub-layer and p must
    // not be relied on after that.
    QZ_LayerGerCommand* m = engine::findAncestor<QZ_LayerGerCommand>(p);
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, centreOf(p, 1));
    step();
    EXPECT_EQ(subOf(m), "QZ_LayerGerEquipment(102)") << "a filled position opens its equipment page";
}

TEST_F(LineupTest, OpenPositionShowsItsMarkerAndOpensTheList) {
    // Five generals at level 30 leave position 5 as the one open place, so the marker and the list
    // are checked there.
    lineup(30, 5);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isLineupFull());
    EXPECT_TRUE(shown(p->getAddMarker(5)));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(shown(p->getLockLabel(i))) << i;
    // An open position's lock label holds a single space, not an empty string.
    EXPECT_EQ(text(p->getLockLabel(5)), " ");
    QZ_LayerGerCommand* m = engine::findAncestor<QZ_LayerGerCommand>(p);
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(1, centreOf(p, 5));
    step();
    auto* list = dynamic_cast<QZ_NodeGerList*>(m->getSubLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLayerType(), 1);
    // The list receives the position zero-based, unlike the move message, which counts from one.
    EXPECT_EQ(list->getPos(), 5);
    EXPECT_EQ(list->getType(), 0);
}

TEST_F(LineupTest, DraggingACardSendsTheMoveAndTheReplyMovesTheLabels) {
    lineup(30, 3);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    // The card is remembered so that the end of the test can show that this same object moved and
    // was not rebuilt.
    QZ_NodeGerCard* dragged = p->getCard(2);
    drag(centreOf(p, 2), centreOf(p, 5));
    ASSERT_EQ(wire().sentCount(10409), 1u);
    auto f = wire().lastSent(10409)->fields();
    // Positions go over the wire counted from one: 2 to 5 is sent as 3 and 6.
    EXPECT_EQ(f.u8(), 3);
    EXPECT_EQ(f.u8(), 6);
    EXPECT_EQ(text(p->getNameLabel(5)), "") << "labels wait for the reply";
    // Read before the reply, since the reply empties the labels of the position the card leaves.
    const std::string name = text(p->getNameLabel(2));
    // A result of 1 is followed by both positions, again counted from one. Level 12 at position 5
    // then shows that the general from position 2 arrived.
    wire().reply(10410).u8(1).u8(3).u8(6).push();
    step();
    EXPECT_EQ(p->getCard(5), dragged);
    EXPECT_EQ(p->getCard(2), nullptr);
    EXPECT_EQ(text(p->getNameLabel(5)), name);
    EXPECT_EQ(text(p->getLevelLabel(5)), "12");
    EXPECT_EQ(text(p->getLevelLabel(2)), "");
    EXPECT_EQ(QZ_TeamData::getInstance()->getTeamPos(5)->getGer()->getGerID(), 103u);
}

TEST_F(LineupTest, ARefusedMovePutsTheCardBack) {
    lineup(30, 3);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    drag(centreOf(p, 0), centreOf(p, 4));
    ASSERT_EQ(wire().sentCount(10409), 1u);
    // A refusal is the result byte 0 with no positions after it.
    wire().reply(10410).u8(0).push();
    step();
    // The card takes several frames to travel back; its position is compared exactly, so the loop
    // must outlast the movement.
    for (int i = 0; i < 60; ++i) step();
    ASSERT_NE(p->getCard(0), nullptr);
    EXPECT_EQ(p->getCard(4), nullptr);
    EXPECT_EQ(p->getCard(0)->getPosition(), p->getAnchor(0)->getPosition());
    EXPECT_EQ(text(p->getLevelLabel(0)), "10");
    // -1 means that no position is selected, so the refused drag leaves no selection behind.
    EXPECT_EQ(p->getSelItem(), -1);
}

TEST_F(LineupTest, AReleaseOutsideSendsNothingAndReturnsTheCard) {
    lineup(30, 3);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    // The end point lies on no position, so the release is settled on the page itself, without
    // asking the server. The frames that follow give the card time to return.
    drag(centreOf(p, 1), engine::Point(300, 150));
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(wire().sentCount(10409), 0u);
    EXPECT_EQ(p->getCard(1)->getPosition(), p->getAnchor(1)->getPosition());
}

TEST_F(LineupTest, LieutenantBonusSumsBoxesAndSkipsMissingOnes) {
    lineup(30, 1);
    engine::Array* boxes = QZ_TeamData::getInstance()->getLiBoxArray();
    LiBoxTemlete* box = LiBoxTemlete::create();
    box->setID(7);
    box->setValue(250);
    boxes->addObject(box);
    // Both lieutenants name box 7 for attack, so the sum is 250 + 250 = 500, shown as 5.0%: the
    // value counts hundredths of a percent. Box 99 does not exist and adds 0. Likewise 1234 is
    // 12.34 percent and shows as 12.3%.
    for (int i = 0; i < 2; ++i) {
        LieutenantData* l = QZ_TeamData::getInstance()->getLieutenantData(i);
        l->setLockLevel(1);
        l->setGer(addGer(201 + i, 1002));
        l->setAtkID(7);
        l->setHP(99);  // no such box
    }
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(p->getAddAttack()), "5.0%");
    EXPECT_EQ(text(p->getAddHp()), "0.0%");
    EXPECT_EQ(QZ_LayerGerTeam::formatBonus(1234), "12.3%");
    auto* node = dynamic_cast<QZ_NodeGerAid*>(p->getAidNode(0)->getChildren()->objectAtIndex(0));
    ASSERT_NE(node, nullptr);
    // Kind 10 is a slot that holds a general; it shows although setIsUlock was not called for it.
    EXPECT_EQ(node->getType(), 10);
}

TEST_F(LineupTest, LieutenantKindsByLevelAndUnlock) {
    lineup(30, 1);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // At role level 30, slot 0 needs level 40 and gives kind 11. Slot 1 is unlocked but empty and
    // gives 12. Slot 2 has its level reached but is not unlocked, and gives 13.
    team->getLieutenantData(0)->setLockLevel(40);
    team->getLieutenantData(1)->setLockLevel(1);
    team->getLieutenantData(1)->setIsUlock(1);
    team->getLieutenantData(2)->setLockLevel(1);
    team->getLieutenantData(2)->setReputation(500);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    const int kinds[] = {11, 12, 13};
    for (int i = 0; i < 3; ++i) {
        auto* node = dynamic_cast<QZ_NodeGerAid*>(p->getAidNode(i)->getChildren()->objectAtIndex(0));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getType(), kinds[i]) << i;
    }
    drag(p->getAidNode(1)->convertToWorldSpace(engine::Point(0, 0)),
         p->getAidNode(3)->convertToWorldSpace(engine::Point(0, 0)));
    EXPECT_EQ(wire().sentCount(10461), 0u) << "an open slot without a general does not drag";
}

TEST_F(LineupTest, LieutenantDragSendsTheMoveAndATapInsideActsAsTap) {
    lineup(30, 1);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (int i = 0; i < 2; ++i) {
        team->getLieutenantData(i)->setLockLevel(1);
        team->getLieutenantData(i)->setIsUlock(1);
    }
    team->getLieutenantData(0)->setGer(addGer(201, 1002));
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    QZ_LayerGerCommand* m = engine::findAncestor<QZ_LayerGerCommand>(p);
    // The aid nodes' origins serve as start and end points, converted to world space for the
    // dispatcher. Slots 0 and 1 are sent as 1 and 2.
    drag(p->getAidNode(0)->convertToWorldSpace(engine::Point(0, 0)),
         p->getAidNode(1)->convertToWorldSpace(engine::Point(0, 0)));
    ASSERT_EQ(wire().sentCount(10461), 1u);
    auto f = wire().lastSent(10461)->fields();
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u8(), 2);
    // The refusal leaves general 201 in slot 0, which is why the tap below still finds it there.
    wire().reply(10462).u8(0).push();
    step();
    engine::Director::getInstance()->getTouchDispatcher()->injectTap(
        1, p->getAidNode(0)->convertToWorldSpace(engine::Point(2, 2)));
    step();
    EXPECT_EQ(team->getNowGer(), 201u);
    EXPECT_EQ(subOf(m), "QZ_LayerGerEquipment(201)") << "a kind-10 tap opens its equipment page";
}

TEST_F(LineupTest, GatesShowTheirTexts) {
    loadTexts("60000041=NOTALENT\n70000132=OPENS %d\n");
    // Level 10 is below both the talent limit of 20 and the assistant's lock level of 45, so each
    // click ends in a prompt. The second text has its %d filled with that lock level.
    lineup(10, 1);
    role()->setTalentLimit(20);
    QZ_TeamData::getInstance()->getAssisPosData(0)->setLockLevel(45);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    // Cleared after the page is open, so that what is found below comes from the two clicks.
    clearPrompts();
    p->onClickMajesty(nullptr);
    p->onClickGerAssistant(nullptr);
    EXPECT_NE(prompts().find("NOTALENT"), std::string::npos) << prompts();
    EXPECT_NE(prompts().find("OPENS 45"), std::string::npos) << prompts();
}

TEST_F(LineupTest, TalentReplySwitchesTheMenuOnTheNextStep) {
    lineup(30, 1);
    role()->setTalentLimit(20);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    QZ_LayerGerCommand* m = engine::findAncestor<QZ_LayerGerCommand>(p);
    // At level 30 the limit of 20 is met, but the click only sends the request. The reply is
    // delivered by dispatch, and the step after it carries out the change to number 53.
    p->onClickMajesty(nullptr);
    EXPECT_EQ(wire().sentCount(15401), 1u);
    wire().reply(15402).u8(0).push();
    dispatch();
    step();
    EXPECT_EQ(subOf(m), "QZ_LayerTalentMain");
    EXPECT_EQ(m->getLayerGerType(), 53);
}

TEST_F(LineupTest, PowerPushRewritesTheTotal) {
    lineup(30, 2);
    QZ_LayerGerTeam* p = page();
    ASSERT_NE(p, nullptr);
    const std::string before = text(p->getAttackCount());
    // Changing the record alone is not enough for the label; the 10440 push makes the page write
    // the total again.
    QZ_TeamData::getInstance()->getTeamPos(0)->getGer()->setGerFightPower(777777);
    wire().reply(10440).u8(0).push();
    step();
    std::string expected;
    QZ_TeamData::getInstance()->formatFightPower(QZ_TeamData::getInstance()->getFightPower(), expected);
    EXPECT_EQ(text(p->getAttackCount()), expected);
    // Guards against a total that stayed the same, in which case the check above would pass
    // without any rewrite.
    EXPECT_NE(expected, before);
}

}  // namespace
}  // namespace gerview
