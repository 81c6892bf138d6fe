// The general sale screen: the listed generals, bulk marks by star, the confirmations, the request
// and the reply's rewards, and a scrolled list keeping one row per cell.
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/General/GerData.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "GerViewFixture.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

using Sell = QZ_LayerGerSell;

// Works on a template table of its own with one plain general per star, so a test chooses the star
// through the type id: 3000 plus the star. Tests mark generals through the screen, commit, and
// then compare the uids in the request or push a reply and step to have it handled.
class GerSellTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        std::string rows;
        for (int s = 1; s <= 5; ++s) rows += plainGeneral(3000 + s, s);
        writeTable("xml/general.xml", "<generals>" + rows + "</generals>");
        // The manager is dropped after the new table is written, so the next getInstance() starts
        // from it. This has to happen before any general is added, because the owned generals live
        // in the manager as well.
        QZ_GerManager::destroyInstance();
        // Short words stand in for the real texts, so a whole box can be compared as one string
        // such as "confirm(sell|letters|sell|no)".
        loadTexts("10000160=none\n70000143=sell\n70000189=letters\n70000144=one starred\n70000145=starred\n"
                  "10000003=no\n10000161=selling\n10000162=failed\n10000014=ok\n50000102=busy\n");
    }
    // Takes the level before the rank, while addGer() takes the rank first.
    GerData* ger(uint64_t uid, int star, uint16_t level = 1, uint16_t rank = 0) {
        return addGer(uid, static_cast<uint16_t>(3000 + star), rank, level);
    }
    Sell* open() {
        Sell* s = Sell::create();
        scene()->addChild(s);
        step();
        return s;
    }
    // One character per listed general in list order. The list runs backwards, so the first
    // character belongs to the general added last.
    static std::string marks(const Sell* s) {
        std::string out;
        for (engine::Ref* r : *s->getSellList()) out += static_cast<GerData*>(r)->getReadyForSold() ? 'x' : '-';
        return out;
    }
    // Decodes the last sale request: a 16-bit count followed by that many 64-bit uids. The result
    // is empty when no such request was sent.
    std::vector<uint64_t> sentUids() {
        std::vector<uint64_t> out;
        const auto* req = wire().lastSent(general_ids::kGerSell);
        if (!req) return out;
        auto f = req->fields();
        for (uint16_t n = f.u16(); n > 0; --n) out.push_back(f.u64());
        return out;
    }
};

TEST_F(GerSellTest, ListsTheOwnedOutsideTheLineupBackwardsAndClearsOldMarks) {
    putInTeam(0, ger(1, 3));
    putLieutenant(0, ger(2, 3));
    // The mark lives on the general and outlasts a screen. Opening has to clear it, or the list
    // would show a marked general beside a count of 0.
    ger(3, 3)->setReadyForSold(true);
    ger(4, 4);
    Sell* s = open();
    std::string order;
    for (engine::Ref* r : *s->getSellList()) order += std::to_string(static_cast<GerData*>(r)->getGerID());
    EXPECT_EQ(order, "43");
    EXPECT_EQ(marks(s), "--");
    EXPECT_EQ(textOf(s->getCountLabel()), "0");
}

TEST_F(GerSellTest, ThreeStarButtonMarksThenClearsOnlyLevelOneRankZero) {
    ger(1, 3);
    ger(2, 3, 2);     // level 2: never touched
    ger(3, 3, 1, 1);  // rank 1: never touched
    ger(4, 3);
    ger(5, 4);
    Sell* s = open();  // listed 5 4 3 2 1
    // Of the three-star generals 4, 3, 2 and 1, only 4 and 1 are at level 1 and rank 0, which
    // gives "-x--x" for the order 5 4 3 2 1.
    s->onSelectThreeStarClicked(nullptr);
    EXPECT_EQ(marks(s), "-x--x");
    EXPECT_EQ(s->getSelectedCount(), 2);
    EXPECT_EQ(textOf(s->getCountLabel()), "2");
    s->onSelectThreeStarClicked(nullptr);
    EXPECT_EQ(marks(s), "-----");
    EXPECT_EQ(s->getSelectedCount(), 0);
}

TEST_F(GerSellTest, FourStarButtonMarksTheRestThenClearsTheHandMarkedToo) {
    for (uint64_t uid = 1; uid <= 3; ++uid) ger(uid, 4);
    Sell* s = open();
    // One general marked by hand does not make the four-star flag true, so the next press still
    // marks. It must skip this general in the count: the expected total is 3, not 4.
    s->addToSell(2);
    EXPECT_FALSE(s->checkItemFlag(4));
    s->onSelectFourStarClicked(nullptr);
    EXPECT_EQ(marks(s), "xxx");
    EXPECT_EQ(s->getSelectedCount(), 3);
    EXPECT_TRUE(s->checkItemFlag(4));
    s->onSelectFourStarClicked(nullptr);
    EXPECT_EQ(marks(s), "---");
    EXPECT_EQ(s->getSelectedCount(), 0);
}

