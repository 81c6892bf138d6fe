// The red cliff battle's kill list with its hero rows, the end screen and the phrase chat, on the
// shipped layouts.
#include <gtest/gtest.h>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatMain.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatSend.h"
#include "Game/RedCliff/QZ_NodeHero.h"
#include "Game/RedCliff/QZ_NodeIslandDetail.h"
#include "Game/RedCliff/QZ_NodeKillList.h"
#include "Game/RedCliff/QZ_NodeMiniMap.h"
#include "Game/RedCliff/QZ_NodeRedCliffChat.h"
#include "Game/RedCliff/QZ_NodeRedCliffChatSend.h"
#include "Game/RedCliff/QZ_NodeRedCliffEnd.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/RedCliffSample.h"

namespace {

// The role id the tests treat as the player's own. SetUp stores it in the role data, and the gold
// hero row and the winner check both depend on it.
constexpr uint32_t kOwn = 7001;
// Server time given to the heartbeat in SetUp. Chat lines carry it as their time, and the battle's
// end time is set 3600 past it.
constexpr uint32_t kNow = 1700000000;

// One entry of a rank list. Role and camp come first so that short initialisers such as {5, 2,
// "W"} work; the order on the wire differs, with the camp last, see writeRanks.
struct Rank {
    uint32_t role;
    uint8_t camp;
    std::string name = "N";
    uint16_t kills = 0, dead = 0, taken = 0;
};
using Ranks = std::vector<Rank>;
using Items = std::vector<std::pair<uint16_t, uint16_t>>;  // item type, count

class RedCliffEndChatTest : public testsupport::GameScreenFixture {
protected:
    // The base fixture must be set up first, because the calls after it use the director, the role
    // data and the text loader.
    void SetUp() override {
        GameScreenFixture::SetUp();
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(320, 480,
                                                                                   engine::ResolutionPolicy::ShowAll);
        // Short texts stand in for the end screen's strings, so a score label can be compared
        // whole: 60000207 formatted with 3 gives "won 3".
        loadTexts("60000207=won %d\n60000208=lost %d\n60000202=end\n");
        role()->setUID(static_cast<int>(kOwn));
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        // Dropping the singleton and creating it again keeps guild data of an earlier test out of
        // this one.
        QZ_GuildDataManager::destroyInstance();
        QZ_GuildDataManager::getInstance();
        // Only the types 31 to 34 get a name. The reward test uses type 99 as one without an item
        // row.
        itemRow(31, "a", 1);
        itemRow(32, "b", 1);
        itemRow(33, "c", 1);
        itemRow(34, "d", 1);
    }
    static QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
    // Writes a 16-bit count, then for each entry the role, name, three counters and camp. The kill
    // list and both lists of the battle end share this layout, so a change here alters both
    // messages.
    static void writeRanks(testsupport::WireFrame& f, const Ranks& ranks) {
        f.u16(static_cast<uint16_t>(ranks.size()));
        for (const Rank& r : ranks) f.u32(r.role).str(r.name).u16(r.kills).u16(r.dead).u16(r.taken).u8(r.camp);
    }
    // 16441 as the server pushes it, handed to the manager alone.
    static void battleEnd(uint8_t result, const Ranks& first, const Ranks& second, const Items& items = {}) {
        testsupport::WireFrame f(16441);
        f.u8(result).u32(0).u32(0).u32(0).u32(0).u32(0).u16(static_cast<uint16_t>(items.size()));
        for (const auto& it : items) f.u16(it.first).u8(1).u8(0).u16(it.second);
        f.u16(0);
        writeRanks(f, first);
        writeRanks(f, second);
        testsupport::deliverToCliff(f);
    }
    static void killList(const Ranks& ranks) {
        testsupport::WireFrame f(16432);
        writeRanks(f, ranks);
        testsupport::deliverToCliff(f);
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, name));
        return l ? l->getString() : "<none>";
    }
    // False for a missing member as well as for a hidden one, so a false result alone doesn't
    // prove that the node exists.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = testsupport::findMember(root, name);
        return n && n->isVisible();
    }
    // Puts the node into the running test scene and steps once before handing it back, so callers
    // read it after it has been through a frame.
    template <class T>
    T* add(T* w) {
        scene()->addChild(w);
        step();
        return w;
    }
    // The row node of the table's cell at the index, or none.
    template <class Row>
    static Row* rowAt(TableView* table, unsigned idx) {
        TableViewCell* cell = table ? table->cellAtIndex(idx) : nullptr;
        return cell ? testsupport::findNode<Row>(cell) : nullptr;
    }
    // Only writes the phrase table. The tests call initChatTemplete afterwards to load it, before
    // any chat node is created.
    void chatTable(const std::string& rows) { writeTable("xml/battleship_chat.xml", "<root>" + rows + "</root>"); }
};

