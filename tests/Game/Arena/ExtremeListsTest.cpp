// The extreme challenge's ranking and replay screens and their rows.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeRankList.h"
#include "Game/Arena/QZ_NodeExtremeRank.h"
#include "Game/Arena/QZ_LayerExtremeView.h"
#include "Game/Arena/QZ_NodeExtremeView.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace arenatest {
namespace {

// Feeds the ranking and replay lists with hand-built replies, 16811 from ranks() and 16814 from
// replays(), and checks the rows and list screens made from them. A reply has to be pushed and
// stepped before a row is filled, because setInfo() is given a pointer into the manager's own
// vector. The list screens take their row count when created, so their tests replace the data
// under an open screen and expect the count to stay.
class ExtremeRankTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        std::string texts = arenaTexts();
        const char* formats[][2] = {{"60000251", "T:%s"}, {"60000252", "S:%d"}, {"60000253", "F:%s"}, {"60000256", "Lv%d"}};
        for (auto& f : formats) {
            std::string from = std::string(f[0]) + "=" + f[0] + "\n";
            texts.replace(texts.find(from), from.size(), std::string(f[0]) + "=" + f[1] + "\n");
        }
        loadTexts(texts);
        writeTable("xml/ExtremeInfo.xml",
                   "<root><rank><needscore>0</needscore><title>Bronze</title></rank>"
                   "<rank><needscore>200</needscore><title>Gold</title></rank></root>");
        QZ_DataExtreme::getInstance()->reloadTables();
    }
    struct Entry {
        uint32_t id;
        std::string family;
        uint16_t score = 250;
    };
    void ranks(const std::vector<Entry>& entries, uint8_t result = 0) {
        testsupport::WireFrame f = wire().reply(16811);
        f.u8(result).u16(static_cast<uint16_t>(entries.size()));
        uint16_t rank = 1;
        for (const Entry& e : entries) {
            f.u16(rank).u32(e.id).u16(999).str("N" + std::to_string(rank)).str(e.family);
            f.u64(5).u8(1).u16(e.score).u8(2).u16(33);
            ++rank;
        }
        // The player's own row follows the counted ones and is left out of the count, so
        // getRankInfos() holds just the entries passed in.
        f.u16(9).u32(kOwnID).u16(1).str("own").str("").u64(5).u8(1).u16(10).u8(1).u16(33);
        f.push();
        step();
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "<none>";
    }
    static engine::Color3B colour(engine::Node* root, const char* name) {
        engine::Node* n = member(root, name);
        // The fallback differs from the highlight colour 255, 200, 0, so a missing node fails the
        // own-row check instead of crashing.
        return n ? n->getColor() : engine::Color3B(1, 2, 3);
    }
};

TEST_F(ExtremeRankTest, ARowShowsItsFormatsAndAnEmptyFamilyOrUnknownServerAsNothing) {
    ranks({{7, "Wei", 250}, {8, "", 100}});
    QZ_NodeExtremeRank* row = QZ_NodeExtremeRank::create();
    ASSERT_NE(row, nullptr);
    scene()->addChild(row);
    row->setInfo(&QZ_DataExtreme::getInstance()->getRankInfos()[0]);
    EXPECT_EQ(text(row, "m_pRank"), "1");
    EXPECT_EQ(text(row, "m_pTitle"), "T:Gold");
    EXPECT_EQ(text(row, "m_pScore"), "S:250");
    EXPECT_EQ(text(row, "m_pFamily"), "F:Wei");
    EXPECT_EQ(text(row, "m_pLevel"), "Lv33");
    EXPECT_EQ(text(row, "m_pServer"), "") << "server 999 is not in the list";
    // The same row is filled again, so the earlier F:Wei has to be cleared; the score of 100 is
    // under 200 and falls back to Bronze.
    row->setInfo(&QZ_DataExtreme::getInstance()->getRankInfos()[1]);
    EXPECT_EQ(text(row, "m_pFamily"), "");
    EXPECT_EQ(text(row, "m_pTitle"), "T:Bronze");
}

