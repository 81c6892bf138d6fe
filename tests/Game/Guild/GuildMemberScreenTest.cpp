// The member screen's pages, collecting every gift in timed steps, the member and request rows.
#include <string>

#include "Common/TableView.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/Guild/QZ_LayerGuildAgreeList.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildMemberManager.h"
#include "Game/Guild/QZ_LayerGuildNumberItem.h"
#include "Game/Guild/QZ_NodeGuildAgreeNumber.h"
#include "Game/Role/QZ_RoleData.h"
#include "GuildScreenFixture.h"
#include "engine/MenuItemImage.h"
#include "support/Prompts.h"

namespace guildtest {
namespace {

// Checks the member screen, the request screen and their rows against a seeded guild: which marks
// and tabs show, what each click sends, and when a screen closes. Data reaches the guild manager
// either as a frame handed straight to it or as a queued reply, and the screens then draw from the
// manager. Rights, offices and the player's clan are often changed after seeding, since the code
// under test reads them again at a click or a redraw. Collecting gifts depends on frame times, so
// those tests step frames of a fixed length.
class GuildMemberTest : public GuildScreenFixture {
protected:
    QZ_LayerGuildMember* screen(kmGuildPage page) {
        QZ_LayerGuildMember* s = open(QZ_LayerGuildMember::create(page));
        wire().clearSent();
        clearPrompts();
        return s;
    }
    // Hands the list of gift givers to the manager without going through the wire: a 16-bit count,
    // then that many names.
    void givers(std::initializer_list<const char*> names) {
        testsupport::WireFrame f(GuildMsg::kSendRoleEnergyListReply);
        f.u16(static_cast<uint16_t>(names.size()));
        for (const char* n : names) f.str(n);
        testsupport::deliverToGuildManager(f);
    }
    // "13246 A" and "13244 1" for each gift request sent since the last call.
    std::string giftRequests() {
        // Requests keep the order they were sent in. Taking a gift names the giver, while sending
        // one back needs the role id, so the two are read with different field types.
        std::string out;
        for (const auto& r : wire().sent()) {
            auto f = r.fields();
            if (r.number == GuildMsg::kGetRoleEnergy) out += " 13246 " + f.str();
            else if (r.number == GuildMsg::kSendRoleEnergy) out += " 13244 " + std::to_string(f.u32());
            else if (r.number == GuildMsg::kRoleSendEnergyList) out += " 13248";
        }
        // Makes each call report just the requests since the one before, which the per-frame loop
        // relies on.
        wire().clearSent();
        return out;
    }
};

// Givers A (member 1), B (no longer a member) and C (member 3); frames of 10 ms.
TEST_F(GuildMemberTest, CollectingEveryGiftRunsInStepsAtLeast31MsApart) {
    // The screen closes itself when the player has no guild, so the clan must be set before it is
    // opened.
    role()->setClan(1);
    testsupport::OwnGuild g;
    // B is left out on purpose: the gift from B can still be taken by name, but without a member
    // entry there is no role id to send one back to.
    g.members = {{10001, "ZhaoYun", 1}, {1, "A"}, {3, "C"}};
    testsupport::WireFrame f(GuildMsg::kUpdateFamilyInfo);
    testsupport::writeOwnGuild(f, g);
    testsupport::deliverToGuildManager(f);
    givers({"A", "B", "C"});
    QZ_LayerGuildMember* s = screen(kmGuildPageActivity);
    // The first giver is handled inside the click, before any frame runs; the others wait for
    // their steps.
    s->onActivityGetAllClicked(nullptr);
    EXPECT_EQ(giftRequests(), " 13246 A 13244 1") << "the first giver at once";
    std::string steps;
    for (int frame = 1; frame <= 8; ++frame) {
        frames().step(1, 0.010);
        std::string sent = giftRequests();
        // Frames that sent nothing are left out, so the string holds just the times at which a
        // step ran.
        if (!sent.empty()) steps += "@" + std::to_string(frame * 10) + sent + ";";
    }
    // At 30 ms the gap is still below 31, so B follows at 40. Counting from there, 70 is again 30
    // ms later and too early, so C comes at 80. The closing 13248 goes out once, with the last
    // giver.
    EXPECT_EQ(steps, "@40 13246 B;@80 13246 C 13244 3 13248;");
    EXPECT_EQ(guild()->getGuildGetEnergyArray()->count(), 0u);
    EXPECT_EQ(s->pendingGifts(), 0u);
}

TEST_F(GuildMemberTest, ClosingTheScreenEndsTheSteps) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMember* s = screen(kmGuildPageActivity);
    s->onActivityGetAllClicked(nullptr);
    // Called to throw away the first giver's requests, which went out in the click.
    giftRequests();
    s->onMemberCloseClick(nullptr);
    // 100 ms is long enough for the steps at 40 and 80 ms to have run, had closing the screen not
    // stopped them.
    frames().step(10, 0.010);
    EXPECT_EQ(giftRequests(), "");
}

TEST_F(GuildMemberTest, WithoutAnOfficeTheRequestTabIsOffAndHasNoDot) {
    testsupport::seedPlayersGuild();
    // Set after seeding and before the screen is built, so the first drawing already uses office
    // 0. The gift dot stays on, which shows that the missing request dot is not just a lack of
    // news.
    guild()->setGuildOfficalPosition(0);
    QZ_LayerGuildMember* s = screen(kmGuildPageMember);
    EXPECT_FALSE(s->getTab(kmGuildPageRequest)->isEnabled());
    EXPECT_FALSE(named(s, "m_pWarningVerify")->isVisible());
    EXPECT_TRUE(named(s, "m_pWarningActivity")->isVisible());
}

TEST_F(GuildMemberTest, TheRequestTabNeedsTheRightAndAnOffice) {
    testsupport::seedPlayersGuild();
    guild()->setGuildCanAgreeJoin(false);
    QZ_LayerGuildMember* s = screen(kmGuildPageMember);
    s->onGuildVerifyClicked(nullptr);
    EXPECT_EQ(prompts(), "toast(你没有添加成员的权限)");
    EXPECT_EQ(find<QZ_LayerGuildAgreeList>(), nullptr);
    // The same screen is clicked again without a redraw, so the right must be read at the moment
    // of the click.
    guild()->setGuildCanAgreeJoin(true);
    s->onGuildVerifyClicked(nullptr);
    EXPECT_NE(find<QZ_LayerGuildAgreeList>(), nullptr);
}

TEST_F(GuildMemberTest, TheOrderButtonTwiceGivesOldestFirstAgain) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMember* s = screen(kmGuildPageRequest);
    // Reads the first entry of the manager's array anew at each call, because the button reorders
    // that array itself.
    auto firstTime = [this] {
        return static_cast<QZ_GuildRequestTemplete*>(guild()->getGuildRequestArray()->objectAtIndex(0))->getGuildRequestTime();
    };
    EXPECT_EQ(firstTime(), 1700001000u);
    // One handler serves both directions: the first click puts the newest request, 1700002000, in
    // front and the second brings 1700001000 back.
    s->onGuildOrderClicked(nullptr, 0);
    step(2);
    EXPECT_EQ(firstTime(), 1700002000u);
    s->onGuildOrderClicked(nullptr, 0);
    step(2);
    EXPECT_EQ(firstTime(), 1700001000u);
}