// --- hero rows and the kill list

TEST_F(RedCliffEndChatTest, AHeroRowFillsOnlyItsCampsColumnAndTheOwnRowIsGold) {
    // Camp 2 fills column 1 and camp 3 fills column 0; any other camp fills neither. The own role
    // appears with camp 4 too, to show that being the player doesn't make a column visible.
    const struct {
        uint32_t role;
        uint8_t camp;
        int column;  // -1 none
    } cases[] = {{5, 2, 1}, {5, 3, 0}, {kOwn, 2, 1}, {5, 1, -1}, {kOwn, 4, -1}};
    for (const auto& c : cases) {
        // A new row for each case, so neither visibility nor colour carries over from the previous
        // one.
        QZ_NodeHero* row = QZ_NodeHero::create();
        ASSERT_NE(row, nullptr);
        RankInfoTemplete* e = RankInfoTemplete::create();
        e->setRoleId(c.role);
        e->setRoleCamp(c.camp);
        e->setRoleName("Zhao");
        e->setKillNum(4);
        e->setDeadNum(2);
        e->setOccupyNum(1);
        row->setInfo(e);
        for (int col = 0; col < QZ_NodeHero::kColumns; ++col)
            for (int f = 0; f < QZ_NodeHero::kFields; ++f) {
                engine::LabelTTF* l = row->label(col, f);
                ASSERT_NE(l, nullptr);
                // Visibility is checked on the labels of both the used and the unused column; text
                // and colour only on the used one.
                EXPECT_EQ(l->isVisible(), col == c.column) << int(c.camp) << " column " << col;
                if (col != c.column) continue;
                const char* expected[] = {"Zhao", "4", "2", "1"};
                EXPECT_EQ(l->getString(), expected[f]);
                bool gold = l->getColor() == engine::Color3B(255, 200, 0);
                EXPECT_EQ(gold, c.role == kOwn) << "field " << f;
            }
    }
    // The end lists' offsets and row positions are computed from this height, so changing it moves
    // the numbers expected there.
    EXPECT_FLOAT_EQ(QZ_NodeHero::create()->getNodeSize().height, 50.0f);
}

TEST_F(RedCliffEndChatTest, TheKillListKeepsTheServerOrderAndARowPastALaterShorterListIsEmpty) {
    // Camps are mixed and the own role sits in the middle, so sorting by camp or moving the player
    // to the front would break the expected order.
    killList({{5, 2, "W"}, {kOwn, 3, "Me"}, {6, 3, "S"}});
    QZ_NodeKillList* list = add(QZ_NodeKillList::create());
    TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getCellCount(), 3u);
    const char* names[] = {"W", "Me", "S"};
    for (unsigned i = 0; i < 3; ++i) {
        QZ_NodeHero* hero = rowAt<QZ_NodeHero>(table, i);
        ASSERT_NE(hero, nullptr) << i;
        // The first entry is of camp 2 and so is read from column 1; the other two are of camp 3
        // and are read from column 0.
        int col = i == 0 ? 1 : 0;
        EXPECT_EQ(hero->label(col, 0)->getString(), names[i]);
    }
    // The data shrinks from three entries to one while the table still stands. Redrawing index 2
    // now asks for an entry that is gone and must yield a cell without a hero row, while index 0
    // must show the new entry.
    killList({{9, 2, "X"}});
    table->updateCellAtIndex(2);
    EXPECT_EQ(rowAt<QZ_NodeHero>(table, 2), nullptr) << "the list has one entry now";
    table->updateCellAtIndex(0);
    ASSERT_NE(rowAt<QZ_NodeHero>(table, 0), nullptr);
    EXPECT_EQ(rowAt<QZ_NodeHero>(table, 0)->label(1, 0)->getString(), "X");
}

