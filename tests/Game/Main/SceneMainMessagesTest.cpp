// The main scene's messages: daily-reward draws, the invitation code, the boss-mode push and the
// per-second tick.
#include <gtest/gtest.h>

#include <functional>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageListWnd.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "Game/UI/QZ_MessageUnit.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "MainFixture.h"
#include "support/ReplyCuts.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

namespace maintest {
namespace {

// Every label text below a node, depth first, joined by "|".
std::string texts(engine::Node* node) {
    // The node itself comes before its children, so a parent's label stands ahead of theirs. The
    // separator is added only once out has text, so an empty label at the very start leaves no
    // leading "|".
    std::string out;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* l = dynamic_cast<engine::LabelTTF*>(n)) out += (out.empty() ? "" : "|") + l->getString();
        for (engine::Ref* c : *n->getChildren()) walk(static_cast<engine::Node*>(c));
    };
    walk(node);
    return out;
}

// Members stand in the order the braces of row() fill them: {5, 42, 1} means type 5, value id 42,
// number 1.
struct Reward {
    uint8_t type;
    uint16_t id;
    uint32_t number;
};

// An autoreleased reward row of that id.
RewardTemplete* row(uint8_t id, std::initializer_list<Reward> rewards) {
    RewardTemplete* r = engine::autoreleased(new RewardTemplete());
    r->setID(id);
    for (const Reward& v : rewards)
        r->addRewardValue(RewardTempleteValue::create()->setType(v.type)->setValueID(v.id)->setNumber(v.number));
    return r;
}

// Rewards of three kinds, each from its own table. The keys 7, 3 and 9 written here are the values
// that draw() sends with kinds 2, 1 and 4, so each successful reply finds one entry to turn into
// rows.
class DailyDrawTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        ItemManager* items = ItemManager::getInstance();
        // Item rows take their name from these templates, and an item without one gives no row, so
        // all six ids that the tables use must be known before the first draw.
        for (uint16_t id : {101, 102, 103, 104, 105, 106}) {
            ItemTemplete* t = ItemTemplete::create();
            t->setItemID(id);
            t->setItemName("item" + std::to_string(id));
            items->addItemTemplete(t);
        }
        writeResource("xml/item/reward_daily.xml",
                   "<rewards><reward id=\"7\"><values type=\"1\" value=\"101\" number=\"5\"/>"
                   "<values type=\"1\" value=\"102\" number=\"6\"/></reward></rewards>");
        writeResource("xml/item/reward_title.xml",
                   "<rewards><reward Id=\"3\"><values type=\"1\" value=\"103\" number=\"1\"/></reward></rewards>");
        // Six entries, two more than the list shows of a guild reward. Each number equals its id,
        // so a text such as "item104*104" tells which entry a row came from.
        std::string guild = "<rewards><family level=\"9\">";
        for (int id = 101; id <= 106; ++id)
            guild += "<values type=\"1\" value=\"" + std::to_string(id) + "\" number=\"" + std::to_string(id) + "\"/>";
        writeResource("xml/item/reward_family.xml", guild + "</family></rewards>");
        ASSERT_TRUE(items->initDailyRewardTemplete());
        ASSERT_TRUE(items->initTitleRewardTemplete());
        ASSERT_TRUE(items->initGuildRewardTemplete());
        // With type 1 the replies gather rows; with type 0 they gather none.
        items->setGetDailyType(1);
    }
    // Three rewards waiting: title and login rewards not taken, and the guild reward of level 9.
    void threePending() {
        // The count of 3 leads three groups of three bytes. The first two groups carry 3 and 7,
        // the keys of the title and the daily table.
        wire().reply(11002).u16(3).u8(1).u8(3).u8(0).u8(2).u8(7).u8(0).u8(3).u8(10).u8(0).push();
        wire().reply(11004).u8(1).u8(9).push();
        step();
    }
    void draw(uint8_t result, uint8_t kind, uint8_t value) { wire().reply(11006).u8(result).u8(kind).u8(value).u8(1).push(); }
    std::vector<QZ_MessageListWnd*> lists() const {
        std::vector<QZ_MessageListWnd*> out;
        for (engine::Ref* c : *main()->getChildren())
            if (auto* l = dynamic_cast<QZ_MessageListWnd*>(c)) out.push_back(l);
        return out;
    }
    static int units(QZ_MessageListWnd* list) {
        int n = 0;
        for (engine::Ref* c : *list->getChildren()) n += dynamic_cast<QZ_MessageUnit*>(c) ? 1 : 0;
        return n;
    }
};

