// Mining partners and the buff: inviting a guard, answering invitations, the invitation tip's one
// request and the buff's limit and price checks.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_LayerMineBuff.h"
#include "Game/Dungeon/QZ_LayerMineFriendList.h"
#include "Game/Dungeon/QZ_LayerMinePartnerInvite.h"
#include "Game/Dungeon/QZ_LayerMineSelf.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMineFriendInvite.h"
#include "Game/Dungeon/QZ_NodeMineInviteTip.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Social/QZ_DataFriend.h"
#include "Game/Social/QZ_FriendManager.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

// The values a test chooses for one row of either list. rows() fills in the rest: the name is "p"
// plus the id, the two u32 fields are 10 and 100, and the last string is empty. A partner with
// limit 2 and count 2 is full, one with limit 2 and count 1 still has room.
struct Row {
    uint32_t id;
    uint8_t relation;
    uint8_t limit, count;
};

class MinePartnerTest : public DungeonTest {
protected:
    // The texts and the mine table have to be in place before getInstance(), because the manager
    // reads its table when it is created. It must also exist before a test delivers a reply, since
    // it is what stores the lists.
    void SetUp() override {
        DungeonTest::SetUp();
        // Each text is its own id, so a prompt such as toast(80000034) names the text that was
        // chosen.
        loadTexts("80000028=80000028\n80000033=80000033\n80000034=80000034\n80000035=80000035\n");
        writeTable("xml/mine_data/mine.xml", "<root><mine id=\"1\" star=\"1\"/></root>");
        QZ_MiningDataManager::getInstance();
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
    }
    QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
    // The partner list (13715) or the invitations (13721).
    void rows(uint16_t number, std::initializer_list<Row> list) {
        // Both lists share one layout, a u16 count followed by the rows, so the reply number alone
        // decides where the rows end up. The order of the fields below is the order on the wire.
        testsupport::WireFrame f = wire().reply(number);
        f.u16(static_cast<uint16_t>(list.size()));
        for (const Row& r : list)
            f.u32(r.id).str("p" + std::to_string(r.id)).u8(r.relation).u32(10).u32(100).u8(r.limit).u8(r.count).str("");
        deliver(f);
    }
    QZ_LayerWindow* m_host = nullptr;
};

// Row 0 has 2 of 2 guards taken and is refused on the client with a toast. Row 1 has 1 of 2, so
// its invitation goes out and the list closes.
TEST_F(MinePartnerTest, AFullPartnerIsNotInvitedAFreeOneIsAndTheListCloses) {
    rows(13715, {{31, 1, 2, 2}, {32, 2, 2, 1}});
    QZ_NodeMineFriendInvite* full = QZ_NodeMineFriendInvite::create(QZ_NodeMineFriendInvite::kInvite);
    ASSERT_NE(full, nullptr);
    // The partner list keeps the order of the reply, so index 0 is id 31 and index 1 is id 32.
    full->refreshData(mining()->GetMineFriends()[0]);
    wire().clearSent();
    testsupport::clearPromptCalls();
    full->onInviteClicked(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(80000034)"));
    // Neither the invitation nor the own mine's request (13708) may leave for a full partner.
    EXPECT_EQ(wire().sentCount(13717), 0u);
    EXPECT_EQ(wire().sentCount(13708), 0u);

    QZ_LayerMineFriendList* list = QZ_LayerMineFriendList::create();
    ASSERT_NE(list, nullptr);
    m_host->pushLayer(list, true);
    step();
    ASSERT_EQ(list->numberOfCellsInTableView(nullptr), 2u);
    QZ_NodeMineFriendInvite* free = find<QZ_NodeMineFriendInvite>(list);
    ASSERT_NE(free, nullptr);
    // The cell is given row 1 by hand, so it does not matter which partner it was showing when it
    // was found.
    free->refreshData(mining()->GetMineFriends()[1]);
    EXPECT_TRUE(member(free, "m_pLabelAlliance")->isVisible());
    EXPECT_FALSE(member(free, "m_pBtnAgree")->isVisible());
    free->onInviteClicked(nullptr);
    ASSERT_EQ(wire().sentCount(13717), 1u);
    // The click asks for the own mine as well, without waiting for the reply to the invitation.
    EXPECT_EQ(wire().sentCount(13708), 1u);
    testsupport::WireFields sent = wire().lastSent(13717)->fields();
    EXPECT_EQ(sent.u32(), 32u);
    EXPECT_EQ(sent.u8(), 2u);
    // The closing is checked after a step, and over the whole scene instead of the host alone.
    step();
    EXPECT_EQ(find<QZ_LayerMineFriendList>(scene()), nullptr);
}

// Id 5 is listed three times, twice with relation 1 and once with relation 2. Declining one
// relation 1 row takes both of them away and leaves the relation 2 row, so id and relation
// together are the key.
TEST_F(MinePartnerTest, AnAnswerRemovesEveryInvitationOfThatIdAndRelation) {
    rows(13721, {{5, 1, 1, 0}, {5, 2, 1, 0}, {5, 1, 1, 0}});
    QZ_LayerMinePartnerInvite* list = QZ_LayerMinePartnerInvite::create();
    ASSERT_NE(list, nullptr);
    m_host->pushLayer(list, true);
    step();
    QZ_NodeMineFriendInvite* row = find<QZ_NodeMineFriendInvite>(list);
    ASSERT_NE(row, nullptr);
    // The rest depends on this: answering the relation 2 row would remove one invitation and leave
    // two.
    EXPECT_EQ(row->getRelation(), 1);
    EXPECT_FALSE(member(row, "m_pBtnInvite")->isVisible());
    wire().clearSent();
    row->onDeclineClicked(nullptr);
    ASSERT_EQ(wire().sentCount(13722), 1u);
    testsupport::WireFields sent = wire().lastSent(13722)->fields();
    // The answer comes first as a u8, 2 for declining, and the id follows as a u32.
    EXPECT_EQ(sent.u8(), 2u);
    EXPECT_EQ(sent.u32(), 5u);
    // No reply has been delivered here, so the rows are removed by the click itself and the
    // table's cell count follows the shortened list.
    ASSERT_EQ(mining()->GetMinePartnerInvites().size(), 1u);
    EXPECT_EQ(mining()->GetMinePartnerInvites()[0].relation, 2);
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 1u);
}