// One battle end push closes the kill list, the mini map and the island panel, each after the
// dispatch, and the battle map shows its end notice.
TEST_F(RedCliffEndChatTest, TheBattleEndClosesTheKillListTheMiniMapAndThePanel) {
    testsupport::CliffMain m;
    m.endTime = kNow + 3600;
    m.ships = {{kOwn, 3, 1, 10002, 0, 0, 0, 3001}, {6, 2, 1, 2001, 0, 0, 0, 2001}};
    testsupport::deliverCliffMain(m);
    cliff()->setBattleId(2);
    QZ_LayerRedChiffMain* map = add(QZ_LayerRedChiffMain::create());
    // The kill list opens on the map from this message alone; no click comes before it.
    wire().reply(16432).u16(1).u32(kOwn).str("Me").u16(1).u16(0).u16(0).u8(3).push();
    step();
    ASSERT_NE(testsupport::findNode<QZ_NodeKillList>(map), nullptr);
    map->onMiniMapClick(nullptr, 0);
    map->onClickMiddleIsland(nullptr, 0);
    wire().reply(16434).u8(1).u16(0).push();
    step();
    // All three nodes are asserted present before the battle end. Without that, the null checks
    // after the push would pass even if nothing had been open.
    ASSERT_NE(testsupport::findNode<QZ_NodeMiniMap>(map), nullptr);
    ASSERT_NE(testsupport::findNode<QZ_NodeIslandDetail>(map), nullptr);
    // The smallest battle end: result 1, five zero values, no items, the zero value after them and
    // two empty rank lists.
    wire().push(16441).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0).u16(0).push();
    // The nodes close after the dispatch and not inside it, so frames have to run before they are
    // looked up.
    step(2);
    EXPECT_EQ(testsupport::findNode<QZ_NodeKillList>(map), nullptr);
    EXPECT_EQ(testsupport::findNode<QZ_NodeMiniMap>(map), nullptr);
    EXPECT_EQ(testsupport::findNode<QZ_NodeIslandDetail>(map), nullptr);
    EXPECT_TRUE(m_log.contains("16441"));
}

// --- the end screen

TEST_F(RedCliffEndChatTest, TheEndScreenShowsTheDrawBeforeTheWinnerCheckAndEndsItsEffect) {
    // In the draw case the own role is in the first list, so checkIsWinner is true and the score
    // still reads "won 1". Draw node and draw timeline must therefore be chosen from result 3
    // before the winner check is asked. Results 1 and 2 give a score of 3, worded by the side the
    // player is on.
    const struct {
        uint8_t result;
        bool inFirst;
        bool draw;
        const char* score;
        const char* timeline;
        const char* effect;
    } cases[] = {{3, true, true, "won 1", QZ_NodeRedCliffEnd::kTimelineDraw, "m_pNodeEffectDraw"},
                 {1, true, false, "won 3", QZ_NodeRedCliffEnd::kTimelineWin, "m_pNodeEffectWin"},
                 {2, false, false, "lost 3", QZ_NodeRedCliffEnd::kTimelineLose, "m_pNodeEffectLose"}};
    for (const auto& c : cases) {
        Rank me{kOwn, 3, "Me"}, other{5, 2, "W"};
        // The lists swap with the case: the player goes into the first list for the draw and the
        // win, and into the second for the loss.
        battleEnd(c.result, {c.inFirst ? me : other}, {c.inFirst ? other : me});
        QZ_NodeRedCliffEnd* end = add(QZ_NodeRedCliffEnd::create());
        EXPECT_EQ(end->checkIsWinner(), c.inFirst);
        EXPECT_EQ(shown(end, "m_pNodeDraw"), c.draw) << int(c.result);
        EXPECT_EQ(shown(end, "m_pNodeNormal"), !c.draw);
        EXPECT_EQ(text(end, "m_pLabelScore"), c.score);
        ASSERT_NE(end->getAnimation(), nullptr);
        EXPECT_EQ(end->getAnimation()->getRunningSequenceName(), c.timeline);
        for (const char* effect : {"m_pNodeEffectWin", "m_pNodeEffectLose", "m_pNodeEffectDraw"})
            EXPECT_EQ(shown(end, effect), std::string(effect) == c.effect) << effect;
        // Long enough for the timeline to finish. The completed sequence name checked below shows
        // that the effect was hidden with the timeline at its end and not while it was still
        // running.
        frames().runFor(1.2);
        for (const char* effect : {"m_pNodeEffectWin", "m_pNodeEffectLose", "m_pNodeEffectDraw"})
            EXPECT_FALSE(shown(end, effect)) << "hidden at the timeline's end: " << effect;
        EXPECT_EQ(end->getAnimation()->getLastCompletedSequenceName(), c.timeline);
        // Removed before the next case, so only one end screen is in the scene at a time.
        end->removeFromParentAndCleanup(true);
        step();
    }
}

