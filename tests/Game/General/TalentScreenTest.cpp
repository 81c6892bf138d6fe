// The talent screen: the tab strip's geometry, the pages and their holders, the panel texts, the
// open / level-up / reset buttons and the replies at the screen.
#include "GerViewFixture.h"

#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_NodeTalentIcon.h"
#include "Game/General/QZ_NodeTalentTreeItem.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

namespace gerview {
namespace {

// Drives the screen with real layouts, a small set of talent tables and replies from the fake
// server. trees() loads tables, listTrees() sets what is opened, and open() shows the screen; call
// them in that order, because trees() drops the server state.
class TalentScreenTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // Short texts with the placeholders visible let the tests check which numbers reach a
        // prompt. Keys mapped to themselves are checked just by key.
        loadTexts("70000292=need %d have %d\n70000285=%s %d/%d\n70000281=stones %d\n70000294=open %s for %s\n"
                  "70000291=reset %d: %s\n70000284=70000284\n70000286=70000286\n70000278=70000278\n"
                  "70000289=70000289\n30000028=30000028\n70000282=price\n70000283=locked\n70000296=raise\n"
                  "70000298=T\n70000299=R\n10000014=OK\n10000003=No\n70000280=closed\n70000287=short\n");
        // Both price items need a template, since the screen prints their names.
        for (uint16_t id : {500, 21101}) {
            auto* t = new ItemTemplete();
            t->setItemID(id);
            t->name = id == 500 ? "Stone" : "Gold";
            t->setItemType(19);
            ItemManager::getInstance()->addItemTemplete(t);
            t->release();
        }
        trees(2);
    }
    void TearDown() override {
        // The singleton outlives the test unless destroyed, and its tables and tree list would
        // leak into the next one.
        QZ_TalentData::destroyInstance();
        GerViewTest::TearDown();
    }
    // Trees 1 ... n; tree 1 and 2 on the shipped pages, the others on missing files. Tree 2 needs
    // a total level of 10 and 100 gold. Talents: 11 (tree 1, two levels of 2 stones), 12 (tree 1,
    // after talent 99, which no table has), 21 (tree 2).
    void trees(int n) {
        std::string pages = "<r>";
        for (int t = 1; t <= n; ++t)
            pages += "<page type=\"" + std::to_string(t) + "\" costid=\"21101\" costnumber=\"100\" needTalentStone=\"" +
                     (t == 2 ? "10" : "0") + "\" name=\"Tree" + std::to_string(t) + "\" ccbi=\"ccbfiles/obj_talent_page" +
                     std::to_string(t) + ".ccbi\"/>";
        writeTable("xml/talent_page_data.xml", pages + "</r>");
        writeTable("xml/talent_data.xml",
                   "<r><talent id=\"11\" type=\"1\" name=\"Blade\" icon=\"talent_11.png\">"
                   "<level level=\"1\"><info description=\"+1\" upgradeneed1=\"500\" upgradenumber1=\"2\"/></level>"
                   "<level level=\"2\"><info description=\"+2\" upgradeneed1=\"500\" upgradenumber1=\"2\"/></level></talent>"
                   "<talent id=\"12\" type=\"1\" activeNeedId=\"99\" activeNeedLevel=\"1\" name=\"Shield\" icon=\"talent_12.png\">"
                   "<level level=\"1\"><info description=\"+5\" upgradeneed1=\"500\" upgradenumber1=\"1\"/></level></talent>"
                   "<talent id=\"21\" type=\"2\" name=\"Plan\" icon=\"talent_21.png\"><level level=\"1\">"
                   "<info description=\"+3\" upgradeneed1=\"500\" upgradenumber1=\"1\"/></level></talent></r>");
        // The tables are read when the instance is created, so it is rebuilt to pick up the new
        // files. Opened trees are lost with the old one.
        QZ_TalentData::destroyInstance();
        QZ_TalentData::getInstance();
    }
    // The item id also serves as uid, so use each id once per test to keep uids distinct.
    void give(uint16_t id, uint16_t number) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(id);
        item->setItemID(id);
        item->setItemNumber(number);
        ItemManager::getInstance()->itemDataArray->addObject(item);
        // The item went straight into the main array, so the lists derived from it must be
        // rebuilt.
        ItemManager::getInstance()->updateSubArray();
    }
    // Tree 1 opened with talent 11 at that level; a reset would return 3 stones.
    void listTrees(uint32_t level) {
        // One opened tree, its talent, a reset price of 40, and one view with item 500 in the
        // upper half and 3 in the lower.
        wire().reply(17402).u8(0).u16(1).u32(1).u16(1).u32(11).u32(level).u32(40).u16(1).u8(6).u32((500u << 16) | 3).push();
        step();
    }
    QZ_LayerTalentMain* open() {
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_LayerTalentMain* s = QZ_LayerTalentMain::create();
        if (s) host->pushLayer(s, true);
        step(2);
        // Drops the prompts from opening, so that tests see just what their own action raised.
        clearPrompts();
        return s;
    }
    std::string label(QZ_LayerTalentMain* s, const char* member) { return textOf(s->getLabel(member)); }
};

