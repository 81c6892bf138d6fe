// The friend list and the add screen on their shipped layouts: the status text by time since the
// logout, the tabs, deleting by the id a button's tag carries, the push that refreshes the list,
// and the add screen's search.
#include <string>
#include <vector>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Social/FriendCell.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_LayerFriend.h"
#include "Game/Social/QZ_LayerFriendAdd.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_MoneySignEmperor.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_DataFriend.h"
#include "engine/Sprite.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "support/GameScreenFixture.h"

namespace {

using namespace FriendIds;

// Server time for the whole file; logout times are written as an offset from it, so the expected
// status can be worked out exactly.
constexpr uint32_t kNow = 1000000;

struct Player {
    uint32_t id;
    const char* name;
    // Seconds on the server's clock; 0 means the player is online.
    uint32_t logout;
};

// The menu items under the node whose tag is the role id and which run the selector's handler.
void itemsTagged(engine::Node* node, uint32_t id, std::vector<engine::MenuItem*>& out) {
    if (!node) return;
    // The tag is a signed int, so an id such as 3000000000 is held there as -1294967296 and
    // matches only after the cast back to unsigned.
    if (auto* item = dynamic_cast<engine::MenuItem*>(node))
        if (static_cast<uint32_t>(item->getTag()) == id) out.push_back(item);
    for (engine::Ref* c : *node->getChildren()) itemsTagged(static_cast<engine::Node*>(c), id, out);
}

// Puts friend lists on the wire, opens the screens over them and checks rows, prompts and sent
// requests. Lists may arrive before a screen opens, since the manager keeps them, or while it is
// open, when the screen rebuilds its rows. The manager therefore has to exist before the first
// reply, and SetUp creates it.
class FriendScreenTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("10000174=online\n10000175=%d d\n10000176=%d h\n10000177=%d m\n10000178=just now\n"
                  "10000170=drop friend %s\n10000171=drop enemy %s\n10000172=FRIEND\n10000173=ENEMY\n"
                  "10000014=OK\n10000003=NO\n70000032=guild\n");
        role()->setUID(7);
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        QZ_FriendManager::getInstance();
    }
    void TearDown() override {
        QZ_FriendManager::destroyInstance();
        GameScreenFixture::TearDown();
    }
    void list(uint16_t number, int kind, const std::vector<Player>& players) {
        testsupport::WireFrame f = wire().reply(number);
        // Kind 0 leaves the byte out, because the recommendation and search replies start directly
        // with the count.
        if (kind) f.u8(static_cast<uint8_t>(kind));
        f.u16(static_cast<uint16_t>(players.size()));
        for (const Player& p : players) f.u32(p.id).u8(1).u8(40).u8(12).str(p.name).u64(99).u32(p.logout).str("");
        f.push();
        step(3);
    }
    QZ_LayerFriend* open() {
        QZ_LayerFriend* screen = QZ_LayerFriend::create();
        scene()->addChild(screen, 1);
        step();
        return screen;
    }
    // The one button of the role id inside the screen's list whose handler is the given one.
    engine::MenuItem* button(engine::Node* screen, uint32_t id, size_t which) {
        std::vector<engine::MenuItem*> items;
        itemsTagged(screen, id, items);
        std::vector<engine::MenuItem*> shown;
        // A row also holds buttons that are hidden, either themselves or through the node two
        // levels up that contains their menu. Only shown ones are counted, so the index follows
        // what the player sees: 1 is mail and 2 is delete on the friend list.
        for (engine::MenuItem* i : items)
            if (i->getParent() && i->getParent()->getParent() && i->getParent()->getParent()->isVisible() && i->isVisible())
                shown.push_back(i);
        return which < shown.size() ? shown[which] : nullptr;
    }
};