// The shipped holders are 300 high and the hero rows 50: the first row at the top.
TEST_F(RedCliffEndChatTest, TheEndListsStartAtTheTopAndASecondRedrawReplacesThem) {
    // One list shorter than the view and one longer, to cover both signs of the offset.
    Ranks three = {{1, 3}, {2, 3}, {3, 3}}, ten;
    for (uint32_t i = 0; i < 10; ++i) ten.push_back({10 + i, 2});
    battleEnd(1, three, ten);
    QZ_NodeRedCliffEnd* end = add(QZ_NodeRedCliffEnd::create());
    engine::ScrollView* winners = end->getWinnerView();
    engine::ScrollView* losers = end->getLoserView();
    ASSERT_NE(winners, nullptr);
    ASSERT_NE(losers, nullptr);
    ASSERT_FLOAT_EQ(winners->getViewSize().height, 300.0f);
    // Three rows of 50 make 150. The offset is view height less content height: 300 - 150 = 150
    // for the winners and 300 - 500 = -200 for the ten losers. Both put the first row at the top
    // edge.
    EXPECT_FLOAT_EQ(winners->getContentSize().height, 150.0f);
    EXPECT_EQ(winners->getContentOffset(), engine::Point(0, 150));
    EXPECT_EQ(losers->getContentOffset(), engine::Point(0, -200));
    // Row centres counted from the bottom of the 150 high content: the first is at 150 - 25 = 125,
    // each next one 50 lower.
    const float ys[] = {125, 75, 25};
    unsigned i = 0;
    for (engine::Ref* o : *winners->getContainer()->getChildren()) {
        auto* hero = dynamic_cast<QZ_NodeHero*>(o);
        ASSERT_NE(hero, nullptr);
        // Guards the read of ys below, should the container hold more than three children.
        ASSERT_LT(i, 3u);
        EXPECT_EQ(hero->getPosition(), engine::Point(winners->getViewSize().width / 2, ys[i])) << i;
        ++i;
    }
    EXPECT_EQ(i, 3u);
    // This builds the lists again, so the winners and losers pointers taken above must not be used
    // from here on; the view is fetched anew.
    end->onResetWnd();
    engine::Node* holder = testsupport::findMember(end, "m_pNodeWinner");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "the new view replaced the old one";
    EXPECT_NE(end->getWinnerView(), nullptr);
}