// The shipped strip: W 300, tabs 70 wide, so the gap is 4; four tabs fill it, five scroll.
TEST_F(TalentScreenTest, FourTabsFillTheStripAndMoreScroll) {
    // With four tabs the gap is (300 - 4 * 70) / 5 = 4. Five tabs need 5 * 74 + 4 = 374, so the
    // strip may move by 300 - 374 = -74.
    struct Case { int trees; float width, offset; } cases[] = {{4, 300, 0}, {5, 374, -74}};
    for (const Case& c : cases) {
        trees(c.trees);
        QZ_LayerTalentMain* s = open();
        // Tab centres: 4 + 35 = 39, then 74 further for each tab.
        const float xs[] = {39, 113, 187, 261, 335};
        for (int t = 1; t <= c.trees; ++t) {
            ASSERT_NE(s->getTab(t), nullptr) << t;
            EXPECT_FLOAT_EQ(s->getTab(t)->getPositionX(), xs[t - 1]) << t;
            EXPECT_FLOAT_EQ(s->getTab(t)->getPositionY(), 22) << t;
        }
        EXPECT_FLOAT_EQ(s->getTabStrip()->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(s->getTabStrip()->getContentOffset().x, c.offset);
        // A missing page is logged, yet the tab for that tree is still made.
        EXPECT_TRUE(m_log.contains("the page of tree 4 (\"ccbfiles/obj_talent_page4.ccbi\") is missing"));
        // Takes the first screen away before trees() replaces the talent data for the second case.
        scene()->removeAllChildren();
        step();
    }
}

TEST_F(TalentScreenTest, PagesHoldTheirTalentsAndOnlyTheCurrentTreeShows) {
    listTrees(1);
    QZ_LayerTalentMain* s = open();
    EXPECT_EQ(wire().sentCount(17401), 1u);
    EXPECT_EQ(s->getCurTreeTypeId(), 1);
    // The first talent of the opened tree is selected without a click.
    EXPECT_EQ(s->getCurTalentId(), 11);
    EXPECT_TRUE(shown(s->getPage(1)));
    EXPECT_FALSE(shown(s->getPage(2)));
    auto* icon = dynamic_cast<QZ_NodeTalentIcon*>(s->getHolder(11)->getChildByTag(QZ_LayerTalentMain::kIconTag));
    ASSERT_NE(icon, nullptr);
    // Current level over the number of levels in the table.
    EXPECT_EQ(textOf(icon->getLevel()), "1/2");
    EXPECT_TRUE(shown(icon->getFocus()));
    EXPECT_FALSE(shown(icon->getMask()));
    EXPECT_EQ(textOf(s->getTab(1)->getName()), "Tree1");
    // A tree that is not opened shows the closed text in place of its name.
    EXPECT_EQ(textOf(s->getTab(2)->getName()), "closed");
    EXPECT_EQ(label(s, "m_pTalentLevel"), "Blade[等级1]");
    // The bonus comes from the current level's row, the next bonus from the row after it.
    EXPECT_EQ(label(s, "m_pTalentBonus"), "+1");
    EXPECT_EQ(label(s, "m_pTalentNextBonus"), "+2");
    EXPECT_EQ(label(s, "m_pTalentUpCost"), "Stone*2");
    EXPECT_EQ(label(s, "m_pMyStoneNum"), "stones 0");
}

TEST_F(TalentScreenTest, LevelUpSendsAtOnceWhileOpenAndResetAskFirst) {
    // Five stones cover the price of two, so the press goes through to the server.
    give(500, 5);
    listTrees(1);
    QZ_LayerTalentMain* s = open();
    s->onTalentLevelUp();
    ASSERT_EQ(wire().sentCount(17407), 1u);
    // No question is asked: the wait prompt is up as soon as the request is sent.
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(5)");
    clearPrompts();
    s->onTalentResetClick(nullptr);
    // Price and returns in the question come from the last tree list, 40 and three stones.
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(R|reset 40: Stone*3|OK|No)");
    EXPECT_EQ(wire().sentCount(17409), 0u);
    // Only confirming sends the reset; until then the count above stays 0.
    pressFirst();
    step();
    EXPECT_EQ(wire().sentCount(17409), 1u);

    {  // a closed tree that costs 100 gold, held
        role()->setGold(100);
        // Rebuilding the data closed all trees, so tree 1 has to be listed again before the screen
        // opens.
        trees(3);
        listTrees(1);
        QZ_LayerTalentMain* again = open();
        again->onTalentTreeOpen(3);
        // Tree 3 needs no total level, so the question names just the price, 100 gold, which the
        // role holds exactly.
        EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(T|open Tree3 for Gold100个|OK|No)");
        pressFirst();
        step();
        ASSERT_EQ(wire().sentCount(17405), 1u);
        EXPECT_EQ(wire().lastSent(17405)->fields().u32(), 3u);
    }
}

TEST_F(TalentScreenTest, ATreeNeedingATotalLevelSaysBothNumbers) {
    listTrees(1);
    QZ_LayerTalentMain* s = open();
    s->onTalentTreeOpen(2);
    // The sum of opened levels is 1 and tree 2 asks for 10. The check comes before any question,
    // so nothing is confirmed or sent.
    EXPECT_EQ(prompts(), "toast(need 10 have 1)");
    EXPECT_EQ(wire().sentCount(17405), 0u);
}

TEST_F(TalentScreenTest, TheTopLevelAndAMissingPrerequisite) {
    listTrees(2);
    QZ_LayerTalentMain* s = open();
    // Level 2 is the last row, so there is no next bonus or price to show, and a press only
    // repeats the reason as a toast.
    EXPECT_EQ(label(s, "m_pTalentNextBonus"), "MAX");
    EXPECT_EQ(label(s, "m_pTalentUpCost"), "70000284");
    EXPECT_EQ(label(s, "m_pTalentBonus"), "+2");
    s->onTalentLevelUp();
    EXPECT_EQ(prompts(), "toast(70000284)");
    s->onSelTalent(12);
    // Redraws the panel at once for the newly selected talent.
    s->onResetWnd();
    EXPECT_EQ(label(s, "m_pTalentUpCostName"), "locked");
    // Talent 99 has no table row, so its name cannot be shown; a general text stands in and the
    // level-up menu is hidden.
    EXPECT_EQ(label(s, "m_pTalentUpCost"), "30000028");
    EXPECT_FALSE(shown(s->getLevelUpMenu()));
}

TEST_F(TalentScreenTest, AResetWithReturnsOpensTheMultiBoxPopup) {
    listTrees(1);
    QZ_LayerTalentMain* s = open();
    wire().reply(17410).u8(0).u16(1).u8(6).u32((500u << 16) | 3).push();
    step();
    QZ_LayerMultiBoxShow* popup = nullptr;
    // The popup is added as a child of the screen, so it is found by type among the children.
    for (engine::Ref* r : *s->getChildren())
        if (auto* p = dynamic_cast<QZ_LayerMultiBoxShow*>(r)) popup = p;
    EXPECT_NE(popup, nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage\nremoveALLMessage");  // the screen's, then the popup's
}

}  // namespace
}  // namespace gerview
