// The guild hub: its labels and red dots, the war entry by phase, the ranking, the storage box
// and the garrison's delegates.
#include <string>

#include "Game/Guild/QZ_FamilyFight_Ranker.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerGuildPractice.h"
#include "Game/Guild/QZ_LayerGuildResStorage.h"
#include "Game/Guild/QZ_LayerGuidRankList.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_LayerUnionWar.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "GuildScreenFixture.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/Prompts.h"

namespace guildtest {
namespace {

// Tests fill the guild manager, open the hub through hub() and then click or change data. After a
// direct change to the manager they call onResetWnd(), which brings the labels up to date.
class GuildHubTest : public GuildScreenFixture {
protected:
    // The own guild with the player at that wire office.
    void ownGuild(uint8_t office, uint16_t level = 1, uint32_t contribution = 0) {
        // The role needs a nonzero clan, because the hub closes itself when the clan is 0.
        role()->setClan(1);
        testsupport::OwnGuild g;
        g.level = level;
        g.contribution = contribution;
        g.members = {{10001, "ZhaoYun", office}, {20002, "GuanYu", 2}};
        // This frame goes straight to the manager instead of through the connection, so no
        // deliver() is needed before the hub is opened.
        testsupport::WireFrame f(GuildMsg::kUpdateFamilyInfo);
        testsupport::writeOwnGuild(f, g);
        testsupport::deliverToGuildManager(f);
    }
    QZ_LayerGuildMain* hub() {
        QZ_LayerGuildMain* h = open(QZ_LayerGuildMain::create());
        // Requests and prompts caused by opening the hub are forgotten, so later checks see just
        // what the test's own clicks lead to.
        wire().clearSent();
        clearPrompts();
        return h;
    }
    std::string label(engine::Node* root, const char* name) {
        engine::LabelTTF* l = named<engine::LabelTTF>(root, name);
        // The marker tells a missing label apart from one that exists with an empty text.
        return l ? l->getString() : "(none)";
    }
    bool shown(engine::Node* root, const char* name) {
        engine::Node* n = named(root, name);
        return n && n->isVisible();
    }
    // Looks for a child of the scene with the message box tag, so it tells that something is up
    // under that tag, not which kind of box it is.
    bool waitMaskUp() { return scene()->getChildByTag(QZ_Message::kTagBox) != nullptr; }
};

// Two givers and three join requests are loaded in both cases. At office 0 the dot shows 2; at
// position 2 the requests are added and it shows 2 + 3 = 5.
TEST_F(GuildHubTest, MemberDotCountsGiftsAndForAnOfficerTheRequests) {
    ownGuild(0);
    testsupport::WireFrame givers(GuildMsg::kSendRoleEnergyListReply);
    givers.u16(2).str("GuanYu").str("LuBu");
    testsupport::deliverToGuildManager(givers);
    testsupport::WireFrame requests(GuildMsg::kRequestListReply);
    requests.u8(0).u16(3);
    for (uint32_t k = 1; k <= 3; ++k) requests.u32(30000 + k).str("R").u16(1).u64(1).u32(k).u32(k);
    testsupport::deliverToGuildManager(requests);
    QZ_LayerGuildMain* h = hub();
    EXPECT_TRUE(shown(h, "m_pWarningMember"));
    EXPECT_EQ(label(h, "m_pWarningMemberText"), "2");
    guild()->setGuildOfficalPosition(2);
    h->onResetWnd();
    EXPECT_EQ(label(h, "m_pWarningMemberText"), "5");
}

TEST_F(GuildHubTest, ExperienceWithinTheLevelAndAFullBarAtTheTop) {
    // Rows hold running totals. At level 1 the 40 points are measured against the 100 of row 2; at
    // level 5, the last row, the bar spans 1100 - 600 = 500.
    experienceTable({{2, 100}, {4, 600}, {5, 1100}});
    ownGuild(1, 1, 40);
    QZ_LayerGuildMain* h = hub();
    EXPECT_EQ(label(h, "m_pLabelTeamExperience"), "40/100");
    EXPECT_EQ(label(h, "m_pLabelTeamLevel"), "1");
    guild()->setGuildLevel(5);
    h->onResetWnd();
    // The contribution is still 40, so the full 500/500 comes from being at the top level and not
    // from the points.
    EXPECT_EQ(label(h, "m_pLabelTeamExperience"), "500/500");
    // At the top level the label shows a text, seen here as its key, instead of the number 5.
    EXPECT_EQ(label(h, "m_pLabelTeamLevel"), "30000029");
}

TEST_F(GuildHubTest, AWorldRankOfZeroShowsDashes) {
    ownGuild(1);
    QZ_LayerGuildMain* h = hub();
    // The 9 is the sample guild's own rank, since ownGuild() sets just the level, the contribution
    // and the members.
    EXPECT_EQ(label(h, "m_pLabelTeamRank"), "9");
    guild()->setGuildWorldRank(0);
    h->onResetWnd();
    EXPECT_EQ(label(h, "m_pLabelTeamRank"), "--");
}

TEST_F(GuildHubTest, TheHubClosesOnceThePlayerLeftTheGuild) {
    ownGuild(1);
    QZ_LayerGuildMain* h = hub();
    role()->setClan(0);
    // Clearing the clan alone is followed by no check here; the hub is marked dirty and closes in
    // the frames run next.
    h->dirty();
    step(2);
    EXPECT_EQ(find<QZ_LayerGuildMain>(), nullptr);
}

TEST_F(GuildHubTest, TheRankingShowsTheRankersLastFirst) {
    ownGuild(1);
    QZ_LayerGuildMain* h = hub();
    h->onRankClicked(nullptr);
    // The click merely sends the request; the ranking screen opens when the reply arrives.
    ASSERT_EQ(sentNumbers(), std::vector<uint16_t>{GuildMsg::kFightRankerList});
    testsupport::WireFrame f = wire().reply(GuildMsg::kFightRankerListReply);
    f.u16(3);
    for (const char* name : {"A", "B", "C"}) f.u32(1).u16(1).u16(2).u32(3).str(name).str("lead").u64(4).u32(5);
    f.push();
    deliver();
    QZ_LayerGuidRankList* ranks = find<QZ_LayerGuidRankList>();
    ASSERT_NE(ranks, nullptr);
    std::string order;
    // The reply lists A, B, C and the screen holds them reversed. Code that takes an index from
    // this array must not use it as the position on the wire.
    for (engine::Ref* r : *ranks->getRankers()) order += static_cast<QZ_FamilyFight_Ranker*>(r)->getFamilyName();
    EXPECT_EQ(order, "CBA");
}

// A count of zero opens no screen at all, so the player stays on the hub and gets a toast.
TEST_F(GuildHubTest, AnEmptyRankingIsAToast) {
    ownGuild(1);
    hub()->onRankClicked(nullptr);
    wire().reply(GuildMsg::kFightRankerListReply).u16(0).push();
    deliver();
    EXPECT_TRUE(testsupport::promptedLine("toast(50000127)"));
    EXPECT_EQ(find<QZ_LayerGuidRankList>(), nullptr);
}

TEST_F(GuildHubTest, AFullStorageStopsTheGuildBoss) {
    ownGuild(1);
    QZ_UnionStorageData::getInstance()->setStorageMaxLen(20);
    // With 20 of 20 places taken the click ends in a box and sends nothing. At 19 the same click
    // sends the request, so the limit is reached at equality.
    QZ_UnionStorageData::getInstance()->setStorageItemLen(20);
    QZ_LayerGuildMain* h = hub();
    h->onTranscriptClicked(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("confirm(30000030|30000031|30000032)"));
    EXPECT_TRUE(sentNumbers().empty());
    QZ_UnionStorageData::getInstance()->setStorageItemLen(19);
    h->onTranscriptClicked(nullptr, 0);
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{UnionBossMsg::kBaseInfo});
}

// The war's phases begin at 1000, 2000, 3000 and 4000.
struct WarCase {
    uint32_t now;
    bool signedUp;
    const char* expected;  // what came: a screen, a request or a toast
};

// Combines the hub's helpers with a parameter, so each case runs as a test of its own with a new
// fixture.
class GuildHubWarTest : public GuildHubTest, public ::testing::WithParamInterface<WarCase> {};

TEST_P(GuildHubWarTest, TheWarEntryFollowsThePhase) {
    const WarCase& c = GetParam();
    ownGuild(1);
    QZ_UnionWarDataManager* war = QZ_UnionWarDataManager::getInstance();
    war->setPreBeginTime(1000);
    war->setRandomEndTime(2000);
    war->setBattleTime(3000);
    war->setResultTime(4000);
    war->setIsSign(c.signedUp);
    serverTime(c.now);
    QZ_LayerGuildMain* h = hub();
    h->onWarClicked(nullptr, 0);
    // The hub puts up its mask while it waits for the war info, and the phase is judged after the
    // reply.
    EXPECT_TRUE(waitMaskUp());
    wire().clearSent();
    clearPrompts();
    // With just the result byte the reply brings no times, so the four set above still decide the
    // phase.
    wire().reply(UnionWarMsg::kFightInfoReply).u8(1).push();  // a cut reply: the manager keeps the times
    deliver();
    // Screens, requests and toasts are joined into one string, so an unexpected extra effect fails
    // the case as well as a missing one.
    std::string seen;
    if (find<QZ_LayerUnionWar>()) seen += "QZ_LayerUnionWar";
    for (uint16_t n : sentNumbers()) seen += "send " + std::to_string(n);
    for (const std::string& line : QZ_Message::sharedQZ_Message()->calls())
        if (line.rfind("toast(", 0) == 0) seen += line;
    EXPECT_EQ(seen, c.expected);
    // Before the first phase nothing new appears, so the vanished mask is the sign that the reply
    // was handled.
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(waitMaskUp()) << "the reply removes the hub's mask first";
    }
}

