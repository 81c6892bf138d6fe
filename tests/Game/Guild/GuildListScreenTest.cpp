// The guild list (paging, search, founding from the list, its rows) and the founding popup.
#include <string>

#include "Common/TableView.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/QZ_LayerCreatGuild.h"
#include "Game/Guild/QZ_LayerGuild.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_NodeGuildAskNumber.h"
#include "Game/Role/QZ_RoleData.h"
#include "GuildScreenFixture.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/TouchDispatcher.h"
#include "support/Prompts.h"

namespace guildtest {
namespace {

// Drives the guild list, its rows and the founding popup through their click handlers and compares
// the requests they send, the prompts they raise and the screens left open. The fixture opens a
// screen, wire() records requests and queues replies, and deliver() hands queued replies over, so
// a reply has no effect before that call. The list tests fill the manager's guild array directly,
// while the founding tests first answer the price request. Helpers clear the logs after opening,
// so a test sees just what its own steps caused.
class GuildListTest : public GuildScreenFixture {
protected:
    // The browse list: guilds ranked first, first + 1, ...
    void guilds(int count, uint32_t first) {
        engine::Array* list = guild()->getGuildListArray();
        list->removeAllObjects();
        for (int k = 0; k < count; ++k) {
            auto* g = engine::autoreleased(new QZ_GuildTemplete());
            g->setGuildID(100 + k);
            g->setGuildRank(first + k);
            g->setGuildLevel(1);
            list->addObject(g);
        }
    }
    QZ_LayerGuild* list() {
        // Fill the array with guilds() before calling this, because the screen is built from it
        // here; whatever opening sends is then dropped from the log.
        QZ_LayerGuild* l = open(QZ_LayerGuild::create(kmGuildPageList));
        wire().clearSent();
        return l;
    }
    // The page request a scroll to y sent, as "start,count", or "none".
    std::string pageAt(QZ_LayerGuild* l, float y) {
        // Without this, a page request from an earlier scroll would be taken for the answer to
        // this one.
        wire().clearSent();
        l->getTable()->setContentOffset(engine::Point(0, y));
        const testsupport::WireRequest* r = wire().lastSent(GuildMsg::kGetList);
        if (!r) return "none";
        auto f = r->fields();
        // The start is read into a variable first because C++ does not fix the order in which two
        // f.u16() calls inside one + expression run, and the fields must be read in wire order.
        uint16_t start = f.u16();
        return std::to_string(start) + "," + std::to_string(f.u16());
    }
    engine::EditBox* searchBox(QZ_LayerGuild* l) { return named<engine::EditBox>(l, "ChangeOfAccount"); }
};

// Rows of the shipped layout are 100 high; ten guilds ranked 11 to 20.
TEST_F(GuildListTest, PullingPastTheEndAsksForTheTenAfterTheLargestRank) {
    guilds(10, 11);
    QZ_LayerGuild* l = list();
    EXPECT_EQ(pageAt(l, 50), "none") << "half a row is not enough";
    // The threshold is strict: 50 is exactly half a row and sends nothing, 51 does. The start is
    // the largest rank shown, 20, and the count is 10, so ranks 21 to 30 come next.
    EXPECT_EQ(pageAt(l, 51), "20,10");
    EXPECT_TRUE(testsupport::promptedLine("wait(15)"));
}

TEST_F(GuildListTest, NineGuildsNeverPage) {
    guilds(9, 11);
    // An offset of 51 pages with ten guilds, so the count alone makes the difference: a list of
    // fewer than ten is taken as the last page.
    EXPECT_EQ(pageAt(list(), 51), "none");
}

TEST_F(GuildListTest, PullingPastTheTopGoesBackToTheFirstTenUnlessTheyAreShown) {
    guilds(10, 11);
    QZ_LayerGuild* l = list();
    // Ten rows of 100 are 1000 high, so this offset puts the first row at the top edge of the
    // view; with a view 400 high it would be -600.
    float top = l->getTable()->getViewSize().height - 10 * 100.0f;
    EXPECT_EQ(pageAt(l, top), "none");
    // No half-row margin applies at this end: a single unit past the edge is enough, and the
    // request starts from 0.
    EXPECT_EQ(pageAt(l, top - 1), "0,10");
    guilds(10, 1);
    // The array was swapped behind the open screen, so the screen must be rebuilt to work with the
    // new ranks 1 to 10.
    l->onResetWnd();
    EXPECT_EQ(pageAt(l, top - 1), "none") << "the first guild is ranked 1";
}

TEST_F(GuildListTest, NoPagingWhileDraggedOrAfterASearch) {
    guilds(10, 11);
    QZ_LayerGuild* l = list();
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Touches are injected in world coordinates, so a point inside the table has to be converted
    // first.
    engine::Point in = l->getTable()->convertToWorldSpace(engine::Point(150, 100));
    touches->injectTouchBegan(5, in);
    touches->injectTouchMoved(5, engine::Point(in.x, in.y - 20));
    // The same offset of 51 would page if no finger were down; the drag is what holds the request
    // back.
    EXPECT_EQ(pageAt(l, 51), "none");
    // Ends the drag, so that in the second half the search is the only thing left that can stop
    // paging.
    touches->injectTouchCancelled(5, in);

    searchBox(l)->setText("Hu");
    l->OnSearchClicked(nullptr);
    // This count has to be checked before pageAt, which clears the log. No search reply is
    // delivered, so the click itself already turns paging off.
    EXPECT_EQ(wire().sentCount(GuildMsg::kSearchByName), 1u);
    EXPECT_EQ(pageAt(l, 51), "none");
}

TEST_F(GuildListTest, SearchNeedsAName) {
    QZ_LayerGuild* l = list();
    l->OnSearchClicked(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000129)"));
    EXPECT_EQ(wire().sentCount(GuildMsg::kSearchByName), 0u);
}

TEST_F(GuildListTest, EditingEndsWithoutBlanks) {
    QZ_LayerGuild* l = list();
    engine::EditBox* box = searchBox(l);
    box->setText("a b");
    // Called directly in place of the keyboard closing. The blank inside the name goes too, not
    // just leading or trailing ones: "a b" becomes "ab".
    l->editBoxEditingDidEnd(box);
    EXPECT_STREQ(box->getText(), "ab");
    EXPECT_EQ(prompts(), "toast(30000132)");
    // The next check compares the whole prompt log with nothing, so the toast from the plain space
    // must be gone.
    clearPrompts();
    box->setText("\xE2\x80\x86\xE2\x80\x86");
    l->editBoxEditingDidEnd(box);
    EXPECT_STREQ(box->getText(), "");
    EXPECT_EQ(prompts(), "") << "six-per-em spaces go silently";
}

// A founding answered while the list is open puts the hub in the list's place; 9 closes it.
TEST_F(GuildListTest, FoundingAnsweredReplacesTheListByTheHub) {
    QZ_LayerGuild* l = list();
    l->OnCreateClicked(nullptr);
    // Proves that the popup was open, without which its absence after the reply would show
    // nothing.
    ASSERT_NE(find<QZ_LayerCreatGuild>(), nullptr);
    testsupport::WireFrame f = wire().reply(GuildMsg::kCreateReply);
    // The frame holds a result byte, the own-guild block and one more 32-bit value, in that order;
    // 0 is success.
    f.u8(0);
    testsupport::OwnGuild g;
    g.members = {{10001, "ZhaoYun", 1}};
    testsupport::writeOwnGuild(f, g);
    f.u32(0).push();
    deliver();
    EXPECT_EQ(find<QZ_LayerGuild>(), nullptr);
    EXPECT_EQ(find<QZ_LayerCreatGuild>(), nullptr);
    ASSERT_NE(find<QZ_LayerGuildMain>(), nullptr);
    // Runs on for half a second, so that a hub which opens and then closes itself in a later frame
    // is caught too.
    frames().runFor(0.5);
    EXPECT_NE(find<QZ_LayerGuildMain>(), nullptr) << "the hub stays: the player is in the guild";
}

TEST_F(GuildListTest, FoundingUnderProtectionClosesTheList) {
    list();
    testsupport::WireFrame f = wire().reply(GuildMsg::kCreateReply);
    f.u8(9);
    // The own-guild block is written for result 9 as well, because the 32-bit value behind it is
    // read from its place after the block. Neither the list nor the hub is open afterwards.
    testsupport::writeOwnGuild(f, testsupport::OwnGuild());
    f.u32(1700000600).push();
    deliver();
    EXPECT_EQ(find<QZ_LayerGuild>(), nullptr);
    EXPECT_EQ(find<QZ_LayerGuildMain>(), nullptr);
}

TEST_F(GuildListTest, AnApprovedApplicationJoinsAndOpensTheHub) {
    list();
    testsupport::WireFrame f = wire().reply(GuildMsg::kAgreeJoinReply);
    f.u8(0).u8(0);
    testsupport::writeOwnGuild(f, testsupport::OwnGuild());
    f.push();
    deliver();
    // The test never sets the clan itself; the delivered reply has to do it, along with opening
    // the hub.
    EXPECT_EQ(role()->getClan(), 1);
    EXPECT_NE(find<QZ_LayerGuildMain>(), nullptr);
}

TEST_F(GuildListTest, FoundingInAGuildOffersToRefreshIt) {
    // Being in a guild is checked at the click: the popup stays shut and a prompt offers to fetch
    // the guild, which is requested only once its first button is pressed.
    role()->setClan(1);
    list()->OnCreateClicked(nullptr);
    EXPECT_EQ(find<QZ_LayerCreatGuild>(), nullptr);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000126|30000127|30000128)"));
    pressFirst();
    EXPECT_EQ(wire().sentCount(GuildMsg::kGetInfo), 1u);
}

TEST_F(GuildListTest, CooldownShowsTheMinutesLeft) {
    // With this cooldown end stored, the click raises a prompt and the founding popup does not
    // open.
    guild()->setEnd_cooldown_time(1700000090);
    list()->OnCreateClicked(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000046|30000044)"));
    EXPECT_EQ(find<QZ_LayerCreatGuild>(), nullptr);
}

// A row registers for its reply from the press on; one freed first is never called.
TEST_F(GuildListTest, RowButtonsFollowTheRequestFlagAndAFreedRowIsNotCalled) {
    guilds(1, 5);
    // The list array keeps this guild alive after the row is freed, so its flag can still be read
    // at the end of the test.
    auto* g = static_cast<QZ_GuildTemplete*>(guild()->getGuildListArray()->objectAtIndex(0));
    QZ_NodeGuildAskNumber* row = open(QZ_NodeGuildAskNumber::create(g, true));
    row->onJoinClick(nullptr, 0);
    ASSERT_EQ(wire().sentCount(GuildMsg::kRequestJoin), 1u);
    EXPECT_EQ(wire().lastSent(GuildMsg::kRequestJoin)->fields().u32(), 100u);
    // The last 32-bit value is the guild's id, 100, which ties the answer to the guild whose
    // request flag is set to 1.
    wire().reply(GuildMsg::kRequestJoinReply).u8(0).u8(0).u32(0).u32(100).push();
    deliver();
    EXPECT_EQ(g->getGuildIsRequest(), 1);

    row->onCancelJoinClick(nullptr, 0);
    // The row goes while its cancel request is still unanswered; the two frames stepped next let
    // it be released before the reply arrives.
    host()->removeAllChildren();
    step(2);
    wire().reply(GuildMsg::kCancelJoinReply).u8(0).u8(0).u32(100).push();
    deliver();  // ASan: the freed row is not called
    // The flag falls back to 0 although the row is gone, so clearing it does not depend on the
    // row.
    EXPECT_EQ(g->getGuildIsRequest(), 0);
}

TEST_F(GuildListTest, ApplyingInAGuildOffersToRefreshIt) {
    role()->setClan(1);
    guilds(1, 5);
    auto* row = open(QZ_NodeGuildAskNumber::create(
        static_cast<QZ_GuildTemplete*>(guild()->getGuildListArray()->objectAtIndex(0)), true));
    row->onJoinClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000047|30000048|30000049)"));
    EXPECT_EQ(wire().sentCount(GuildMsg::kRequestJoin), 0u);
}

