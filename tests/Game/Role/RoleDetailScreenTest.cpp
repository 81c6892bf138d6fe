// The role detail popup: labels and formats, count-downs, the rebirth entry, its buttons and the
// messages it hears.
#include "RoleScreenFixture.h"

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_LayerRebornMain.h"
#include "Game/Role/QZ_LayerRoleDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "Game/UI/LabelFX.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

std::string textOf(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }

// Gives the tests the popup's labels and nodes by name. The labels are read directly, so a test
// checks the text that is shown and not just the role's values.
class DetailProbe : public QZ_LayerRoleDetail {
public:
    static DetailProbe* make() {
        DetailProbe* p = new DetailProbe();
        return engine::autoreleasedIfInit(p, p->init());
    }
    // The number of head-picture screens on it.
    int changePics() const {
        int n = 0;
        // Each match adds 1, as the bool turns into an int. Only direct children are looked at, so
        // a head-picture screen placed deeper would not count.
        for (engine::Ref* child : *getChildren()) n += dynamic_cast<QZ_LayerChangePic*>(child) != nullptr;
        return n;
    }
    using QZ_LayerRoleDetail::m_pChangeNode;
    using QZ_LayerRoleDetail::m_pItemReborn;
    using QZ_LayerRoleDetail::m_pLabelReborn;
    using QZ_LayerRoleDetail::m_pNextPlunder;
    using QZ_LayerRoleDetail::m_pNextPvp;
    using QZ_LayerRoleDetail::m_pRoleCard;
    using QZ_LayerRoleDetail::m_pSpriteRebornTag;
    using QZ_LayerRoleDetail::m_pTalentAttr;
    using QZ_LayerRoleDetail::m_pTalentName;
    using QZ_LayerRoleDetail::roleCoin;
    using QZ_LayerRoleDetail::roleDiscoveryTime;
    using QZ_LayerRoleDetail::roleDisNextRecoryTime;
    using QZ_LayerRoleDetail::roleEnergy;
    using QZ_LayerRoleDetail::roleEnergyNextRecoryTime;
    using QZ_LayerRoleDetail::roleExp;
    using QZ_LayerRoleDetail::roleGold;
    using QZ_LayerRoleDetail::roleGoldUse;
    using QZ_LayerRoleDetail::roleLevel;
    using QZ_LayerRoleDetail::roleName;
    using QZ_LayerRoleDetail::rolePlunderTimes;
    using QZ_LayerRoleDetail::rolePVPTimes;
    using QZ_LayerRoleDetail::roleReputation;
    using QZ_LayerRoleDetail::roleSinglePVPTImes;
    using QZ_LayerRoleDetail::roleTitle;
    using QZ_LayerRoleDetail::roleVip;
};

// Starts each test from a role below both unlock levels, with its four counters in different
// states: running, full, past due and far from due. A test changes just the value it is about and
// then opens the popup.
class RoleDetailTest : public rolescreen::RoleScreenTest {
protected:
    // The due times are set relative to this fixed server time, so the remaining seconds are exact
    // and do not depend on the clock of the machine.
    static constexpr uint32_t kNow = 1000000;

    void SetUp() override {
        RoleScreenTest::SetUp();
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        QZ_RoleData* r = role();
        // Level 20 is under the talent limit of 25 and the rebirth limit of 30, so both features
        // start locked and a test unlocks one by raising the level to its limit.
        r->setLevel(20);
        r->setTalentLimit(25);
        r->setRebornLimit(30);
        r->setEnergy(30);
        r->setEnergyMax(100);
        r->setNextEnergyTime(kNow + 125);
        // The count is already 10 of 10 while the next time is still 50 s away. This tells "full"
        // apart from "time is up".
        r->setDiscoveryTimes(10);
        r->setDiscoveryTimesMax(10);
        r->setNextDscvTime(kNow + 50);
        r->setPVPTimes(3);
        r->setPVPTimesMax(15);
        r->setNextPvpcvTime(kNow - 5);
        r->setPlunderTimes(1);
        r->setPlunderTimesMax(15);
        r->setNextPlundercvTime(kNow + 3600);
    }
    // Role values meant for the first fill must be set before this call. The popup goes in under
    // tag 114, so a test that opens a second one takes the first out of the scene beforehand.
    DetailProbe* open() {
        DetailProbe* detail = DetailProbe::make();
        EXPECT_NE(detail, nullptr);
        if (detail) scene()->addChild(detail, 3, 114);
        step();
        return detail;
    }
};