TEST_F(MinePartnerTest, TheTipShowsPendingInvitationsAndAsksOnceUntilTheListComes) {
    rows(13721, {{5, 1, 1, 0}});
    // The list reply sets the count to 0, so the count is set after it. One listed invitation and
    // a count of -1 add up to nothing pending, and the tip starts hidden.
    mining()->setNewPartnerInviteNum(-1);
    QZ_NodeMineInviteTip* tip = QZ_NodeMineInviteTip::create();
    ASSERT_NE(tip, nullptr);
    scene()->addChild(tip);
    EXPECT_EQ(tip->getTag(), 1001);
    EXPECT_FALSE(tip->isVisible());
    mining()->setNewPartnerInviteNum(1);
    // Makes the tip look at the changed count again: 1 listed plus 1 new is above zero, so it
    // appears.
    tip->onResetWnd();
    EXPECT_TRUE(tip->isVisible());

    wire().clearSent();
    // The second click falls while the first request is still open and sends nothing. The 13721
    // reply ends the wait even though its list is empty, so the third click brings the total to 2.
    tip->onMineInviteClick(nullptr);
    tip->onMineInviteClick(nullptr);
    EXPECT_EQ(wire().sentCount(13720), 1u);
    rows(13721, {});
    tip->onMineInviteClick(nullptr);
    EXPECT_EQ(wire().sentCount(13720), 2u);
    EXPECT_FALSE(tip->isVisible());  // 13721 zeroed the count and emptied the list
}

// Gold and bonus gold are added before they are compared with the price: 50 + 50 pays for 100 but
// not for 101. The last two cases could be paid for, at price 0 and with 500 gold for a price of
// 1, so it is the limit of 1 that refuses them.
TEST_F(MinePartnerTest, TheBuffChecksItsLimitThenGoldPlusBonus) {
    struct Case {
        int bought, limit, gold, bonus, price;
        const char* toast;
    };
    // A null toast marks the case where the purchase must be sent; a text means that nothing is
    // sent and that this prompt appears.
    const Case cases[] = {{0, 1, 50, 50, 100, nullptr}, {0, 1, 50, 50, 101, "toast(80000028)"},
                          {1, 1, 0, 0, 0, "toast(80000033)"}, {1, 1, 500, 0, 1, "toast(80000033)"}};
    for (const Case& c : cases) {
        QZ_MineBuffInfo info;
        info.boughtTimes = c.bought;
        info.buyLimit = c.limit;
        info.price = c.price;
        role()->setGold(c.gold);
        role()->setGoldBoune(c.bonus);
        QZ_LayerMineBuff* popup = QZ_LayerMineBuff::create(info);
        ASSERT_NE(popup, nullptr);
        m_host->pushLayer(popup, false);
        step();
        // Cleared after the popup has opened, so that the counts below belong to the button alone.
        wire().clearSent();
        testsupport::clearPromptCalls();
        popup->onUseBuffBtnClick(nullptr, 0);
        EXPECT_EQ(wire().sentCount(13727), c.toast ? 0u : 1u) << c.price;
        if (c.toast) {
            EXPECT_TRUE(testsupport::promptedLine(c.toast)) << c.toast;
        }
        // Each popup is closed before the next case pushes its own onto the same host.
        popup->onCloseClick(nullptr);
        step();
    }
}