// --- founding

class FoundingTest : public GuildScreenFixture {
protected:
    QZ_LayerCreatGuild* popup(uint32_t silver, uint32_t gold) {
        QZ_LayerCreatGuild* p = open(QZ_LayerCreatGuild::create());
        // Answers the price request that opening the popup sent, silver first and then gold. The
        // logs are cleared afterwards, so sentKind() sees founding requests from the test alone.
        wire().reply(GuildMsg::kCreateConsumeReply).u32(silver).u32(gold).push();
        deliver();
        wire().clearSent();
        clearPrompts();
        return p;
    }
    engine::EditBox* nameBox() { return named<engine::EditBox>(find<QZ_LayerCreatGuild>(), "TeamName"); }
    // The kind byte of the founding sent, or -1.
    int sentKind() {
        const testsupport::WireRequest* r = wire().lastSent(GuildMsg::kCreate);
        if (!r) return -1;
        auto f = r->fields();
        // The name comes before the kind byte and has to be read past to reach it.
        f.str();
        return f.u8();
    }
};

TEST_F(FoundingTest, ThePricesAreAskedForWhenItOpens) {
    // Opened without popup(), which would clear the very request counted here.
    open(QZ_LayerCreatGuild::create());
    EXPECT_EQ(wire().sentCount(GuildMsg::kCreateConsume), 1u) << "nothing fills create_need_*";
}