TEST_F(GerSellTest, ConfirmationsByLettersAndStarUp) {
    struct Case {
        const char* name;
        int marked;
        bool starred, letters;
        // A null text means that no question is asked and the request goes out at once. The "a
        // letter" case has a starred general too, so it also shows that the letter text wins over
        // the star text.
        const char* said;
    } cases[] = {
        {"nothing", 0, false, false, "toast(none)"},
        {"one starred", 1, true, false, "confirm(sell|one starred|sell|no)"},
        {"two, one starred", 2, true, false, "confirm(sell|starred|sell|no)"},
        {"a letter", 2, true, true, "confirm(sell|letters|sell|no)"},
        {"plain", 2, false, false, nullptr},
    };
    for (const Case& c : cases) {
        // The uids 1 and 2 are used again in every case, so the generals of the case before have
        // to go first.
        QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
        ger(1, 2);
        GerData* second = ger(2, 2);
        if (c.letters) second->setGerLetterLevel(1);
        if (c.starred) {
            // General 1 becomes starred through a request and its reply. The request comes first
            // because the three bytes of the reply have no room for a uid.
            QZ_StarGerManager::getInstance()->cs_gerstar_info(1);
            wire().reply(13802).u8(0).u16(0).push();
            step();
        }
        Sell* s = open();
        for (int i = 1; i <= c.marked; ++i) s->addToSell(i);
        // Marking and the star request come before the commit, so both records are emptied here
        // and the checks below see only what the commit itself does.
        clearPrompts();
        wire().clearSent();
        s->onCommitClicked(nullptr);
        if (c.said) {
            EXPECT_NE(prompts().find(c.said), std::string::npos) << c.name << ": " << prompts();
            EXPECT_EQ(wire().sentCount(general_ids::kGerSell), 0u) << c.name;
        }
        // With nothing marked there is only a toast and no button to press. Otherwise the first
        // button confirms the sale, and exactly one request must follow.
        if (c.marked && c.said) pressFirst();
        EXPECT_EQ(wire().sentCount(general_ids::kGerSell), c.marked ? 1u : 0u) << c.name;
        if (c.marked) {
            EXPECT_EQ(sentUids().size(), static_cast<size_t>(c.marked)) << c.name;
        }
        s->removeFromParent();
        // The star state is kept in this manager. Left alive, it would make the next case's
        // general 1 starred as well.
        QZ_StarGerManager::destroyInstance();
    }
}

TEST_F(GerSellTest, ASaleShowsItsRewardsAndARefusalItsBox) {
    for (uint64_t uid = 1; uid <= 3; ++uid) ger(uid, 2);
    Sell* s = open();
    s->addToSell(1);
    s->addToSell(3);
    s->onCommitClicked(nullptr);
    EXPECT_EQ(sentUids(), (std::vector<uint64_t>{1, 3})) << "owned-list order";
    // A count above what the bytes hold reads what is there.
    wire().reply(general_ids::kGerSellReply).u8(1).u16(40).u8(1).u16(21101).u32(500).push();
    step();
    // Generals 1 and 3 leave the list and only 2 remains; the count has to drop to 0 together with
    // them.
    EXPECT_EQ(s->getSellList()->count(), 1u);
    EXPECT_EQ(s->getSelectedCount(), 0);
    auto* popup = dynamic_cast<QZ_LayerRewardMore*>(s->getSubLayer());
    ASSERT_NE(popup, nullptr);

    s->addToSell(2);
    clearPrompts();
    s->onCommitClicked(nullptr);
    wire().reply(general_ids::kGerSellReply).u8(3).push();
    step();
    EXPECT_NE(prompts().find("confirm(failed|busy|ok)"), std::string::npos) << prompts();
    // A refused sale keeps the general in the list but takes its mark away, so the player has to
    // mark it again before another attempt.
    EXPECT_EQ(marks(s), "-");
    EXPECT_EQ(s->getSelectedCount(), 0);
}

TEST_F(GerSellTest, AScrolledLongListKeepsOneRowPerCell) {
    for (uint64_t uid = 1; uid <= 30; ++uid) ger(uid, 2);
    Sell* s = open();
    TableView* table = s->getTable();
    ASSERT_NE(table, nullptr);
    const float h = table->getCellSize().height;
    const float content = h * static_cast<float>(table->getCellCount());
    for (unsigned i = 0; i < 30; i += 3) {
        // Scrolls three rows at a time, with a step in between, so that cells leave the view and
        // are used again for other rows.
        table->setContentOffset(engine::Point(0, -(content - (static_cast<float>(i) + 1) * h)), false);
        step();
    }
    table->reloadData();
    table->setContentOffset(engine::Point(0, 0), false);
    step();
    for (unsigned i = 0; i < 30; ++i)
        if (TableViewCell* cell = table->cellAtIndex(i)) {
            EXPECT_EQ(cell->getChildrenCount(), 1u) << i;
        }
}

}  // namespace
}  // namespace gerview
