// The notice editor and the two management popups.
#include <string>

#include "Game/Guild/QZ_LayerGuildDeclaration.h"
#include "Game/Guild/QZ_LayerGuildManager.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildMemberManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "GuildScreenFixture.h"
#include "engine/Control.h"
#include "engine/TextFieldTTF.h"
#include "engine/TextInput.h"
#include "support/Prompts.h"

namespace guildtest {
namespace {

// Tests the notice editor and the two management popups on a seeded guild in which the player,
// 10001, is a member. The notice tests type through the text input and check the 30-byte limit,
// the removal of spaces and the single pending request. The popup tests change offices, rights or
// the member count, open a popup and check which buttons are on, which prompt appears and what is
// sent after its first button is pressed. Replies are queued and then delivered, and most of these
// tests end by checking whether the popup closed or stayed.
const std::string kNineHan = "一二三四五六七八九";

class NoticeTest : public GuildScreenFixture {
protected:
    // Opens the editor on the seeded guild with empty logs. The field may already hold text, so
    // tests set it themselves before typing or sending.
    QZ_LayerGuildDeclaration* editor() {
        testsupport::seedPlayersGuild();
        QZ_LayerGuildDeclaration* d = open(QZ_LayerGuildDeclaration::create());
        wire().clearSent();
        clearPrompts();
        return d;
    }
};

TEST_F(NoticeTest, AnInsertionPastThirtyBytesKeepsTheFittingPrefix) {
    QZ_LayerGuildDeclaration* d = editor();
    d->getField()->setString("");
    // Attaches the keyboard to the field; typeText reaches it only after this.
    d->Input(nullptr);
    // Nine Han characters take 27 bytes and the four letters bring it to 31, one over the limit,
    // so "abc" fits and "d" is dropped.
    engine::TextInput::getInstance()->typeText(kNineHan + "abcd");
    EXPECT_EQ(d->getField()->getString(), kNineHan + "abc");
    EXPECT_EQ(prompts(), "toast(30000022)");
    clearPrompts();
    // Put back to 27 bytes: a tenth three-byte character fills exactly 30 and is accepted without
    // a toast.
    d->getField()->setString(kNineHan);
    engine::TextInput::getInstance()->typeText("十");
    EXPECT_EQ(d->getField()->getString(), kNineHan + "十") << "ten characters are 30 bytes";
    engine::TextInput::getInstance()->typeText("百");
    // With no byte left the new character is dropped whole, since cutting inside it would leave
    // broken UTF-8.
    EXPECT_EQ(d->getField()->getString(), kNineHan + "十");
    EXPECT_EQ(prompts(), "toast(30000022)");
}

TEST_F(NoticeTest, ClosingTheKeyboardTakesEverySpaceOut) {
    QZ_LayerGuildDeclaration* d = editor();
    d->getField()->setString("");
    d->Input(nullptr);
    engine::TextInput::getInstance()->typeText("a b");
    // Spaces are allowed while typing and are taken out when return closes the keyboard, with one
    // toast.
    engine::TextInput::getInstance()->pressReturn();
    EXPECT_EQ(d->getField()->getString(), "ab");
    EXPECT_EQ(prompts(), "toast(30000021)");
    EXPECT_EQ(d->getField()->getPlaceHolder(), "30000020");
}

TEST_F(NoticeTest, OneRequestAtATimeAndTheFieldsTextOnSuccess) {
    QZ_LayerGuildDeclaration* d = editor();
    d->getField()->setString("new words");
    d->onChangeClicked(nullptr, 0);
    // A second click while the first request is unanswered must not send another one.
    d->onChangeClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(GuildMsg::kChangeNotice), 1u);
    EXPECT_EQ(wire().lastSent(GuildMsg::kChangeNotice)->fields().str(), "new words") << "spaces stay on sending";
    // The reply carries a different text on purpose, to show which of the two ends up as the
    // stored notice.
    wire().reply(GuildMsg::kChangeNoticeReply).u8(0).u8(0).str("server echo").push();
    deliver();
    EXPECT_EQ(guild()->getGuildNotice(), "new words") << "the field's text over the manager's echo";
    EXPECT_EQ(find<QZ_LayerGuildDeclaration>(), nullptr);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|30000023|30000027)"));
}

TEST_F(NoticeTest, EmptyAndUnsupportedTextsAreNotSent) {
    QZ_LayerGuildDeclaration* d = editor();
    d->getField()->setString("");
    d->onChangeClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(30000007)");
    clearPrompts();
    d->getField()->setString("\xCE\xB1");
    d->onChangeClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(50000131)");
    EXPECT_EQ(wire().sentCount(GuildMsg::kChangeNotice), 0u);
    // A text refused on the client must not leave the editor waiting, or the next click would be
    // ignored with no reply due to release it.
    EXPECT_FALSE(d->isWaiting());
}