TEST_F(RedCliffEndChatTest, TheRewardTextNamesOneToThreeEntries) {
    // Entries are written as name*count and joined by a space. Four entries give an empty text,
    // not the first three, and so does an empty list. Type 99 has no item row, so its name is
    // empty and "*5" remains.
    const struct {
        Items items;
        const char* text;
    } cases[] = {{{{31, 1}}, "a*1"},
                 {{{31, 1}, {32, 2}, {33, 3}}, "a*1 b*2 c*3"},
                 {{{31, 1}, {32, 2}, {33, 3}, {34, 4}}, ""},
                 {{}, ""},
                 {{{99, 5}}, "*5"}};
    for (const auto& c : cases) {
        battleEnd(1, {}, {}, c.items);
        QZ_NodeRedCliffEnd* end = add(QZ_NodeRedCliffEnd::create());
        EXPECT_EQ(text(end, "m_pLabelReward"), c.text);
        // The item count is the first index past the end, which must give null; with no items that
        // is index 0.
        EXPECT_EQ(end->getRewardInfoByPos(static_cast<unsigned>(c.items.size())), nullptr);
        end->removeFromParentAndCleanup(true);
    }
    // The log isn't cleared between the cases, so this only asks that at least one of them wrote
    // the message.
    EXPECT_TRUE(m_log.contains("search error"));
}

TEST_F(RedCliffEndChatTest, LeavingAsksTheFightInfoAndRoutesByTheModeStatus) {
    // Status 3 leads to layer 1 with the command bar shown; status 1 leads to layer 3 with it
    // hidden.
    const struct {
        uint8_t status;
        const char* route;
        bool commandHidden;
    } cases[] = {{3, "QZ_SceneMain::enterLayer 1 0 0", false}, {1, "QZ_SceneMain::enterLayer 3 44 0", true}};
    for (const auto& c : cases) {
        // Each case starts from a new main scene, so the command state and the layer of the
        // previous case can't satisfy the checks.
        engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
        step();
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        ASSERT_NE(main, nullptr);
        battleEnd(1, {}, {});
        QZ_NodeRedCliffEnd* end = QZ_NodeRedCliffEnd::create();
        engine::Director::getInstance()->getRunningScene()->addChild(end);
        step();
        // Forgets whatever was sent while the screens opened, so the count below covers the close
        // click alone.
        wire().clearSent();
        end->onCloseClick(nullptr);
        EXPECT_EQ(wire().sentCount(16410), 1u);
        // Cleared after the click and before the answer, so the route found below must come from
        // the 16411 reply and not from the click itself.
        m_log.clear();
        wire().reply(16411).u8(c.status).u64(0).u16(0).u16(0).u16(0).push();
        step();
        EXPECT_TRUE(m_log.contains(c.route)) << int(c.status);
        EXPECT_EQ(main->isCommandHidden(), c.commandHidden);
    }
}

// --- the chat list and the phrase picker

// The shipped list is 320 high and its rows 40.
TEST_F(RedCliffEndChatTest, AShortChatListStartsAtTheTopAndALongOneShowsItsLastRows) {
    chatTable("<chat id=\"1\" value=\"Go\"/>");
    cliff()->initChatTemplete();
    testsupport::CliffMain m;
    // The chat row takes its name from the ship list, so the own role needs a ship named "Me"
    // here.
    m.ships = {{kOwn, 3, 1, 3001, 0, 0, 0, 3001, 1, 0, 0, "Me"}};
    testsupport::deliverCliffMain(m);
    // Fills a chat list message with n equal lines of time, role and phrase id. The frame is taken
    // over and returned by value, so the same helper serves a bare frame given to the manager and
    // a reply that is pushed through the wire.
    auto chats = [](testsupport::WireFrame&& f, unsigned n, uint32_t role) {
        f.u8(1).u8(0).u16(static_cast<uint16_t>(n));
        for (unsigned i = 0; i < n; ++i) f.u64(kNow).u32(role).u32(1);
        return std::move(f);
    };
    testsupport::deliverToCliff(chats(testsupport::WireFrame(16473), 3, kOwn));
    QZ_LayerRedCliffChatMain* list = add(QZ_LayerRedCliffChatMain::create());
    TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_FLOAT_EQ(table->getViewSize().height, 320.0f);
    ASSERT_FLOAT_EQ(table->getCellSize().height, 40.0f);
    // Three rows fill 120 of the 320, so the content is raised by 200 to start at the top.
    EXPECT_EQ(table->getContentOffset(), engine::Point(0, 200));
    QZ_NodeRedCliffChat* row = rowAt<QZ_NodeRedCliffChat>(table, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "m_labName"), "Me:");
    EXPECT_EQ(text(row, "m_labChat"), "Go");
    // 16473 again, twenty lines of a role without a ship: redrawn at the next frame.
    chats(wire().reply(16473), 20, 99).push();
    step(2);
    EXPECT_EQ(table->getCellCount(), 20u);
    // Twenty rows are 800 high and overflow the view. At offset 0 the bottom of the content is in
    // view, so the newest lines show.
    EXPECT_EQ(table->getContentOffset(), engine::Point(0, 0));
    row = rowAt<QZ_NodeRedCliffChat>(table, 19);
    ASSERT_NE(row, nullptr);
    // Role 99 has no ship and hence no name; the row still exists and only the colon is left.
    EXPECT_EQ(text(row, "m_labName"), ":");
    // 16471 appends the own line.
    wire().reply(16471).u8(1).u16(1).u64(kNow).u32(kOwn).u32(1).push();
    step(2);
    // 21 and not 1: this message adds to the list, whereas 16473 replaced the three lines with
    // twenty.
    EXPECT_EQ(table->getCellCount(), 21u);
    EXPECT_TRUE(m_log.contains("16471"));
}