// A phase includes its starting second: 1999 still opens the war screen, even without signing up,
// while 2000 already belongs to the next phase. From 2000 and from 3000 a guild that signed up
// sends a different request each, and one that did not gets the same toast. At 4000 a signed-up
// guild gets a toast too.
INSTANTIATE_TEST_SUITE_P(Phases, GuildHubWarTest,
                         ::testing::Values(WarCase{999, true, ""}, WarCase{1999, false, "QZ_LayerUnionWar"},
                                           WarCase{2000, true, "send 13508"},
                                           WarCase{2000, false, "toast(50000025)"},
                                           WarCase{3000, true, "send 13512"},
                                           WarCase{3000, false, "toast(50000025)"},
                                           WarCase{4000, true, "toast(50000044)"}));

TEST_F(GuildHubTest, TheGarrisonOpensByItsStageAndEachDelegateRunsOnce) {
    ownGuild(1);
    QZ_LayerGuildMain* h = hub();
    QZ_GuildPillageData* pillage = QZ_GuildPillageData::getInstance();
    h->onBaseClick(nullptr, 0);
    // One click sends all six requests in this order, and the screen waits for the dispatch of
    // event 7.
    EXPECT_EQ(sentNumbers(), (std::vector<uint16_t>{16119, 16127, 16112, 16110, 13268, 16103}));
    pillage->setstage(1);
    // Dispatching by hand runs the delegate that the click registered, without needing the
    // replies. At stage 1 it shows a toast instead of the screen.
    pillage->dispach(7, nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000152)"));
    clearPrompts();
    pillage->setstage(2);
    // The stage would now allow the screen, but the first dispatch used up the delegate, so
    // nothing opens until another click registers a new one.
    pillage->dispach(7, nullptr);
    step();
    EXPECT_EQ(find<QZ_LayerPillageBackground>(), nullptr) << "the delegate dropped itself";
    h->onBaseClick(nullptr, 0);
    pillage->dispach(7, nullptr);
    // The screen is looked for after a frame has run, not right after the dispatch.
    step();
    EXPECT_NE(find<QZ_LayerPillageBackground>(), nullptr) << "opened after the store's clear()";
}

TEST_F(GuildHubTest, TrophiesOpenTheResourceStorage) {
    ownGuild(1);
    hub()->onRespackClick(nullptr, 0);
    // The click only registers interest in event 4; the storage opens when that event is
    // dispatched, and find() then no longer returns the hub.
    QZ_GuildPillageData::getInstance()->dispach(4, nullptr);
    QZ_LayerGuildResStorage* storage = find<QZ_LayerGuildResStorage>();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(find<QZ_LayerGuildMain>(), nullptr) << "hidden beneath it";
}

TEST_F(GuildHubTest, TheForceOpensThePractice) {
    ownGuild(1);
    hub()->onPracticeClick(nullptr, 0);
    // The practice screen hangs on event 18 in the same way, so the click has to come before the
    // dispatch.
    QZ_GuildPillageData::getInstance()->dispach(18, nullptr);
    EXPECT_NE(find<QZ_LayerGuildPractice>(), nullptr);
}

}  // namespace
}  // namespace guildtest