TEST_F(GuildMemberTest, ThePlayersOwnRowHasNoGiftAndAnotherMemberShowsTheSentMark) {
    testsupport::seedPlayersGuild();
    // 10001 is the player's own role id, and none of the three gift nodes may show on that row.
    auto* own = open(QZ_LayerGuildNumberItem::create(guild()->getMemberInfoByRoleID(10001), true));
    EXPECT_FALSE(named(own, "m_pGiveActivity")->isVisible());
    EXPECT_FALSE(named(own, "m_pHasGiveActivity")->isVisible());
    EXPECT_FALSE(named(own, "m_pNotGiveActivity")->isVisible());

    auto* other = open(QZ_LayerGuildNumberItem::create(guild()->getMemberInfoByRoleName("ZhangFei"), true));
    EXPECT_TRUE(named(other, "m_pNotGiveActivity")->isVisible());
    wire().clearSent();
    other->onGiveActivityClicked(nullptr);
    EXPECT_EQ(wire().lastSent(GuildMsg::kSendRoleEnergy)->fields().u32(), 20003u);
    // Result 1 is success here. The mark changes with the reply, not with the click, and a further
    // click then gives a toast.
    wire().reply(GuildMsg::kSendRoleEnergyReply).u8(1).push();
    deliver();
    EXPECT_TRUE(named(other, "m_pHasGiveActivity")->isVisible());
    other->onGiveActivityClicked(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000057)"));
}

