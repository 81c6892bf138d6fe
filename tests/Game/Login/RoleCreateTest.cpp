// The role creation screen: the name table, the sex buttons, the commit checks and requests, the
// replies, and the phone-number check it shares with the settings.
#include <cstdio>

#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Game/Login/PhoneNumberLogic.h"
#include "Game/Login/QZ_SceneRoleCreate.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "LoadingFixture.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Scene.h"

namespace entertest {
namespace {

// Drives the role creation screen over the in-process wire. open() picks the layout and discards
// what the opening prompted and sent, commit() fills the boxes and presses the button, and the
// test then pushes reply 10004, and 10134 when a phone number is bound, and steps a frame to have
// it handled. Results are read from the screen, the scene and the shared QZ_ServerList and
// QZ_RoleData. The last suite calls PhoneNumberLogic directly, without a screen.
class RoleCreateTest : public EnterTest {
protected:
    void SetUp() override {
        EnterTest::SetUp();
        // One piece of each type leaves a random choice a single outcome: "ZhugeZilong" for a male
        // role and "ZhugeDiaochan" for a female one.
        writeTable("xml/role_name.xml",
                   "<names><name type=\"0\" name=\"Zhuge\"/><name type=\"1\" name=\"Zilong\"/>"
                   "<name type=\"2\" name=\"Diaochan\"/></names>");
    }
    QZ_SceneRoleCreate* open(unsigned char showCode = 0) {
        // The flag must be set before the creation, since the screen's layout depends on it.
        QZ_ServerList::getInstance()->setIsShowCode(showCode);
        QZ_SceneRoleCreate* screen = QZ_SceneRoleCreate::create();
        scene()->addChild(screen);
        step();
        // Several tests compare the whole prompt text or count requests, so what the opening left
        // behind must go first.
        clearPrompts();
        wire().clearSent();
        return screen;
    }
    // Does not step: refusals and the request are visible on return, but a server reply still
    // needs a step().
    void commit(QZ_SceneRoleCreate* screen, const char* name, const char* phone = nullptr) {
        screen->getNameBox()->setText(name);
        // The number is dropped silently when the layout has no phone box, so phone tests must use
        // open(1).
        if (phone && screen->getPhoneBox()) screen->getPhoneBox()->setText(phone);
        screen->onCommitClicked(nullptr);
    }
    // The story scene replaces itself a frame after it has entered, so this looks right after the
    // frame that changed the scene.
    bool onStoryPart2() const {
        auto* story = find<QZ_SceneStory>();
        return story && story->getPart() == 2;
    }
};

// "type" counts only as the first attribute; an element without it takes the type before (1 at
// the start); types other than 0, 1, 2 drop the piece; other elements are skipped.
TEST_F(RoleCreateTest, NameTable_TypesCarryOverAndCountOnlyFirst) {
    // Traced: "m0" has no type and starts as 1; "s2" takes 0 from "s1"; "s3" has its type in
    // second place, so it stays 0 and not 2. Type 7 drops "gone" and carries over to drop "gone
    // too". The element with a type but no name adds nothing.
    writeTable("xml/role_name.xml",
               "<names><name name=\"m0\"/><name type=\"0\" name=\"s1\"/><name name=\"s2\"/>"
               "<name name=\"s3\" type=\"2\"/><name type=\"2\" name=\"f1\"/><other type=\"1\" name=\"x\"/>"
               "<name type=\"7\" name=\"gone\"/><name name=\"gone too\"/><name type=\"1\"/>"
               "<name type=\"1\" name=\"m2\"/></names>");
    QZ_SceneRoleCreate* screen = open();
    EXPECT_EQ(screen->getNames(0), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(screen->getNames(1), (std::vector<std::string>{"m0", "m2"}));
    EXPECT_EQ(screen->getNames(2), (std::vector<std::string>{"f1"}));
}

TEST_F(RoleCreateTest, MissingNameTable_LogsAndLeavesTheNameEmpty) {
    // Both forms of the table are removed so that neither can supply names. The results are
    // ignored, as a file may not exist.
    std::remove((m_h.dir().path() + "res/xml/role_name.xml").c_str());
    std::remove((m_h.dir().path() + "res/xml/role_name.xb").c_str());
    QZ_SceneRoleCreate* screen = open();
    EXPECT_TRUE(m_log.contains("init name templete failed."));
    EXPECT_STREQ(screen->getNameBox()->getText(), "");
    // Both presses ask for a new name while the lists are empty; they must leave the box empty and
    // not pick from nothing.
    screen->onMaleClicked(nullptr);
    screen->onRandomClicked(nullptr);
    EXPECT_STREQ(screen->getNameBox()->getText(), "");
}

TEST_F(RoleCreateTest, Opens_FemaleWithAFemaleName_AndTheLayoutOfTheShowCodeFlag) {
    QZ_SceneRoleCreate* screen = open(0);
    EXPECT_EQ(screen->getSex(), QZ_SceneRoleCreate::kFemale);
    EXPECT_STREQ(screen->getNameBox()->getText(), "ZhugeDiaochan");
    EXPECT_NE(screen->getKeyBox(), nullptr);
    EXPECT_EQ(screen->getPhoneBox(), nullptr);
    QZ_SceneRoleCreate* android = open(1);
    EXPECT_NE(android->getPhoneBox(), nullptr);
}

TEST_F(RoleCreateTest, SexButtons_ChangeTheNameOnlyOnAChange) {
    QZ_SceneRoleCreate* screen = open();
    screen->onMaleClicked(nullptr);
    EXPECT_EQ(screen->getSex(), QZ_SceneRoleCreate::kMale);
    EXPECT_STREQ(screen->getNameBox()->getText(), "ZhugeZilong");
    // A typed name shows whether a press generates a new one: pressing the current sex again keeps
    // it, a real change overwrites it.
    screen->getNameBox()->setText("typed");
    screen->onMaleClicked(nullptr);
    EXPECT_STREQ(screen->getNameBox()->getText(), "typed");
    screen->onFemaleClicked(nullptr);
    EXPECT_STREQ(screen->getNameBox()->getText(), "ZhugeDiaochan");
}

TEST_F(RoleCreateTest, EmptyName_AndSpacesOnly_AreRefusedBeforeSending) {
    QZ_SceneRoleCreate* screen = open();
    commit(screen, "");
    commit(screen, "   ");
    // The two refusals differ: 30000424 for no text, 30000426 for spaces only. The exact text also
    // fixes that earlier messages are removed before each dialog.
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(30000423|30000424|30000425)\n"
                         "removeALLMessage\nconfirm(30000423|30000426|30000425)");
    EXPECT_EQ(wire().sentCount(10003), 0u);
}

TEST_F(RoleCreateTest, InnerSpaces_AreTakenOut_AndTheStrippedNameIsSentAndShown) {
    QZ_SceneRoleCreate* screen = open();
    screen->onMaleClicked(nullptr);
    commit(screen, " Cao  Meng de ");
    EXPECT_STREQ(screen->getNameBox()->getText(), "CaoMengde");
    // The role data holds the stripped name although no reply has been pushed yet.
    EXPECT_STREQ(QZ_RoleData::getInstance()->getName(), "CaoMengde");
    ASSERT_NE(wire().lastSent(10003), nullptr);
    testsupport::WireFields f = wire().lastSent(10003)->fields();
    EXPECT_EQ(f.str(), "CaoMengde");
    // The byte after the name is 1 here, following the press on the male button.
    EXPECT_EQ(f.u8(), 1);
    EXPECT_NE(prompts().find("wait(10)"), std::string::npos);
}

TEST_F(RoleCreateTest, WrongPhoneNumber_EmptiesTheBoxAndSendsNothing) {
    QZ_SceneRoleCreate* screen = open(1);
    // Ten digits fail on length. The second number has the right eleven characters but ends in a
    // letter, so it reaches the other check.
    commit(screen, "Name", "1380013800");
    EXPECT_STREQ(screen->getPhoneBox()->getText(), "");
    commit(screen, "Name", "1380013800a");
    EXPECT_EQ(wire().sentCount(10003), 0u);
    EXPECT_NE(prompts().find("toast(50000144)"), std::string::npos);
    EXPECT_NE(prompts().find("toast(50000145)"), std::string::npos);
}

TEST_F(RoleCreateTest, Success_WithoutPhone_GoesToStoryPart2_AndStoresTheCodeAndFlags) {
    QZ_SceneRoleCreate* screen = open(1);
    // The invite code is set by hand because commit() fills only the name and phone boxes.
    screen->getKeyBox()->setText("INVITE9");
    commit(screen, "Name");
    // The phone box was left empty, so no binding stands between this reply and the story.
    wire().reply(10004).u8(1).push();
    step();
    EXPECT_TRUE(onStoryPart2());
    EXPECT_EQ(QZ_ServerList::getInstance()->getInviteCode(), "INVITE9");
    EXPECT_EQ(QZ_RoleData::getInstance()->getIsCreateRoleLogin(), 1);
    auto* platform = static_cast<QZ_SDKManager*>(QZ_SDKFactory::getInstance()->getSDKPlatform());
    EXPECT_EQ(platform->getIsCreateRoleLogin(), 1);
    EXPECT_TRUE(m_log.contains("主公创建成功"));
}

// The parameter is the result byte of the binding reply 10134, where 0 means bound.
class PhoneBindResult : public RoleCreateTest, public ::testing::WithParamInterface<int> {};

// With a valid number the binding goes first; story part 2 follows its reply whatever it says.
TEST_P(PhoneBindResult, StoryPart2FollowsTheBinding) {
    QZ_SceneRoleCreate* screen = open(1);
    commit(screen, "Name", "13800138000");
    wire().reply(10004).u8(1).push();
    step();
    ASSERT_NE(wire().lastSent(10133), nullptr);
    EXPECT_EQ(wire().lastSent(10133)->fields().str(), "13800138000");
    // Creation has succeeded, but the story must wait for the answer to 10133.
    EXPECT_FALSE(onStoryPart2());
    wire().reply(10134).u8(static_cast<uint8_t>(GetParam())).str("13800138000").push();
    step();
    EXPECT_TRUE(onStoryPart2());
    // The number reaches the role data only with result 0; with 1 it stays empty though the reply
    // carries it.
    EXPECT_STREQ(QZ_RoleData::getInstance()->getPhoneNumber(), GetParam() == 0 ? "13800138000" : "");
}

INSTANTIATE_TEST_SUITE_P(Results, PhoneBindResult, ::testing::Values(0, 1));

struct CreateRefusal {
    uint8_t result;
    const char* prompt;
};

class RoleCreateRefusal : public RoleCreateTest, public ::testing::WithParamInterface<CreateRefusal> {};

TEST_P(RoleCreateRefusal, ShowsItsTextAndStays) {
    QZ_SceneRoleCreate* screen = open();
    commit(screen, "Name");
    // The commit itself prompted "wait(10)", which would break the exact comparison below.
    clearPrompts();
    wire().reply(10004).u8(GetParam().result).push();
    step(2);
    EXPECT_EQ(prompts(), std::string("removeALLMessage\n") + GetParam().prompt);
    EXPECT_EQ(find<QZ_SceneStory>(), nullptr);
    EXPECT_EQ(find<QZ_SceneRoleCreate>(), screen);
}

// In reply 10004 the success value is 1, so 0 is a refusal, the reverse of the binding reply.
// Result 7 removes the messages a second time before its timed text, hence the extra line in its
// row.
INSTANTIATE_TEST_SUITE_P(Results, RoleCreateRefusal,
                         ::testing::Values(CreateRefusal{0, "toast(30000427)"}, CreateRefusal{2, "toast(30000428)"},
                                           CreateRefusal{6, "toast(30000432)"},
                                           CreateRefusal{7, "removeALLMessage\ntimed(30000433|7)"}));

// The codes: 0 for no number, 1 for a wrong length, 2 for a character that is not a digit, 3 for a
// valid number.
struct PhoneCase {
    const char* text;
    int code;
};

class PhoneCheck : public EnterTest, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(PhoneCheck, Codes) {
    EXPECT_EQ(PhoneNumberLogic::check(GetParam().text, false), GetParam().code);
    // With false as the second argument the check only returns its code and prompts nothing.
    EXPECT_EQ(prompts(), "");
}

// Lengths 10 and 12 lie on either side of the accepted 11. Null is treated like an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, PhoneCheck,
                         ::testing::Values(PhoneCase{nullptr, 0}, PhoneCase{"", 0}, PhoneCase{"1380013800", 1},
                                           PhoneCase{"138001380001", 1}, PhoneCase{"1380013800a", 2},
                                           PhoneCase{"13800138000", 3}));

}  // namespace
}  // namespace entertest