TEST_F(FriendScreenTest, StatusBySignedSecondsSinceTheLogout) {
    struct Case {
        int64_t ago;
        const char* shown;
    };
    // The cases sit on both sides of each unit's limit: 59 seconds is still "just now", 60 is 1
    // minute, 3600 is 1 hour and 86400 is 1 day. A logout 5 seconds ahead of the server gives -5;
    // taken as unsigned it would wrap to 4294967291 and show as 49710 days.
    const Case cases[] = {{59, "just now"}, {60, "1 m"}, {3599, "59 m"}, {3600, "1 h"},
                          {86399, "23 h"},  {86400, "1 d"}, {-5, "just now"}};
    for (const Case& c : cases)
        EXPECT_EQ(FriendCell::status(static_cast<uint32_t>(kNow - c.ago), kNow), c.shown) << c.ago;
    // A logout of 0 is tested for before any subtraction matters, otherwise it would read as 11
    // days.
    EXPECT_EQ(FriendCell::status(0, kNow), "online");
}

TEST_F(FriendScreenTest, ListShowsTheCountAndTheEnemyTabAsksOnce) {
    list(kListReply, kFriends, {{5, "Guan Yu", 0}, {6, "Zhang Fei", kNow - 3600}});
    QZ_LayerFriend* screen = open();
    EXPECT_EQ(screen->getScrollView()->getContainer()->getChildrenCount(), 2u);
    // Opening the screen and tapping its current tab both send nothing; the rows come from the
    // list the manager already holds.
    screen->onFriendClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(kList), 0u) << "the tab already shown asks nothing";
    screen->onEnemyClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(kList), 1u);
    EXPECT_EQ(wire().lastSent(kList)->fields().u8(), kEnemies);
    // The empty reply must clear the two friend rows that were on show.
    list(kListReply, kEnemies, {});
    step(2);
    EXPECT_EQ(screen->getScrollView()->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(screen->getFriendType(), 2);
}

TEST_F(FriendScreenTest, DeleteSendsTheFullUnsignedIdOfTheTappedRow) {
    list(kListReply, kFriends, {{5, "Guan Yu", 0}, {3000000000u, "Zhang Fei", kNow - 60}});
    QZ_LayerFriend* screen = open();
    // Shown buttons of the row: mail and delete (compare is the face).
    engine::MenuItem* del = button(screen, 3000000000u, 2);
    ASSERT_NE(del, nullptr);
    tap(del);
    step();
    EXPECT_NE(prompts().find("confirm(FRIEND|drop friend Zhang Fei|OK|NO)"), std::string::npos) << prompts();
    // The screen keeps the id while the confirmation is open, as the delete is sent only when its
    // first button is pressed.
    EXPECT_EQ(screen->getDelRoleID(), 3000000000u);
    pressFirst();
    step();
    ASSERT_EQ(wire().sentCount(kDelete), 1u);
    auto f = wire().lastSent(kDelete)->fields();
    EXPECT_EQ(f.u8(), kFriends);
    EXPECT_EQ(f.u32(), 3000000000u);
}

TEST_F(FriendScreenTest, EnemyTabDeletesWithTheEnemyTextsAndKind) {
    QZ_LayerFriend* screen = open();
    screen->onEnemyClicked(nullptr, 0);
    // The reply comes after the tab switch, so the open screen has to fill its rows from it.
    list(kListReply, kEnemies, {{9, "Lu Bu", 0}});
    step(2);
    engine::MenuItem* del = button(screen, 9, 2);
    ASSERT_NE(del, nullptr);
    tap(del);
    step();
    EXPECT_NE(prompts().find("confirm(ENEMY|drop enemy Lu Bu|OK|NO)"), std::string::npos) << prompts();
    pressFirst();
    step();
    ASSERT_EQ(wire().sentCount(kDelete), 1u);
    EXPECT_EQ(wire().lastSent(kDelete)->fields().u8(), kEnemies);
}

TEST_F(FriendScreenTest, MailOpensTheEditorForTheRowsName) {
    list(kListReply, kFriends, {{5, "Guan Yu", 0}});
    QZ_LayerFriend* screen = open();
    // The button's tag carries only the role id; the name for the editor has to be looked up from
    // it.
    screen->onMailClicked(button(screen, 5, 1));
    step();
    QZ_MailEdit* editor = nullptr;
    for (engine::Ref* c : *scene()->getChildren())
        if (!editor) editor = dynamic_cast<QZ_MailEdit*>(c);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getReceiver(), "Guan Yu");
}

