// The invitation screen on its shipped layout: the own code, the chat-app share label by level and
// time since the last share, the code entry's local refusals and replies, and the invitee list.
#include <string>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/QZ_WeChatManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/InviteIds.h"
#include "Game/Social/QZ_LayerInvite.h"
#include "Game/Social/QZ_LayerInviteHelp.h"
#include "Game/Social/inviteData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"

namespace {

using namespace InviteIds;

constexpr uint32_t kNow = 2000000;
// The text the label has from the layout. Seeing it means the screen left the label alone and the
// reward can be claimed again.
constexpr const char* kLayoutShareText = "分享可领奖励";

// Opens the invitation screen for UID 1000 at level 30 and a fixed server time, then feeds it code
// entries and replies. UID 1000 gives the code "srzzzz", which the tests below use as the own
// code.
class InviteTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("10000709=SHARED\n10000710=%d invited\n10000693=EMPTY\n10000713=OWN\n10000714=TAKEN\n"
                  "10000715=NO SUCH\n10000716=TOO LATE\n");
        role()->setUID(1000);
        role()->setLevel(30);
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
    }
    QZ_LayerInviteHelp* open() {
        QZ_LayerInviteHelp* screen = QZ_LayerInviteHelp::create();
        scene()->addChild(screen, 1);
        step();
        return screen;
    }
    // Looks only at the scene's direct children and gives null while no popup is open.
    QZ_LayerInvite* popup() const {
        for (engine::Ref* c : *scene()->getChildren())
            if (auto* p = dynamic_cast<QZ_LayerInvite*>(c)) return p;
        return nullptr;
    }
};

TEST(InviteCode, SixBaseThirtySixDigitsLowestFirst) {
    struct Case {
        uint32_t id;
        const char* code;
    };
    // Digits run 0-9 then a-z, lowest first, and the code is filled up with z. 1000 is 27 * 36 +
    // 28, so s (28) comes before r (27). 4294967295 needs seven digits, and the seventh, the
    // highest, is cut off.
    const Case cases[] = {{0, "0zzzzz"}, {35, "zzzzzz"}, {36, "01zzzz"}, {1000, "srzzzz"}, {4294967295u, "3z141z"}};
    for (const Case& c : cases) EXPECT_EQ(QZ_LayerInviteHelp::getSelfCode(c.id), c.code) << c.id;
}

TEST_F(InviteTest, OpeningShowsTheCodeAndAsksForTheInviteInfo) {
    QZ_LayerInviteHelp* screen = open();
    EXPECT_EQ(screen->getCodeLabel()->getString(), "srzzzz");
    EXPECT_EQ(wire().sentCount(11801), 1u);
    EXPECT_EQ(QZ_WeChatManager::getInstance()->getShareWindow(), nullptr);
}

TEST_F(InviteTest, ShareLabelByLevelAndTheWeekSinceTheLastShare) {
    // Level 9 hides the share node and level 10 shows it, so 10 is the lowest level that may
    // share.
    role()->setLevel(9);
    EXPECT_FALSE(open()->getNodeWebChat()->isVisible());
    scene()->removeAllChildrenWithCleanup(true);
    role()->setLevel(10);
    struct Case {
        uint32_t last;
        const char* shown;
    };
    // 604800 seconds are seven days. Exactly a week after the last share the label still reads
    // SHARED; one second more brings the offer back. A last share of 0 is far enough back to count
    // as none.
    const Case cases[] = {{kNow - 604800, "SHARED"}, {kNow - 604801, kLayoutShareText}, {0, kLayoutShareText},
                          {kNow - 10, "SHARED"}};
    for (const Case& c : cases) {
        role()->setLastWeiXinShareSec(c.last);
        QZ_LayerInviteHelp* screen = open();
        EXPECT_TRUE(screen->getNodeWebChat()->isVisible());
        EXPECT_EQ(screen->getIsGet()->getString(), c.shown) << c.last;
        scene()->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(InviteTest, CodeEntryRefusesEmptyAndTheExactOwnCodeOnly) {
    QZ_LayerInviteHelp* screen = open();
    // Clears what opening the screen may have shown, so the toasts below come from the two
    // entries.
    clearPrompts();
    screen->setString("");
    screen->setString("srzzzz");
    EXPECT_EQ(wire().sentCount(kInputCode), 0u);
    EXPECT_NE(prompts().find("toast(EMPTY)"), std::string::npos) << prompts();
    EXPECT_NE(prompts().find("toast(OWN)"), std::string::npos) << prompts();
    // The own code is compared by exact case, so the capital form passes the local check and is
    // sent as typed.
    screen->setString("SRZZZZ");
    ASSERT_EQ(wire().sentCount(kInputCode), 1u);
    EXPECT_EQ(wire().lastSent(kInputCode)->fields().str(), "SRZZZZ");
}

TEST_F(InviteTest, ResultOneStoresTheInviterAndFourOnlyShowsTheText) {
    QZ_LayerInviteHelp* screen = open();
    (void)screen;
    // The refusal goes first, while the flag is still unset, and it carries no name; only result 1
    // is followed by the inviter's.
    wire().reply(kInputCodeReply).u8(4).push();
    step(3);
    EXPECT_FALSE(role()->getisInputInviteCode());
    wire().reply(kInputCodeReply).u8(1).str("Cao Cao").push();
    step(3);
    EXPECT_TRUE(role()->getisInputInviteCode());
    EXPECT_STREQ(role()->getInviterText(), "Cao Cao");
}

TEST_F(InviteTest, ListReplyCountsAndOpensThePopupAlsoWhenEmpty) {
    QZ_LayerInviteHelp* screen = open();
    screen->onInvateRecordClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(kList), 1u);
    // A value the reply must overwrite: the empty list brings it down to 0.
    role()->setInvireNum(5);
    wire().reply(kListReply).u16(0).push();
    step(3);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getInvitees()->count(), 0u);
    EXPECT_EQ(role()->getInvireNum(), 0);
    // Closed first, so that the popup found after the next reply is a new one.
    popup()->onCloseClicked(nullptr);
    step(2);
    // The count says three, but the third entry ends after its id and sex. Two are listed, and the
    // invite number follows the listed entries, not the announced count.
    wire().reply(kListReply).u16(3).u32(31).u8(1).u8(12).u8(3).str("Xu Shu").u8(1)
        .u32(32).u8(2).u8(14).u8(3).str("Pang Tong").u8(0)
        .u32(33).u8(1).push();
    step(3);
    ASSERT_NE(popup(), nullptr);
    engine::Array* list = popup()->getInvitees();
    ASSERT_EQ(list->count(), 2u) << "the cut third entry is not listed";
    auto* first = static_cast<inviteData*>(list->objectAtIndex(0));
    auto* second = static_cast<inviteData*>(list->objectAtIndex(1));
    EXPECT_EQ(first->name, "Xu Shu");
    EXPECT_TRUE(first->getisMale());
    EXPECT_TRUE(first->getIspay());
    EXPECT_FALSE(second->getisMale());
    EXPECT_FALSE(second->getIspay());
    EXPECT_EQ(second->getlevel(), 14);
    EXPECT_EQ(role()->getInvireNum(), 2);
}

}  // namespace