// Result 1 raises the bought count from 0 to 1 and asks for the mining info (13701). Result 0
// leaves the count at 1. The open popup hears the reply itself, without a click on its button
// first.
TEST_F(MinePartnerTest, ABoughtBuffCountsAndAsksForTheInfo) {
    QZ_MineBuffInfo info;
    info.buyLimit = 2;
    QZ_LayerMineBuff* popup = QZ_LayerMineBuff::create(info);
    ASSERT_NE(popup, nullptr);
    m_host->pushLayer(popup, false);
    step();
    wire().clearSent();
    deliver(wire().reply(13728).u8(1));
    EXPECT_EQ(popup->getInfo().boughtTimes, 1);
    EXPECT_EQ(wire().sentCount(13701), 1u);
    deliver(wire().reply(13728).u8(0));
    EXPECT_EQ(popup->getInfo().boughtTimes, 1);
}

// The own mine is on the host when the partner list arrives, and the reply alone brings up the
// list layer; nothing in the test opens it.
TEST_F(MinePartnerTest, ThePartnerReplyPutsTheListInTheOwnMinesPlace) {
    QZ_LayerMineSelf* self = QZ_LayerMineSelf::create();
    ASSERT_NE(self, nullptr);
    m_host->pushLayer(self, false);
    step();
    rows(13715, {{31, 1, 2, 0}});
    step();
    EXPECT_NE(find<QZ_LayerMineFriendList>(scene()), nullptr);
}

// Id 31 is put among the friends but not in the guild, so the same id finds a portrait under one
// relation and none under the other. Title 3 gives a male role the mface picture.
TEST_F(MinePartnerTest, PortraitsComeFromTheFriendsOrTheGuildByRelation) {
    std::string sheet;
    // The real sprite sheet is copied into the test's files because the portrait names in the
    // title table must exist as frames there.
    ASSERT_TRUE(engine::FileUtils::getInstance()->getContents(QZ_RESOURCES_DIR "/pic_2.plist", sheet));
    writeTable("pic_2.plist", sheet);
    writeTable("xml/title.xml",
               "<root><title titleId=\"3\" mface=\"tab_member_n.png\" fface=\"tab_member_s.png\"/></root>");
    // Drops titles loaded earlier, so the next lookup reads the table written above.
    QZ_TitleManager::purgeData();
    QZ_DataFriend* f = QZ_DataFriend::create();
    f->setRoleID(31);
    f->setTitle(3);
    f->setIsMale(true);
    QZ_FriendManager::getInstance()->getFriendList()->addObject(f);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();

    QZ_NodeMineFriendInvite* row = QZ_NodeMineFriendInvite::create(QZ_NodeMineFriendInvite::kInvite);
    ASSERT_NE(row, nullptr);
    auto* icon = dynamic_cast<engine::Sprite*>(member(row, "m_pRoleIcon"));
    ASSERT_NE(icon, nullptr);
    QZ_MineFriendData asMember;
    asMember.roleID = 31;
    asMember.relation = QZ_NodeMineFriendInvite::kGuildMember;
    // This has to come before the friend row. A failed lookup keeps the current picture, and after
    // the friend row that would already be tab_member_n.png.
    row->refreshData(asMember);  // not a guild member: the picture stays
    EXPECT_NE(icon->displayFrame(), frames->spriteFrameByName("tab_member_n.png"));
    QZ_MineFriendData asFriend = asMember;
    asFriend.relation = QZ_NodeMineFriendInvite::kFriend;
    row->refreshData(asFriend);
    EXPECT_EQ(icon->displayFrame(), frames->spriteFrameByName("tab_member_n.png"));

    // Set before the layer is created, because the guard's portrait is checked straight after
    // create(). A positive id is a guard in place; a pending invitation is stored as a negative
    // one.
    mining()->GetSelfMineData()->setGuardID(31);
    QZ_LayerMineSelf* self = QZ_LayerMineSelf::create();
    ASSERT_NE(self, nullptr);
    auto* guard = dynamic_cast<engine::Sprite*>(member(self, "m_pRoleIcon"));
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->isVisible());
    EXPECT_EQ(guard->displayFrame(), frames->spriteFrameByName("tab_member_n.png"));
    // Keeps the one-row title table from reaching the tests that run later.
    QZ_TitleManager::purgeData();
}

}  // namespace
}  // namespace dungeontest