TEST_F(DailyDrawTest, ThreePendingAndThreeReplies_ShowOneListAfterTheThird) {
    threePending();
    QZ_SceneMain* m = runMain();
    EXPECT_EQ(m->getPendingDailyRewards(), 3);
    // Kind 2 with value 7 picks the daily row with items 101 and 102: two rows wait, and the
    // pending count falls from 3 to 2.
    draw(1, 2, 7);
    step();
    EXPECT_EQ(m->getPendingDailyRewards(), 2);
    EXPECT_TRUE(lists().empty());
    EXPECT_EQ(m->getRewardRows()->count(), 2u);
    draw(1, 1, 3);
    step();
    EXPECT_TRUE(lists().empty());
    // The third success brings the count to 0, and only then do the rows gathered so far go into
    // one list.
    draw(1, 4, 9);
    step();
    ASSERT_EQ(lists().size(), 1u);
    EXPECT_EQ(units(lists()[0]), 2 + 1 + 4) << "the guild reward's six entries give four rows";
    EXPECT_FLOAT_EQ(lists()[0]->getDelayTime(), 0.1f);
    EXPECT_EQ(m->getRewardRows()->count(), 0u);
    std::string shown = texts(lists()[0]);
    EXPECT_NE(shown.find("30000447|item101*5"), std::string::npos) << shown;
    EXPECT_NE(shown.find("item104*104"), std::string::npos);
    EXPECT_EQ(shown.find("item105"), std::string::npos);
}

TEST_F(DailyDrawTest, DrawModeZero_OnlyLowersThePendingCount) {
    threePending();
    QZ_SceneMain* m = runMain();
    // Replaces the 1 from SetUp() after the scene has started, so the type is looked at when a
    // reply comes.
    ItemManager::getInstance()->setGetDailyType(0);
    draw(1, 2, 7);
    draw(2, 2, 7);
    step();
    // Two replies came, yet 3 - 1 = 2: only one of them counts, as result 2 takes nothing off.
    EXPECT_EQ(m->getPendingDailyRewards(), 2);
    EXPECT_EQ(m->getRewardRows()->count(), 0u);
    EXPECT_TRUE(lists().empty());
}

TEST_F(DailyDrawTest, FailedOrCutReplies_ChangeNothing_UnknownKindIsLogged) {
    threePending();
    QZ_SceneMain* m = runMain();
    // A reply with no bytes at all, then one whose result is 3: neither may touch the count, since
    // the list would otherwise open before every reward was drawn.
    wire().reply(11006).push();
    draw(3, 2, 7);
    step();
    EXPECT_EQ(m->getPendingDailyRewards(), 3);
    m->showTempleteMessage({});
    // Type 5 is unknown and leaves only a log line with its value id. Type 1 is an item, but 999
    // has no template.
    m->showTempleteMessage(row(1, {{5, 42, 1}, {1, 999, 1}})->getRewardValues());
    EXPECT_TRUE(m_log.contains("unkown type:5, valueID:42"));
    EXPECT_EQ(m->getRewardRows()->count(), 0u) << "an item without a template gives no row";
}

TEST_F(DailyDrawTest, Rows_TitledAndColouredByQualityRowFour) {
    // config.xml names the description files to load, so quality.xml must be listed there. Both
    // are written before runMain().
    writeResource("xml/description/config.xml", "<root><f path=\"quality.xml\"/></root>");
    writeResource("xml/description/quality.xml", "<root><q id=\"4\" r=\"10\" g=\"20\" b=\"30\"/></root>");
    threePending();
    QZ_SceneMain* m = runMain();
    draw(1, 2, 7);
    step();
    ASSERT_EQ(m->getRewardRows()->count(), 2u);
    auto* row = static_cast<QZ_MessageTitleWithDetail*>(m->getRewardRows()->objectAtIndex(1));
    EXPECT_EQ(row->getTitle(), "30000447");
    EXPECT_EQ(row->getDetail(), "item102*6");
    EXPECT_EQ(row->getDetailColor(), engine::Color3B(10, 20, 30));
}

TEST_F(DailyDrawTest, FirstLogin_OpensTheDailyWindowOutsideATutorialStep) {
    QZ_TutorialManager::getInstance()->change_tutorial_cannel(0, 0);  // a fresh guide
    runMain();
    EXPECT_EQ(current(), "QZ_LayerDailyReward");
    main()->enterLayer(1, 0, false);
    EXPECT_EQ(current(), "QZ_LayerMain");
}

class BossPushTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        QZ_RoleData* r = QZ_RoleData::getInstance();
        r->setRoleHulaoLimit(20);
        r->setRoleNanMLimit(15);
    }
    // Kind 1 is Hulao and kind 2 NanM; state 1 turns the mode on and 0 turns it off.
    void pushState(uint8_t kind, uint8_t state) { wire().push(12501).u8(kind).u8(state).push(); }
    engine::Node* bossEffect() { return main()->getBossEffectNode(); }
};

TEST_F(BossPushTest, HulaoOnLineAtItsLevel_ShowsEffectAndPrompt_GoOpensItsPage) {
    QZ_RoleData::getInstance()->setLevel(20);
    runMain();
    EXPECT_FALSE(bossEffect()->isVisible());
    pushState(1, 1);
    step();
    EXPECT_TRUE(QZ_EventManager::getInstence()->getIsHulaoOnLine()) << "the events data heard it first";
    EXPECT_TRUE(bossEffect()->isVisible());
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|60000021|60000022|60000024)");
    // A node with tag 8889 is put into the scene so the test can see that the first button removes
    // it as well as changing the page.
    scene()->addChild(engine::Node::create(), 0, 8889);
    pressFirst();
    EXPECT_EQ(scene()->getChildByTag(8889), nullptr);
    EXPECT_EQ(current(), "QZ_LayerMainCampaign(20, 0)");
}

TEST_F(BossPushTest, NanManOnly_ShowsItsText) {
    // Level 15 equals the NanM limit, so reaching the limit is enough, and it lies below Hulao's
    // 20.
    QZ_RoleData::getInstance()->setLevel(15);
    runMain();
    pushState(2, 1);
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|60000020|60000022|60000024)");
    pushState(2, 0);
    step();
    EXPECT_FALSE(bossEffect()->isVisible());
}

TEST_F(BossPushTest, DuringAFight_RefreshesTheEffectOnly) {
    QZ_RoleData::getInstance()->setLevel(20);
    QZ_SceneMain* m = runMain();
    engine::Scene* fight = engine::Scene::create();
    // The fight lies on top of the main scene, which stays alive on the director's stack; m
    // therefore remains valid while it is covered.
    engine::Director::getInstance()->pushScene(fight);
    step();
    pushState(1, 1);
    step();
    EXPECT_TRUE(m->getBossEffectNode()->isVisible());
    EXPECT_EQ(prompts(), "");
    engine::Director::getInstance()->popScene();
    step();
}

TEST_F(BossPushTest, TipGoBelowHulaoLimit_ShowsItsLimitAndIgnoresNanMan) {
    // 16 is enough for NanM (15) but not for Hulao (20). Hulao is looked at first, and its limit
    // ends the handling even though the other mode could be entered.
    QZ_RoleData::getInstance()->setLevel(16);
    QZ_SceneMain* m = runMain();
    QZ_EventManager::getInstence()->setIsHulaoOnLine(true);
    QZ_EventManager::getInstence()->setIsNanMOnLine(true);
    m->messageboxTipGo(nullptr);
    EXPECT_EQ(prompts(), "toast(L20)");
    EXPECT_EQ(current(), "QZ_LayerMain");
}

TEST_F(BossPushTest, CommandsHidden_FreezeTheTickAndThePush) {
    QZ_RoleData::getInstance()->setLevel(20);
    QZ_SceneMain* m = runMain();
    m->hideCommand();
    EXPECT_FALSE(m->getMainMenu()->isVisible());
    // The state is kept although nothing shows; showCommand() later brings the effect up from it
    // without a second push.
    pushState(1, 1);
    step();
    EXPECT_FALSE(bossEffect()->isVisible());
    QZ_MoneyEventEnergy* noon = QZ_MoneyEevntManager::getInstance()->getEventEnergyByIndex(0);
    // A window from 0 to 2000000000 holds the time set below, so the hidden commands are what
    // keeps the effect off. The end still fits the signed limit of 2147483647.
    noon->setStartTime(0);
    noon->setEnTime(2000000000);  // a signed 32-bit server time
    serverTime(1700000000);
    m->tickOfRecovery(1.0f);
    EXPECT_FALSE(m->getEnergyEffectNode()->isVisible());
    EXPECT_EQ(wire().sentCount(11945), 0u);
    m->showCommand();
    EXPECT_TRUE(m->getMainMenu()->isVisible());
    EXPECT_TRUE(bossEffect()->isVisible());
    m->tickOfRecovery(1.0f);
    EXPECT_TRUE(m->getEnergyEffectNode()->isVisible());
}

class TickTest : public MainTest {};