// --- the member popup: (P, M) the player's and the member's stored offices, every right granted.

struct OfficeCase {
    uint8_t player, member;
    const char* enabled;  // the buttons that are on
};

class MemberPopupTest : public GuildScreenFixture, public ::testing::WithParamInterface<OfficeCase> {
protected:
    std::string enabledButtons(QZ_LayerGuildMemberManager* p) {
        std::string out;
        for (auto [name, label] : {std::pair{"m_pButtonKick", "kick"}, std::pair{"m_pButtonTurnUp", "up"},
                                   std::pair{"m_pButtonTurnDown", "down"}, std::pair{"m_pButtonTurnOver", "over"},
                                   std::pair{"m_pButtonTurnKick", "impeach"}}) {
            // A button that cannot be found counts as off. Labels are joined in the order of the
            // list above, so the expected strings must follow it too.
            auto* b = named<engine::Control>(p, name);
            if (b && b->isEnabled()) out += (out.empty() ? "" : ", ") + std::string(label);
        }
        return out;
    }
};

TEST_P(MemberPopupTest, ButtonsFollowTheRightsAndTheOffices) {
    const OfficeCase& c = GetParam();
    testsupport::seedPlayersGuild();
    // Both offices are changed after seeding and before the popup opens, because its buttons are
    // checked right after it is created.
    guild()->setGuildOfficalPosition(c.player);
    guild()->getMemberInfoByRoleName("ZhangFei")->setMemberOfficalPosition(c.member);
    QZ_LayerGuildMemberManager* p = open(QZ_LayerGuildMemberManager::create("ZhangFei", 20003));
    EXPECT_EQ(enabledButtons(p), c.enabled);
}

// An owner can promote a plain member but demote a deputy. A deputy can do neither, and facing the
// owner gets impeach in place of kick. Handing over is on in all four cases.
INSTANTIATE_TEST_SUITE_P(Offices, MemberPopupTest,
                         ::testing::Values(OfficeCase{3, 0, "kick, up, over"}, OfficeCase{3, 2, "kick, down, over"},
                                           OfficeCase{2, 0, "kick, over"}, OfficeCase{2, 3, "over, impeach"}));

class ManagementTest : public GuildScreenFixture {};

TEST_F(ManagementTest, KickSendsThenMarksTheKickAndTheReplyClosesThePopup) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMember* screen = open(QZ_LayerGuildMember::create(kmGuildPageMember));
    auto* p = QZ_LayerGuildMemberManager::create("ZhangFei", 20003);
    // The popup is pushed onto the member screen, and the log is cleared next so that what the two
    // sent on opening does not count.
    screen->pushLayer(p, false);
    wire().clearSent();
    p->onKickClicked(nullptr, 0);
    EXPECT_EQ(wire().lastSent(GuildMsg::kKick)->fields().u32(), 20003u);
    // The mark is set as soon as the kick is sent, before any reply has arrived.
    EXPECT_TRUE(role()->getRoleIsKickGuild());
    // Result 3 is used, not the 0 of a success, to show that closing does not depend on the
    // outcome.
    wire().reply(GuildMsg::kKickReply).u8(3).u8(0).push();
    deliver();
    EXPECT_EQ(find<QZ_LayerGuildMemberManager>(), nullptr) << "any kick reply closes it";
}

TEST_F(ManagementTest, PromoteDemoteAndHandOverSendTheirOffices) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMemberManager* p = open(QZ_LayerGuildMemberManager::create("ZhangFei", 20003));
    wire().clearSent();
    p->onTurnUpClicked(nullptr, 0);
    p->onTurnDownClicked(nullptr, 0);
    p->onTurnOverClicked(nullptr, 0);
    // Handing over asks for confirmation, and its request goes out with this press.
    pressFirst();
    std::vector<uint16_t> offices;
    for (const auto& r : wire().sent())
        if (r.number == GuildMsg::kChangeMemberPower) {
            auto f = r.fields();
            EXPECT_EQ(f.u32(), 20003u);
            offices.push_back(f.u16());
        }
    // These are wire offices, not stored ones: promoting sends 2, demoting sends 3 for a plain
    // member, and handing over sends 1 for the owner. In the stored form 3 would mean the owner,
    // so the two must not be mixed.
    EXPECT_EQ(offices, (std::vector<uint16_t>{2, 3, 1}));
    // Here 1 is success and other results are refusals, unlike the replies where 0 means success.
    wire().reply(GuildMsg::kChangeMemberPowerReply).u8(2).push();
    deliver();
    EXPECT_NE(find<QZ_LayerGuildMemberManager>(), nullptr) << "a refused change keeps it open";
    wire().reply(GuildMsg::kChangeMemberPowerReply).u8(1).push();
    deliver();
    EXPECT_EQ(find<QZ_LayerGuildMemberManager>(), nullptr);
}