TEST_F(RedCliffEndChatTest, ThePickerRowsTakePhraseIdsOneToNAndATapSendsAndClosesLater) {
    // The ids have a gap on purpose: three phrases make three rows, and the rows ask for ids 1, 2
    // and 3. Id 3 has no phrase and gives an empty text, while the phrase of id 5 appears in no
    // row.
    chatTable("<chat id=\"1\" value=\"P1\"/><chat id=\"2\" value=\"P2\"/><chat id=\"5\" value=\"P5\"/>");
    cliff()->initChatTemplete();
    QZ_LayerRedCliffChatMain* list = add(QZ_LayerRedCliffChatMain::create());
    list->onSendClick(nullptr);
    step();
    auto* picker = testsupport::findNode<QZ_LayerRedCliffChatSend>(list);
    ASSERT_NE(picker, nullptr);
    TableView* table = picker->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getCellCount(), 3u);
    const char* phrases[] = {"P1", "P2", ""};
    for (unsigned i = 0; i < 3; ++i) {
        auto* row = rowAt<QZ_NodeRedCliffChatSend>(table, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getChatId(), i + 1);
        EXPECT_EQ(text(row, "m_labChat"), phrases[i]);
    }
    wire().clearSent();
    // Row index 1 carries phrase id 2, which is the value the 16470 request must hold.
    tap(testsupport::findSelector(rowAt<QZ_NodeRedCliffChatSend>(table, 1), "onContentClick"));
    ASSERT_EQ(wire().sentCount(16470), 1u);
    EXPECT_EQ(wire().lastSent(16470)->fields().u32(), 2u);
    // Nineteen steps of 0.01 reach 0.19 s, just short of the 0.2 s delay; the next two reach 0.21
    // s and pass it.
    frames().step(19, 0.01);
    EXPECT_NE(testsupport::findNode<QZ_LayerRedCliffChatSend>(list), nullptr) << "open at 0.19 s";
    frames().step(2, 0.01);
    EXPECT_EQ(testsupport::findNode<QZ_LayerRedCliffChatSend>(list), nullptr) << "closed at 0.2 s";
    // Only the picker goes away; the chat list that opened it stays.
    EXPECT_NE(testsupport::findNode<QZ_LayerRedCliffChatMain>(scene()), nullptr);
    // Its close button waits the same.
    list->onSendClick(nullptr);
    step();
    // Looked up again, because the picker found earlier has been removed and its pointer is no
    // longer valid.
    picker = testsupport::findNode<QZ_LayerRedCliffChatSend>(list);
    ASSERT_NE(picker, nullptr);
    picker->onCloseClick(nullptr);
    frames().runFor(0.1);
    EXPECT_NE(testsupport::findNode<QZ_LayerRedCliffChatSend>(list), nullptr);
    // Together with the 0.1 s before, this makes 0.25 s, past the same delay.
    frames().runFor(0.15);
    EXPECT_EQ(testsupport::findNode<QZ_LayerRedCliffChatSend>(list), nullptr);
}

}  // namespace