TEST_F(FriendScreenTest, NewFriendPushRefreshesTheOpenList) {
    list(kListReply, kFriends, {{5, "Guan Yu", 0}});
    QZ_LayerFriend* screen = open();
    wire().reply(kNew).u8(1).u32(8).u8(1).u8(30).u8(10).str("Zhao Yun").u64(5).u32(0).str("").push();
    // The row is added without reopening the screen or asking for the list again.
    step(3);
    EXPECT_EQ(screen->getScrollView()->getContainer()->getChildrenCount(), 2u);
}

TEST_F(FriendScreenTest, AddScreenAsksForRecommendationsAndSearches) {
    QZ_LayerFriendAdd* add = QZ_LayerFriendAdd::create();
    scene()->addChild(add, 1);
    // Checked without a step in between: the request goes out as the screen is created or added.
    EXPECT_EQ(wire().sentCount(kAddList), 1u);
    list(kAddListReply, 0, {{11, "Ma Chao", 0}});
    step(2);
    EXPECT_EQ(add->getScrollView()->getContainer()->getChildrenCount(), 1u);
    add->onSearchClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(kAddList), 2u) << "an empty search asks for the recommendations";
    // The three escaped bytes are dropped when editing ends, while the plain space stays. That
    // space also ends the last hex escape; directly before "Chao" the C would be read as another
    // hex digit.
    add->getAccount()->setText("Ma\xE2\x80\x86 Chao");
    // Called by hand, since setting the text from code is not an edit by the player.
    add->editBoxEditingDidEnd(add->getAccount());
    EXPECT_STREQ(add->getAccount()->getText(), "Ma Chao");
    add->onSearchClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(kExplore), 1u);
    EXPECT_EQ(wire().lastSent(kExplore)->fields().str(), "Ma Chao");
    list(kExploreReply, 0, {{11, "Ma Chao", 0}});
    // On this screen the second shown button of a row is the one that adds the player.
    engine::MenuItem* plus = button(add, 11, 1);
    ASSERT_NE(plus, nullptr);
    tap(plus);
    step();
    ASSERT_EQ(wire().sentCount(kAdd), 1u);
    EXPECT_EQ(wire().lastSent(kAdd)->fields().u32(), 11u);
}

// The reborn tag shows only for a count that has its row; the emperor mark only for a record named
// as the emperor, and never while the emperor's name is empty.
TEST_F(FriendScreenTest, RebornTagNeedsItsRowAndTheEmperorMarkANonEmptyName) {
    writeTable("xml/reborn_info.xml", "<root><info rebornnum=\"1\"/><info rebornnum=\"2\"/><info rebornnum=\"3\"/></root>");
    // The role data is rebuilt so that it uses the reborn table written above. That loses the UID
    // from SetUp, which is set again.
    QZ_RoleData::destroyInstance();
    role()->setUID(7);
    struct Case {
        uint8_t reborn;
        const char* name;
        const char* emperor;
        bool tag;
        bool mark;
    };
    // Count 3 has a row in the table and 4 has none, so only the first shows the tag. In the last
    // case name and emperor are equal but empty, which must not count as a match.
    const Case cases[] = {{3, "Guan Yu", "Guan Yu", true, true}, {4, "Guan Yu", "Cao Cao", false, false},
                          {0, "", "", false, false}};
    for (const Case& c : cases) {
        QZ_MoneyEevntManager::getInstance()->getSignEmperor()->setEmperorName(c.emperor);
        engine::Sprite* tag = engine::Sprite::create();
        engine::Node* mark = engine::Node::create();
        // Hidden at first, so a visible tag can only be the work of fill.
        tag->setVisible(false);
        FriendCell cell;
        cell.m_pSpriteRebornTag = tag;
        cell.m_pIsEmper = mark;
        QZ_DataFriend* f = QZ_DataFriend::create();
        f->setRebornNum(c.reborn);
        f->name = c.name;
        cell.fill(*f, kNow);
        EXPECT_EQ(tag->isVisible(), c.tag) << int(c.reborn);
        EXPECT_EQ(mark->isVisible(), c.mark) << c.emperor;
    }
    // Dropped here so that the last emperor name does not outlive the test.
    QZ_MoneyEevntManager::destroyInstance();
}

}  // namespace