TEST_F(ManagementTest, TheMemberPopupRedrawsOnTheGuildPushedAgain) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildMemberManager* p = open(QZ_LayerGuildMemberManager::create("ZhangFei", 20003));
    // Checked first, so that the button being off later can only come from the push.
    ASSERT_TRUE(named<engine::Control>(p, "m_pButtonTurnUp")->isEnabled());
    testsupport::OwnGuild g;
    // ZhangFei now has office 2, so promotion must go off in the popup that is already open,
    // without opening it again.
    g.members = {{10001, "ZhaoYun", 1}, {20003, "ZhangFei", 2}};
    testsupport::WireFrame f = wire().push(GuildMsg::kUpdateFamilyInfo);
    testsupport::writeOwnGuild(f, g);
    f.push();
    deliver();
    EXPECT_FALSE(named<engine::Control>(p, "m_pButtonTurnUp")->isEnabled()) << "ZhangFei is an officer now";
}

// Whether the player owns the guild, the member count, and the id of the main text the prompt must
// show.
struct LeaveCase {
    bool owner;
    uint16_t members;
    const char* prompt;
};

class LeaveTest : public GuildScreenFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, TheLeavePromptFollowsOwnerAndCount) {
    const LeaveCase& c = GetParam();
    testsupport::seedPlayersGuild();
    // 10001 is the player and 20002 another role, so this id alone decides whether the player
    // counts as owner.
    guild()->setGuildOwerRoleID(c.owner ? 10001 : 20002);
    guild()->setGuildMemberNumber(c.members);
    QZ_LayerGuildManager* p = open(QZ_LayerGuildManager::create());
    clearPrompts();
    p->outGuild(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine(std::string("confirm(|") + c.prompt + "|30000035|30000036)")) << prompts();
    pressFirst();
    // The leave request goes out after the press in every case, including an owner who still has
    // other members; just the wording differs.
    EXPECT_EQ(wire().sentCount(GuildMsg::kLeave), 1u);
}

// An owner alone, an owner with others left behind, and a plain member each get a text of their
// own.
INSTANTIATE_TEST_SUITE_P(Owners, LeaveTest,
                         ::testing::Values(LeaveCase{true, 1, "30000040"}, LeaveCase{true, 3, "30000041"},
                                           LeaveCase{false, 3, "30000039"}));

TEST_F(ManagementTest, DisbandingAGuildOfTwoOnlyExplains) {
    testsupport::seedPlayersGuild();
    guild()->setGuildMemberNumber(2);
    QZ_LayerGuildManager* p = open(QZ_LayerGuildManager::create());
    clearPrompts();
    p->onCannelFamily(nullptr, 0);
    // The whole log is compared: older messages are removed first, then a prompt with a single
    // button appears. Pressing it sends nothing, unlike the leave prompt.
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|30000043|30000044)");
    pressFirst();
    EXPECT_EQ(wire().sentCount(GuildMsg::kLeave), 0u);
}

TEST_F(ManagementTest, TheGuildPopupShowsTheRequestButtonByRightAndOffice) {
    testsupport::seedPlayersGuild();
    QZ_LayerGuildManager* p = open(QZ_LayerGuildManager::create());
    // The pointer is kept across the resets below, which update the same button in place.
    auto* requests = named<engine::Control>(p, "m_pNodeGuildMemberVerify");
    EXPECT_TRUE(requests->isVisible());
    EXPECT_TRUE(requests->isEnabled());
    // Without an office the button stays visible but is off; losing the right to accept members
    // hides it altogether.
    guild()->setGuildOfficalPosition(0);
    p->onResetWnd();
    EXPECT_FALSE(requests->isEnabled());
    guild()->setGuildCanAgreeJoin(false);
    guild()->setGuildCanBreakOut(false);
    p->onResetWnd();
    EXPECT_FALSE(requests->isVisible());
    EXPECT_FALSE(named<engine::Control>(p, "m_pNodeGuildBreakOut")->isVisible());
    // The handler is called directly although its button is hidden, and it must check the right
    // itself and answer with a toast.
    p->onTeamNumberClicked(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000038)"));
}

TEST_F(ManagementTest, ThePermissionsArrivingAgainCloseTheGuildPopup) {
    testsupport::seedPlayersGuild();
    open(QZ_LayerGuildManager::create());
    // The popup closes on the arrival of the rights, even though this reply grants one, so its
    // buttons never stay on screen with outdated rights.
    wire().reply(GuildMsg::kGetMemberPowerReply).u16(1).u8(1).push();
    deliver();
    EXPECT_EQ(find<QZ_LayerGuildManager>(), nullptr);
}

}  // namespace
}  // namespace guildtest
