// The chat button, window and rows on their shipped layouts: what opens the chat, where the
// button snaps, the send countdown, the own line and the tab switched while a send is on its way,
// and the row's line text.
#include <string>

#include "Common/SocketClient.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Social/QZ_LayerChatBoard.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/QZ_LayerChatMain.h"
#include "Game/Social/QZ_NodeChatInformation.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "support/GameScreenFixture.h"

namespace {

using namespace ChatIds;

// Drives the chat button, the chat window and the row text through touches, direct handler calls
// and scripted wire frames, then checks the scene, the sent messages and the chat manager's
// arrays. The chat and title managers are singletons that outlive a scene, so TearDown destroys
// them before the base fixture closes. A test that writes a table also drops the manager, so that
// a fresh one is built with the table in place.
class ChatScreenTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(320, 480,
                                                                                 engine::ResolutionPolicy::ShowAll);
        loadTexts("10000668=SEND\n10000669=NO OFFICE\n10000663=EMPTY\n10000664=NO GUILD\n");
        // Name and UID 7 make up the own role: frames carrying "me" and 7 are the player's own
        // lines, other ids are someone else's.
        role()->setName("me");
        role()->setUID(7);
        role()->setLevel(50);
        chat()->setAskWorldRecentList(true);
        chat()->setAskGuildRecentList(true);
    }
    void TearDown() override {
        QZ_ChatDataManager::destroyInstance();
        QZ_TitleManager::purgeData();
        GameScreenFixture::TearDown();
    }
    static QZ_ChatDataManager* chat() { return QZ_ChatDataManager::getInstance(); }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    QZ_LayerChatMain* button() {
        QZ_LayerChatMain* b = QZ_LayerChatMain::create();
        scene()->addChild(b, 2, 110);
        step();
        return b;
    }
    // The chat counts as open by tag alone, so any child of the scene with tag 111 will do, even a
    // plain node.
    bool chatOpen() { return scene()->getChildByTag(kChatTag) != nullptr; }
    QZ_LayerChatList* window(int channel) {
        QZ_LayerChatList* w = QZ_LayerChatList::create(channel);
        scene()->addChild(w, kChatZOrder, kChatTag);
        step();
        return w;
    }
    void reply(uint8_t result, uint8_t channel) {
        wire().reply(kTalkReply).u8(result).u8(channel).push();
        step(3);
    }
    // Calls the commit handler directly, without a touch on the send button, so a disabled button
    // would not stop it.
    void send(QZ_LayerChatList* w, const char* text) {
        w->getEditBox()->setText(text);
        w->onCommitClicked(nullptr, 0);
    }
    static constexpr int kChatTag = 111;
    static constexpr int kChatZOrder = 15;
};

// Travel is summed from the press, not judged move by move: four 1-point moves add up to 4 and
// refuse the tap, just as a single 4-point move does, while 2 points in all still open the chat.
TEST_F(ChatScreenTest, ButtonOpensOnATapButNotOnADragOfAnyPace) {
    struct Case {
        const char* what;
        std::vector<float> steps;
        bool opens;
    };
    const Case cases[] = {{"one 2-point move", {2}, true}, {"one 4-point move", {4}, false},
                          {"four 1-point moves", {1, 1, 1, 1}, false}};
    for (const Case& c : cases) {
        QZ_LayerChatMain* b = button();
        engine::Point at(310, 470);
        touches()->injectTouchBegan(1, at);
        for (float dx : c.steps) {
            at.x -= dx;
            touches()->injectTouchMoved(1, at);
        }
        touches()->injectTouchEnded(1, at);
        step();
        EXPECT_EQ(chatOpen(), c.opens) << c.what;
        // Takes away the button and a window that the case opened; a window left behind would keep
        // its tag and make the next case read as open.
        scene()->removeAllChildren();
        step();
        (void)b;
    }
}

TEST_F(ChatScreenTest, ButtonRefusesUnderTheChatABiggerSiblingAndOnTheSpriteEdge) {
    QZ_LayerChatMain* b = button();
    engine::Node* sibling = engine::Node::create();
    // Z-order 4 lies above the button's 2, and that alone refuses the tap, although the node is
    // empty.
    scene()->addChild(sibling, 4);
    touches()->injectTap(1, engine::Point(310, 470));
    step();
    EXPECT_FALSE(chatOpen());
    scene()->removeChild(sibling, true);
    touches()->injectTap(1, engine::Point(300, 470));  // x = 0 in the 20 x 20 sample sprite
    step();
    EXPECT_FALSE(chatOpen());
    engine::Node* open = engine::Node::create();
    // Z-order 0 keeps this node below the button, so the refusal that follows comes from its tag
    // and not from the sibling rule tested above.
    scene()->addChild(open, 0, kChatTag);
    touches()->injectTap(1, engine::Point(310, 470));
    step();
    // The two children are the button and the tagged node; a window opened by the tap would be the
    // third.
    EXPECT_EQ(scene()->getChildrenCount(), 2u) << "no second chat window";
    scene()->removeChild(open, true);
    // The same point opens the chat once nothing stands in the way, which shows that the refusals
    // came from the siblings and not from a missed touch.
    touches()->injectTap(1, engine::Point(310, 470));
    step();
    EXPECT_TRUE(chatOpen());
    (void)b;
}