// The experience is shown within the level: 1500 less the 1000 of level 19 gives 500, out of 3000
// - 1000 = 2000 for level 20.
TEST_F(RoleDetailTest, TheRecord_IsShownWithItsFormats) {
    writeTable("xml/role_level_exp.xml",
               "<r><level value=\"19\" exp=\"1000\"/><level value=\"20\" exp=\"3000\"/></r>");
    writeTitle(2, 0, 0);
    QZ_RoleData* r = role();
    r->setName("cao");
    r->setTitle(2);
    r->setEXP(1500);
    r->setVipLevel(3);
    // The two amounts add up to 4000000000, which is more than a signed 32-bit number can hold
    // (2147483647). The label must show the sum without turning negative.
    r->setGold(2000000000);
    r->setGoldBoune(2000000000);
    r->setGoldUsed(7);
    r->setCoin(99);
    r->setReputation(12);
    r->setRandomPVPTime(2);
    r->setRandomPVPTimeMax(5);
    DetailProbe* d = open();
    EXPECT_EQ(d->roleName->getString(), "cao");
    EXPECT_EQ(textOf(d->roleTitle), "70000072：title2");
    EXPECT_EQ(textOf(d->roleLevel), "Lv20");
    EXPECT_EQ(textOf(d->roleExp), "70000074：500/2000");
    EXPECT_EQ(textOf(d->roleVip), "70000075：3");
    EXPECT_EQ(textOf(d->roleGold), "10000109：4000000000");
    EXPECT_EQ(textOf(d->roleGoldUse), "70000076：7");
    EXPECT_EQ(textOf(d->roleCoin), "10000105：99");
    EXPECT_EQ(textOf(d->roleReputation), "Rep12");
    EXPECT_EQ(textOf(d->roleEnergy), "E30/100");
    EXPECT_EQ(textOf(d->roleDiscoveryTime), "D10/10");
    EXPECT_EQ(textOf(d->rolePVPTimes), "P3/15");
    EXPECT_EQ(textOf(d->rolePlunderTimes), "L1/15");
    EXPECT_EQ(textOf(d->roleSinglePVPTImes), "S2/5");
    EXPECT_FALSE(d->m_pTalentAttr->isVisible());
    EXPECT_FALSE(d->m_pTalentName->isVisible());
    EXPECT_FALSE(d->m_pChangeNode->isVisible());
}

// The prefix is still written when the title has no row; only the name after it is empty.
TEST_F(RoleDetailTest, ATitleIdWithoutARow_ShowsAnEmptyNameAndKeepsThePortrait) {
    role()->setTitle(9);
    DetailProbe* d = open();
    EXPECT_EQ(textOf(d->roleTitle), "70000072：");
    engine::SpriteFrame* frame = d->m_pRoleCard->displayFrame();
    // A sprite without a frame and a frame without a texture name both count as an untouched
    // portrait.
    EXPECT_EQ(frame ? frame->getTextureName() : "", "");
}

TEST_F(RoleDetailTest, AFemaleRoleWithoutTalentPicture_ShowsHerTitlesCard) {
    writeTitle(2, 0, 0);
    writeImage("fcard.png");
    role()->setTitle(2);
    role()->setSex(0);
    DetailProbe* d = open();
    // Stops the test on a missing frame, as the next line goes through the pointer. That line
    // searches for the file name because the texture name may carry a folder in front.
    ASSERT_NE(d->m_pRoleCard->displayFrame(), nullptr);
    EXPECT_NE(d->m_pRoleCard->displayFrame()->getTextureName().find("fcard.png"), std::string::npos);
}

// The format is minutes and seconds without leading zeros: 125 s is 2 * 60 + 5, so "2:5". Minutes
// do not roll over into hours, so 3600 s gives "60:0". A full counter and a past-due one both read
// "0:0" and never go below it.
TEST_F(RoleDetailTest, CountDowns_AtTheMaximumPastDueAndRunning) {
    DetailProbe* d = open();
    EXPECT_EQ(textOf(d->roleEnergyNextRecoryTime), "2:5");
    EXPECT_EQ(textOf(d->roleDisNextRecoryTime), "0:0");  // at its maximum
    EXPECT_EQ(textOf(d->m_pNextPvp), "0:0");             // due 5 s ago
    EXPECT_EQ(textOf(d->m_pNextPlunder), "60:0");
    // A past-due counter shows its count again at every step until the record changes.
    d->rolePVPTimes->setString("stale");
    frames().runFor(1.0);
    EXPECT_EQ(textOf(d->rolePVPTimes), "P3/15");
    // The server clock moves 20 s on while the frames run for just one more second. 125 - 20 = 105
    // s gives "1:45", so the count-down is worked out from the server time and not from the frames
    // passed.
    SocketClient::getInstance()->getHeartBit()->setServerTime(kNow + 20);
    frames().runFor(1.0);
    EXPECT_EQ(textOf(d->roleEnergyNextRecoryTime), "1:45");
}