TEST_F(TickTest, EnergyEffect_TheFirstWindowHoldingNowDecides) {
    QZ_SceneMain* m = runMain();
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    serverTime(1700000500);
    events->getEventEnergyByIndex(0)->setStartTime(1700000000);
    events->getEventEnergyByIndex(0)->setEnTime(1700001000);
    // Both windows hold the time 1700000500, but the first has been taken. The search stops there
    // and does not go on to the second, free one.
    events->getEventEnergyByIndex(0)->setIsGet(1);
    events->getEventEnergyByIndex(1)->setStartTime(1700000000);
    events->getEventEnergyByIndex(1)->setEnTime(1700002000);
    m->tickOfRecovery(1.0f);
    EXPECT_FALSE(m->getEnergyEffectNode()->isVisible()) << "the first window was taken";
    // The end now equals the server time. A window runs from its start up to but not including its
    // end, so the first no longer holds and the second decides.
    events->getEventEnergyByIndex(0)->setEnTime(1700000500);
    m->tickOfRecovery(1.0f);
    EXPECT_TRUE(m->getEnergyEffectNode()->isVisible()) << "the end is not in the window";
}

// The request stamps the device's time; the server clock follows the same day here.
TEST_F(TickTest, EmperorSignIn_OneRequestPerCalendarDay) {
    engine::ManualClock& clock = frames().clock();
    runMain();
    serverTime(static_cast<uint32_t>(clock.wallTime()));
    frames().runFor(3.5);
    EXPECT_EQ(wire().sentCount(11945), 1u);
    // Wall time is the start plus the clock's run time, so taking now() off and adding 86400 moves
    // the date on by exactly one day without touching the run time.
    clock.setWallStart(clock.wallTime() - clock.now() + 86400);
    serverTime(static_cast<uint32_t>(clock.wallTime()));
    frames().runFor(3.5);
    EXPECT_EQ(wire().sentCount(11945), 2u);
}

class InviteTest : public MainTest {};

TEST_F(InviteTest, CodeEntered_SentOnceAndCleared_SuccessToastRaised) {
    // Set before runMain(), because the scene sends the code while it starts.
    QZ_ServerList::getInstance()->setInviteCode("ABC");
    runMain();
    ASSERT_EQ(wire().sentCount(11820), 1u);
    EXPECT_EQ(wire().lastSent(11820)->fields().str(), "ABC");
    EXPECT_EQ(QZ_ServerList::getInstance()->getInviteCode(), "");
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(20)");
    // Result 1 is followed by the inviter's name; the refusal with result 2 carries none.
    wire().reply(11821).u8(1).str("cao").push();
    step();
    EXPECT_TRUE(QZ_RoleData::getInstance()->getisInputInviteCode());
    EXPECT_STREQ(QZ_RoleData::getInstance()->getInviterText(), "cao");
    engine::Node* toast = scene()->getChildByTag(QZ_Message::kTagToast);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getZOrder(), 10106);
}

// The inviter cut at every byte: the text there was stays until the whole name came.
TEST_F(InviteTest, CutInviterName_KeepsTheInviterText) {
    QZ_ServerList::getInstance()->setInviteCode("ABC");
    runMain();
    // Each cut starts from the text "old", which must remain until the whole field has come; only
    // then may the new name show. In UTF-8 the name takes six bytes, so cuts fall inside a
    // character too.
    testsupport::ReplyCutCase c{
        "11821",
        {testsupport::CutField{"inviter", [](testsupport::WireFrame& f) { f.str("孙权"); },
                               [] { QZ_RoleData::getInstance()->setInviterText("old"); },
                               [] { return testsupport::show(QZ_RoleData::getInstance()->getInviterText()); },
                               testsupport::show("old"), testsupport::show("孙权")}},
        [this](const std::vector<uint8_t>& body) {
            // The result byte is always whole; only what follows it is cut, so each reply counts
            // as a success.
            wire().reply(11821).u8(1).raw(body).push();
            step();
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

TEST_F(InviteTest, Refused_ShowsTheBoxAboveTheWarningHeader) {
    QZ_ServerList::getInstance()->setInviteCode("ABC");
    runMain();
    clearPrompts();
    wire().reply(11821).u8(2).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\nremoveALLMessage\nconfirm(30000445|30000446|30000425)");
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(reinterpret_cast<engine::Node*>(box())->getZOrder(), 10106);
}

TEST_F(InviteTest, NoCode_NoRequestAndNoRegistration) {
    runMain();
    EXPECT_EQ(wire().sentCount(11820), 0u);
    // A success that no request asked for must not mark the role as invited.
    wire().reply(11821).u8(1).str("x").push();
    step();
    EXPECT_FALSE(QZ_RoleData::getInstance()->getisInputInviteCode());
}

}  // namespace
}  // namespace maintest