TEST_F(ExtremeRankTest, TheOwnRowIsColouredByAnUnsignedRoleIdButItsLevel) {
    // 3000000000 exceeds a signed 32-bit int and is held as -1294967296, so the match with the id
    // on the wire has to be made unsigned.
    role()->setUID(static_cast<int>(3000000000u));
    ranks({{3000000000u, "Wei"}, {7, ""}});
    QZ_NodeExtremeRank* own = QZ_NodeExtremeRank::create();
    QZ_NodeExtremeRank* other = QZ_NodeExtremeRank::create();
    scene()->addChild(own);
    scene()->addChild(other);
    // Taken before setInfo(), since the level label of the own row must keep the colour it was
    // created with.
    engine::Color3B before = colour(own, "m_pLevel");
    own->setInfo(&QZ_DataExtreme::getInstance()->getRankInfos()[0]);
    other->setInfo(&QZ_DataExtreme::getInstance()->getRankInfos()[1]);
    for (const char* name : {"m_pRank", "m_pName", "m_pServer", "m_pTitle", "m_pScore", "m_pFamily"}) {
        EXPECT_TRUE(colour(own, name) == engine::Color3B(255, 200, 0)) << name;
        EXPECT_FALSE(colour(other, name) == engine::Color3B(255, 200, 0)) << name;
    }
    EXPECT_TRUE(colour(own, "m_pLevel") == before);
}

TEST_F(ExtremeRankTest, TheRowCountIsFixedWhenTheScreenOpens) {
    ranks({{7, ""}, {8, ""}, {9, ""}});
    QZ_LayerExtremeRankList* list = QZ_LayerExtremeRankList::create();
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 3u);
    EXPECT_GT(list->getRowSize().height, 0.0f);
    // The list shrinks from three entries to one while the table still counts three, so
    // reloadData() may ask for rows 1 and 2, which have no entry.
    ranks({{7, ""}});
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 3u);
    list->getTable()->reloadData();  // rows past the list's end stay empty
    ranks({}, 1);
    EXPECT_EQ(QZ_DataExtreme::getInstance()->getRankInfos().size(), 1u) << "result 1 keeps the list";
}

}  // namespace
}  // namespace arenatest

namespace arenatest {
namespace {

class ExtremeViewTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        QZ_DataExtreme::getInstance();
    }
    void replays(const std::vector<uint8_t>& winners) {
        testsupport::WireFrame f = wire().reply(16814);
        f.u8(0).u16(static_cast<uint16_t>(winners.size()));
        // Ids count up from 100, so the replay at index 1 has id 101; the last byte of a record
        // names the winner.
        uint64_t id = 100;
        for (uint8_t w : winners) f.u64(id++).str("Att").u16(3).u16(999).str("Def").u16(4).u16(999).u8(w);
        f.push();
        step();
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ExtremeViewTest, TheWinnerNamesTheRowAndShowAsksForItsReplayWithTheShownNames) {
    replays({0, 1, 7});
    const auto& list = QZ_DataExtreme::getInstance()->getReplayInfos();
    // Winner 0 is the attacker and 1 the defender; 7 is neither, so null stands for a name label
    // left as it was created.
    const char* winners[] = {"Att", "Def", nullptr};
    for (size_t i = 0; i < list.size(); ++i) {
        QZ_NodeExtremeView* row = QZ_NodeExtremeView::create();
        ASSERT_NE(row, nullptr);
        scene()->addChild(row);
        std::string before = text(row, "m_pName");
        row->setInfo(&list[i]);
        EXPECT_EQ(text(row, "m_pName"), winners[i] ? winners[i] : before) << i;
        EXPECT_EQ(text(row, "m_pAttackRank"), "(3)");
        EXPECT_EQ(text(row, "m_pDefenceServer"), "") << "server 999 is not in the list";
    }
    QZ_NodeExtremeView* row = QZ_NodeExtremeView::create();
    scene()->addChild(row);
    row->setInfo(&list[1]);
    wire().clearSent();
    ASSERT_TRUE(press(row, "onShowClicked"));
    step();
    ASSERT_NE(wire().lastSent(16816), nullptr);
    EXPECT_EQ(wire().lastSent(16816)->fields().u64(), 101u);
    EXPECT_EQ(QZ_DataExtreme::getInstance()->getReplayAtkName(), "Att");
    EXPECT_EQ(QZ_DataExtreme::getInstance()->getReplayDefName(), "Def");
    EXPECT_EQ(QZ_DataExtreme::getInstance()->getReplayReplayId(), 101u);
}

TEST_F(ExtremeViewTest, TheListKeepsItsRowCount) {
    replays({0, 1});
    QZ_LayerExtremeView* list = QZ_LayerExtremeView::create();
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 2u);
    // An empty reply leaves two counted rows with no data behind them, which reloadData() has to
    // survive.
    replays({});
    list->getTable()->reloadData();
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 2u);
}

}  // namespace
}  // namespace arenatest