TEST_F(GuildMemberTest, TheEmperorMarkFollowsTheSignInEmperorsName) {
    testsupport::seedPlayersGuild();
    // The name has to be set before the rows are created, since they are checked without another
    // redraw.
    QZ_MoneyEevntManager::getInstance()->getSignEmperor()->setEmperorName("GuanYu");
    auto* emperor = open(QZ_LayerGuildNumberItem::create(guild()->getMemberInfoByRoleName("GuanYu"), true));
    auto* other = open(QZ_LayerGuildNumberItem::create(guild()->getMemberInfoByRoleName("ZhangFei"), true));
    EXPECT_TRUE(named(emperor, "m_pIsEmper")->isVisible());
    EXPECT_FALSE(named(other, "m_pIsEmper")->isVisible());
}

// A rebirth count past the role's rebirth table shows no tag (there is none to show).
TEST_F(GuildMemberTest, ARebirthPastTheTableShowsNoTag) {
    testsupport::seedPlayersGuild();
    QZ_GuildMemberTemplete* m = guild()->getMemberInfoByRoleName("GuanYu");
    // Changes the member held by the manager, from which the row is built on the next line.
    m->setMemberRebornNum(7);
    auto* row = open(QZ_LayerGuildNumberItem::create(m, true));
    EXPECT_FALSE(named(row, "m_pSpriteRebornTag")->isVisible());
}

TEST_F(GuildMemberTest, OneManagementPopupAtATime) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMember* s = screen(kmGuildPageMember);
    auto* row = QZ_LayerGuildNumberItem::create(guild()->getMemberInfoByRoleName("ZhangFei"), true);
    // The row is made a child of the screen, because the popup it opens is looked for among the
    // screen's direct children.
    s->addChild(row);
    row->onMemberFunctionClicked(nullptr);
    row->onMemberFunctionClicked(nullptr);
    int popups = 0;
    // The cast gives null for children of other types, so only the management popups are counted.
    for (engine::Ref* r : *s->getChildren()) popups += dynamic_cast<QZ_LayerGuildMemberManager*>(r) ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

TEST_F(GuildMemberTest, AcceptingAfterLeavingTheGuildOnlyPrompts) {
    testsupport::seedPlayersGuild();
    auto* request = static_cast<QZ_GuildRequestTemplete*>(guild()->getGuildRequestArray()->objectAtIndex(0));
    auto* row = open(QZ_NodeGuildAgreeNumber::create(request));
    // The row was built while the player was still in the guild, so the membership check has to
    // happen in the click. Back in clan 1, the same row sends the accept with role id 30001.
    role()->setClan(0);
    wire().clearSent();
    row->onAgreeClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000052|30000053|30000054)"));
    EXPECT_TRUE(sentNumbers().empty());
    role()->setClan(1);
    row->onAgreeClick(nullptr, 0);
    EXPECT_EQ(wire().lastSent(GuildMsg::kAgreeJoin)->fields().u32(), 30001u);
}

TEST_F(GuildMemberTest, TheRequestScreenRefusesAllAndItsTabsOpenTheMemberPages) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildAgreeList* list = open(QZ_LayerGuildAgreeList::create());
    wire().clearSent();
    list->onGuildRefuseClicked(nullptr, 0);
    // Role id 0 stands for every request at once, where a single row would send its own id.
    EXPECT_EQ(wire().lastSent(GuildMsg::kRefuseJoin)->fields().u32(), 0u);
    // The tab both opens the member screen on the gift page and removes the request screen.
    list->onActivityGetClicked(nullptr);
    QZ_LayerGuildMember* s = find<QZ_LayerGuildMember>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPage(), kmGuildPageActivity);
    EXPECT_EQ(find<QZ_LayerGuildAgreeList>(), nullptr);
}

TEST_F(GuildMemberTest, TheScreenClosesOnceThePlayerHasNoGuild) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMember* s = screen(kmGuildPageMember);
    role()->setClan(0);
    // Marks the screen for a redraw; in the frames stepped next it finds clan 0 and removes
    // itself.
    s->dirty();
    step(2);
    EXPECT_EQ(find<QZ_LayerGuildMember>(), nullptr);
}

}  // namespace
}  // namespace guildtest