// Two messages refresh two different labels. The push leads to a new count-down within the same
// dispatch, where 61 s reads "1:1".
TEST_F(RoleDetailTest, RoleUpdates_RunTheCountDownAndTheEnergyReplyRewritesTheEnergy) {
    DetailProbe* d = open();
    role()->setNextEnergyTime(kNow + 61);
    wire().push(10114).u16(40).u32(kNow + 61).push();  // the role reads it first
    dispatch();
    EXPECT_EQ(textOf(d->roleEnergyNextRecoryTime), "1:1");
    role()->setEnergy(77);
    // The reply holds a single byte and no energy, so the 77 on the label can come only from the
    // role, which has to be up to date before the popup hears the message.
    wire().reply(10106).u8(1).push();
    dispatch();
    EXPECT_EQ(textOf(d->roleEnergy), "E77/100");
}

// Covers both ways to the entry: level 30 exactly at the limit is enough, and a role at level 1
// still has it once its count is 1. The rebirth tag needs a count above 0 and is hidden in the
// first case.
TEST_F(RoleDetailTest, TheRebirthEntry_ShowsFromTheRebirthLimitOrAfterARebirth) {
    DetailProbe* d = open();
    EXPECT_FALSE(d->m_pItemReborn->isVisible());
    EXPECT_FALSE(d->m_pLabelReborn->isVisible());
    EXPECT_FALSE(d->m_pSpriteRebornTag->isVisible());
    scene()->removeChild(d, true);
    role()->setLevel(30);
    d = open();
    EXPECT_TRUE(d->m_pItemReborn->isVisible());
    scene()->removeChild(d, true);
    writeRebirths(2);  // read by a fresh role
    // The rebirth table is read when the role is made, so the old role must go before the new rows
    // can be seen. The values from SetUp go with it, which is why level and count are set again.
    QZ_RoleData::destroyInstance();
    role()->setLevel(1);
    role()->setRebornNum(1);
    writeImage("frame_1.png");
    d = open();
    EXPECT_TRUE(d->m_pItemReborn->isVisible());
    EXPECT_TRUE(d->m_pSpriteRebornTag->isVisible());
    ASSERT_NE(d->m_pSpriteRebornTag->displayFrame(), nullptr);
}

// Both buttons check the level before they act. At 20 of 25 each gives the same toast, the popup
// stays in the scene and no head-picture screen is added.
TEST_F(RoleDetailTest, BelowTheTalentLimit_BothTalentButtonsOnlyTell) {
    DetailProbe* d = open();
    d->changeTalentClick(nullptr, 0);
    d->changePicClick(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(60000041)\ntoast(60000041)");
    EXPECT_EQ(d->getParent(), scene());
    EXPECT_EQ(d->changePics(), 0);
}

TEST_F(RoleDetailTest, AtTheTalentLimit_ThePictureButtonOpensTheHeadPictures_TheTalentButtonTheTalentPage) {
    // The talent button enters its page through QZ_SceneMain, so this case needs a main scene. The
    // step lets the replacement happen before open() adds the popup to the running scene.
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    step();
    role()->setLevel(25);
    DetailProbe* d = open();
    d->changePicClick(nullptr, 0);
    EXPECT_EQ(d->changePics(), 1);
    // The talent button takes the popup out of the scene, which could release it. The extra hold
    // keeps it valid for the getParent check after the click.
    engine::RetainScope keep(d);
    d->changeTalentClick(nullptr, 0);
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 4 53 0"));
}

// At level 20 the button would only give a toast. The reply skips that check, so the level is
// guarded at the click and not where the head pictures are opened.
TEST_F(RoleDetailTest, TheTalentInfoReply_OpensTheHeadPicturesEvenBelowTheLimit) {
    DetailProbe* d = open();
    wire().reply(15402).u8(1).push();
    dispatch();
    EXPECT_EQ(d->changePics(), 1);
    EXPECT_EQ(prompts(), "");
}

// The popup leaves the scene but is not given up: the rebirth screen keeps it as its logic parent.
// The test takes no hold of its own and relies on the popup staying alive after the click.
TEST_F(RoleDetailTest, TheRebirthButton_PushesTheRebirthScreenInItsPlace) {
    DetailProbe* d = open();
    d->onRebornClick(nullptr);
    EXPECT_EQ(d->getParent(), nullptr);
    QZ_LayerRebornMain* reborn = nullptr;
    for (engine::Ref* child : *scene()->getChildren())
        if (auto* r = dynamic_cast<QZ_LayerRebornMain*>(child)) reborn = r;
    ASSERT_NE(reborn, nullptr);
    EXPECT_EQ(reborn->getLogicParent(), d);
}

// Each button closes the popup, so the second needs a freshly opened one. The holds keep both
// objects valid after they have left the scene.
TEST_F(RoleDetailTest, CommitAndBuyClose_TheScreen) {
    DetailProbe* d = open();
    engine::RetainScope keep(d);
    d->onCommitClicked(nullptr, 0);
    EXPECT_EQ(d->getParent(), nullptr);
    DetailProbe* again = open();
    engine::RetainScope keepAgain(again);
    again->onBuyEnergeClick(nullptr);
    EXPECT_EQ(again->getParent(), nullptr);
}

}  // namespace