TEST_F(ChatScreenTest, ReleaseSnapsToTheNearestEdge) {
    struct Case {
        engine::Point at, to;
    };
    // The button is 40 wide, so its centre stays 20 from an edge. (10, 300) is nearest the left
    // and moves to x = 20; (200, 470) is 10 from the top and moves to y = 460. (310, 5) is nearest
    // the bottom, so y becomes 20, and x is also held to 320 - 20 = 300.
    const Case cases[] = {{{10, 300}, {20, 300}}, {{200, 470}, {200, 460}}, {{310, 5}, {300, 20}}};
    for (const Case& c : cases) {
        engine::Point to = QZ_LayerChatMain::snapTarget(c.at, engine::Size(40, 40), engine::Size(320, 480));
        EXPECT_EQ(to.x, c.to.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(to.y, c.to.y) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ChatScreenTest, PushBlinksTheButtonOnlyWhileNoChatIsOpen) {
    QZ_LayerChatMain* b = button();
    // The sender's id is 2, not the own 7, so this is a line from another player.
    wire().push(kTalkPush).u8(1).str("other").str("hi").u8(0).u64(5).u32(2).u8(0).push();
    step(3);
    EXPECT_TRUE(b->hasNewMessage());
    touches()->injectTap(1, engine::Point(310, 470));
    step();
    EXPECT_FALSE(b->hasNewMessage());
}

TEST_F(ChatScreenTest, CountdownShowsSecondsThenTheSendTextAlsoAfterAFailedSend) {
    writeTable(kIntervalFile, "<root><talk><limit>5</limit></talk></root>");
    // SetUp has already created the manager, before this table was written, so it is rebuilt to
    // pick up the limit of 5. The new one has lost the flag set in SetUp, hence the next line.
    QZ_ChatDataManager::destroyInstance();
    chat()->setAskWorldRecentList(true);
    QZ_LayerChatList* w = window(kWorld);
    // Result 1 and the failing result 2 must start the same countdown. The second round relies on
    // the first having run out, since it expects a newly disabled button at 4 again.
    for (uint8_t result : {uint8_t(1), uint8_t(2)}) {
        reply(result, kWorld);
        engine::ControlButton* send = w->getSendButton();
        ASSERT_NE(send, nullptr);
        EXPECT_FALSE(send->isEnabled());
        EXPECT_EQ(send->getTitleForState(engine::ControlState::Disabled), "4秒") << int(result);
        // 360 steps, six seconds at 60 a second, outlast the limit of 5.
        step(6 * 60);
        EXPECT_TRUE(send->isEnabled());
        EXPECT_EQ(send->getTitleForState(engine::ControlState::Normal), "SEND");
    }
}

TEST_F(ChatScreenTest, OwnWorldLineIsListedAtOnceAndItsEchoDropped) {
    QZ_LayerChatList* w = window(kWorld);
    send(w, "hello");
    ASSERT_EQ(wire().sentCount(kTalk), 1u);
    // The reply holds only result and channel, so the line listed now comes from what the window
    // sent, not from the wire.
    reply(1, kWorld);
    ASSERT_EQ(chat()->getTalkArray()->count(), 1u);
    EXPECT_EQ(w->getShownList()->count(), 1u);
    EXPECT_STREQ(w->getEditBox()->getText(), "");
    // The echo has the own name, UID and text; listing it too would show the line twice.
    wire().push(kTalkPush).u8(1).str("me").str("hello").u8(0).u64(5).u32(7).u8(0).push();
    step(3);
    EXPECT_EQ(chat()->getTalkArray()->count(), 1u);
}

TEST_F(ChatScreenTest, OwnGuildLineWaitsForThePushAndATabSwitchDoesNotMisfile) {
    // Without a guild the send would be refused before anything reached the wire.
    role()->setClan(9);
    QZ_LayerChatList* w = window(kGuild);
    send(w, "guild hi");
    reply(1, kGuild);
    // Unlike a world line, a guild line is not listed on the reply; the push below is what adds
    // it, so it appears once.
    EXPECT_EQ(chat()->getGuildArray()->count(), 0u);
    wire().push(kTalkPush).u8(3).str("me").str("guild hi").u8(0).u64(5).u32(7).u8(1).push();
    step(3);
    EXPECT_EQ(w->getShownList()->count(), 1u);
    w->removeFromParentAndCleanup(true);
    step();

    QZ_LayerChatList* world = window(kWorld);
    send(world, "world hi");
    // The tab changes between the send and its reply. The line must be filed under the channel it
    // was sent on, so the world array grows to 1 and the guild array keeps the 1 from before.
    world->onGuildClicked(nullptr);
    reply(1, kWorld);
    EXPECT_EQ(chat()->getTalkArray()->count(), 1u);
    EXPECT_EQ(chat()->getGuildArray()->count(), 1u);
    EXPECT_EQ(world->getShownList()->count(), 1u) << "the guild line only";
}

TEST_F(ChatScreenTest, EmptyTextAndGuildlessSendsAreRefused) {
    QZ_LayerChatList* w = window(kGuild);
    send(w, "");
    send(w, "x");
    EXPECT_EQ(wire().sentCount(kTalk), 0u);
    std::string shown = prompts();
    EXPECT_NE(shown.find("EMPTY"), std::string::npos) << shown;
    // Only the "x" can cause this prompt for certain, and only the empty text the one above, so
    // having no guild does not hide the message about empty text.
    EXPECT_NE(shown.find("NO GUILD"), std::string::npos) << shown;
}

TEST_F(ChatScreenTest, RowLineCutsTheTitleEscapesNamesAndKeepsABadTemplateRaw) {
    writeTable("xml/title.xml", "<root><title titleId=\"1\" titleName=\"将军[1]\"/></root>");
    writeTable(kTemplateFile,
               "<root><chat><cid>0</cid><des>{b}%s|%s|%s|%02d:%02d:%02d</des></chat>"
               "<chat><cid>1</cid><des>%s%s</des></chat></root>");
    // Both managers are dropped so that the title and template tables written above are the ones
    // used.
    QZ_TitleManager::purgeData();
    QZ_ChatDataManager::destroyInstance();
    QZ_ChatData* m = QZ_ChatData::create();
    m->setChannel(kWorld);
    m->setTitle(1);
    m->setName("<prop fff-12>x");
    m->setText("t");
    m->setRoleID(2);
    EXPECT_EQ(QZ_NodeChatInformation::prefixOf(m), "将军");
    std::string line = QZ_NodeChatInformation::lineText(m);
    // rfind with position 0 can match only at the start, so this checks the prefix: {b} has become
    // <b> and the title is cut at its bracket.
    EXPECT_EQ(line.rfind("<b>将军|", 0), 0u) << line;
    EXPECT_EQ(line.find("<prop fff"), std::string::npos) << line;
    // With the own UID the row takes the template of cid 1. It has two places where that of cid 0
    // has six, so it is returned unformatted.
    m->setRoleID(7);
    EXPECT_EQ(QZ_NodeChatInformation::lineText(m), "%s%s");
    m->setChannel(kGuild);
    EXPECT_EQ(QZ_NodeChatInformation::prefixOf(m), "NO OFFICE");
}

// The first node of the class below the node, depth first.
template <class T>
T* findBelow(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (engine::Ref* c : *node->getChildren())
        if (T* t = findBelow<T>(static_cast<engine::Node*>(c))) return t;
    return nullptr;
}

// Without a main scene the board's mail button builds one: the friend list is asked for, the mail
// editor for the name stands over the main layer and the chat window is gone.
TEST_F(ChatScreenTest, BoardMailOpensTheEditorForTheNameOverARebuiltMainScene) {
    QZ_LayerChatList* w = window(kWorld);
    QZ_LayerChatBoard* board = QZ_LayerChatBoard::create("Cao Cao", 2);
    w->pushLayer(board, false);
    step();
    board->onMailClick(nullptr, 0);
    step(3);
    // The running scene is read after the steps, because the click replaces the one the window was
    // added to.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(QZ_SceneMain::getRunning(), nullptr);
    EXPECT_EQ(findBelow<QZ_LayerChatList>(running), nullptr);
    QZ_MailEdit* editor = findBelow<QZ_MailEdit>(running);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getReceiver(), "Cao Cao");
    EXPECT_EQ(wire().sentCount(11701), 1u);
}

}  // namespace