TEST_F(FoundingTest, GoldCountsBonusGold) {
    QZ_LayerCreatGuild* p = popup(1000, 100);
    role()->setGold(90);
    // Gold and bonus gold are added up: 90 + 20 = 110 covers the price of 100, while 80 + 19 = 99
    // below falls one short.
    role()->setGoldBoune(20);
    nameBox()->setText("Shu");
    p->onGoldClick(nullptr, 0);
    EXPECT_EQ(sentKind(), 1);

    // Otherwise sentKind() would still find the first founding and return 1.
    wire().clearSent();
    role()->setGold(80);
    role()->setGoldBoune(19);
    p->onGoldClick(nullptr, 0);
    EXPECT_EQ(sentKind(), -1);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000011|30000012|30000013)"));
}

TEST_F(FoundingTest, SilverChecksInTheirOrder) {
    QZ_LayerCreatGuild* p = popup(1000, 100);
    // The name is checked before the money, so a missing name gives its toast whatever the player
    // owns.
    p->onSilverClick(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(30000007)");
    nameBox()->setText("Shu");
    role()->setCoin(999);
    clearPrompts();
    p->onSilverClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000017|30000018)"));
    // Owning exactly the price is enough: 999 is refused and 1000 sends the founding with kind 0.
    role()->setCoin(1000);
    p->onSilverClick(nullptr, 0);
    EXPECT_EQ(sentKind(), 0);
}

TEST_F(FoundingTest, ANameOutsideTheAllowedRangesIsRefused) {
    // Prices of 0 rule out the money check as the reason for the refusal.
    QZ_LayerCreatGuild* p = popup(0, 0);
    nameBox()->setText("\xCE\xB1\xCE\xB2");  // "αβ"
    p->onSilverClick(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(50000131)");
    EXPECT_EQ(sentKind(), -1);
}

TEST_F(FoundingTest, SpacesLeaveTheNameWithAMessageEach) {
    QZ_LayerCreatGuild* p = popup(0, 0);
    engine::EditBox* box = nameBox();
    box->setText(" ");
    p->editBoxEditingDidEnd(box);
    EXPECT_STREQ(box->getText(), "");
    EXPECT_EQ(prompts(), "toast(30000006)");
    p->onSilverClick(nullptr, 0);
    // Looks for one line, not the whole log, because the toast from the editing step is still in
    // it.
    EXPECT_TRUE(testsupport::promptedLine("toast(30000007)"));
}

}  // namespace
}  // namespace guildtest
