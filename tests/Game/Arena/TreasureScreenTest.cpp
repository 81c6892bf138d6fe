// The treasure scramble's rob screen and treasure page: units per recipe, the selected unit's
// buttons, the bag check, the attribute text, and what a unit's button sends.
#include <gtest/gtest.h>

#include <string>

#include "ArenaFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Arena/QZ_LayerComposeShow.h"
#include "Game/Arena/QZ_NodeTreasureUint.h"
#include "Game/Arena/QZ_TreasureRobEnemyPanel.h"
#include "Game/Arena/QZ_TreasureRobEnemySubItem.h"
#include "Game/Arena/QZ_TreasureRobResult.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "Game/Social/QZ_DataFriend.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Common/TableViewCell.h"
#include "engine/Array.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/SettingsStore.h"
#include "support/Prompts.h"
#include "support/WireHarness.h"

namespace arenatest {
namespace {

// Recipes of those ids; recipe n needs pieces 100 n + 1 to 100 n + 5 and makes item 6000 + n.
std::string composeTable(std::initializer_list<int> ids) {
    std::string t = "<root>";
    for (int id : ids) {
        t += "<Compose><Composeid>" + std::to_string(id) + "</Composeid><GenerateItemId>" + std::to_string(6000 + id) +
             "</GenerateItemId>";
        for (int m = 1; m <= 5; ++m)
            t += "<Material" + std::to_string(m) + ">" + std::to_string(100 * id + m) + "</Material" +
                 std::to_string(m) + "><NumberMaterial" + std::to_string(m) + ">1</NumberMaterial" +
                 std::to_string(m) + ">";
        t += "</Compose>";
    }
    return t + "</root>";
}

// The screen, its compose page and the panels share state through singletons: the treasure
// manager, the bag, the role data and the stored "plundKind". Tests set that state, press a button
// through its handler, then check the frame sent or the prompt shown; replies are pushed and
// handled in a step.
class TreasureScreenTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Type 9 is left out on purpose and type 1 is described, so the attribute test can tell a
        // type skipped by rule from one skipped for want of a name.
        writeTable("xml/description/itematrribute.xml",
                   "<r><attr id=\"1\" Name=\"A1\"/><attr id=\"7\" Name=\"A7\"/><attr id=\"13\" Name=\"A13\"/></r>");
        writeTable("xml/description/gameinfo.xml",
                   "<i><d id=\"7\" 汉语=\"beat %s\"/><d id=\"8\" 汉语=\"lost to %s\"/><d id=\"9\" 汉语=\"piece\"/>"
                   "<d id=\"10\" 汉语=\"no piece\"/></i>");
        writeTable("xml/description/config.xml",
                   "<config><file path=\"itematrribute.xml\"/><file path=\"gameinfo.xml\"/></config>");
        QZ_DescriptionCommonTable::destroyInstance();
        // With these ids, units 0, 1 and 2 stand for recipes 2, 4 and 9 in the tests below.
        recipes({2, 4, 9});
    }
    void TearDown() override {
        QZ_TreasureScrambleManager::destroyInstance();
        ArenaTest::TearDown();
    }
    // Swaps the recipes in the middle of a test. The file must be written before the manager is
    // recreated, and a page has to be created afterwards to show the new set.
    void recipes(std::initializer_list<int> ids) {
        writeTable("xml/item/compose.xml", composeTable(ids));
        QZ_TreasureScrambleManager::destroyInstance();
        QZ_TreasureScrambleManager::getInstance();
    }
    // One of each piece completes a recipe, as the table asks for one of each. Recipe 9, for
    // example, gets 901 to 905. Call it before creating the page whose starting selection depends
    // on it.
    void givePieces(int recipe) {
        for (int m = 1; m <= 5; ++m) {
            ItemData* it = engine::autoreleased(new ItemData());
            it->setItemUID(static_cast<uint64_t>(100 * recipe + m));
            it->setItemID(static_cast<uint16_t>(100 * recipe + m));
            it->setItemNumber(1);
            ItemManager::getInstance()->itemDataArray->addObject(it);
        }
    }
    // Requests and prompts caused by opening are cleared at the end, so a test counts only what
    // its own presses cause.
    QZ_TreasureRobTable* openScreen() {
        QZ_TreasureRobTable* s = QZ_TreasureRobTable::create();
        scene()->addChild(s);
        step();
        wire().clearSent();
        clearPrompts();
        return s;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "(none)";
    }
    // Counts the filled unit slots; empty ones are null.
    static int units(QZ_LayerComposeShow* page) {
        int n = 0;
        for (int i = 0; i < QZ_LayerComposeShow::kUnits; ++i) n += page->getUnit(i) ? 1 : 0;
        return n;
    }
};

TEST_F(TreasureScreenTest, OneUnitPerRecipeAndNoneAboveEight) {
    recipes({1, 2, 3, 4, 5, 6, 7, 8});
    QZ_LayerComposeShow* eight = QZ_LayerComposeShow::create();
    EXPECT_EQ(units(eight), 8);
    // With no pieces owned no unit is complete, so the selection falls back to the first.
    EXPECT_EQ(eight->getSelected(), eight->getUnit(0));
    recipes({1, 2, 3, 4, 5, 6, 7, 8, 9});
    QZ_LayerComposeShow* nine = QZ_LayerComposeShow::create();
    // Nine recipes give no units at all, not the first eight, so the selection is null and the
    // button handlers have to cope with that.
    EXPECT_EQ(units(nine), 0);
    EXPECT_EQ(nine->getSelected(), nullptr);
    // With no unit the buttons do nothing.
    wire().clearSent();
    nine->OnClickRob(nullptr);
    nine->OnComposeClick(nullptr);
    EXPECT_TRUE(wire().sent().empty());
}

TEST_F(TreasureScreenTest, TheFirstCompleteUnitStartsSelectedAndOffersCompose) {
    // Recipes 4 and 9 are both complete; 4 must win because it comes first in id order, even
    // though unit 0 is recipe 2.
    givePieces(4);
    givePieces(9);
    // A stored one-key choice does not survive opening the page: create writes 1, the single kind,
    // back to the store.
    engine::SettingsStore::getInstance()->setIntegerForKey("plundKind", 2);
    QZ_LayerComposeShow* page = QZ_LayerComposeShow::create();
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("plundKind"), 1);
    ASSERT_EQ(units(page), 3);
    ASSERT_NE(page->getSelected(), nullptr);
    EXPECT_EQ(page->getSelected()->getComposeID(), 4);
    EXPECT_EQ(text(page->getSelected(), "ComplateProgress"), "5/5");
    EXPECT_EQ(text(page->getSelected(), "StatusText"), "30000575");
    EXPECT_EQ(text(page->getUnit(0), "ComplateProgress"), "0/5");
    EXPECT_TRUE(member(page, "m_pCompose1")->isVisible());
    EXPECT_FALSE(member(page, "m_pCompose0")->isVisible());
    EXPECT_FALSE(member(page, "m_pRob1")->isVisible());
    // A complete unit offers composing alone, so the nodes of both rob kinds stay hidden.
    EXPECT_TRUE(member(page, "m_pNodeCompose")->isVisible());
    EXPECT_FALSE(member(page, "m_pNodeRob")->isVisible());
    EXPECT_FALSE(member(page, "m_pNodeOneKeyRob")->isVisible());
    // The toggle: single to one-key and back, written to "plundKind".
    page->onSelect(page->getUnit(0));
    // Recipe 2 has 0 of 5 pieces, so selecting it swaps the compose node for the single rob node.
    EXPECT_TRUE(member(page, "m_pNodeRob")->isVisible());
    EXPECT_TRUE(member(page, "m_pRob0")->isVisible());
    // No frames are run after the call, so the stored kind and the visible node must change at
    // once and not when an animation ends.
    page->runChangeAnimation();
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("plundKind"), 2);
    EXPECT_TRUE(member(page, "m_pNodeOneKeyRob")->isVisible());
    EXPECT_EQ(text(page, "m_pChangeIntro"), "60000092");
    page->runChangeAnimation();
    EXPECT_EQ(page->getPlundKind(), 1);
    EXPECT_FALSE(member(page, "m_pNodeOneKeyRob")->isVisible());
}

TEST_F(TreasureScreenTest, AttributeTextSkipsTypesOneAndTwoAndShowsPercentages) {
    ItemTemplete* t = ItemTemplete::create();
    // Type 1 has a description and a value here, so only the rule for types one and two keeps it
    // out of the text.
    t->setAttribute(static_cast<eItem_Attribute_Type>(1), 50);
    t->setAttribute(static_cast<eItem_Attribute_Type>(7), 300);
    // Type 13 is kept in hundredths of a percent: 1250 / 100 gives 12.50%. Type 7 is shown as the
    // plain number.
    t->setAttribute(static_cast<eItem_Attribute_Type>(13), 1250);
    t->setAttribute(static_cast<eItem_Attribute_Type>(9), 5);  // no description
    // Each entry ends with a space, the last one too, and type 9 vanishes with its value because
    // it has no name.
    EXPECT_EQ(QZ_NodeTreasureUint::attributeText(*t), "A7:300 A13:12.50% ");
}

TEST_F(TreasureScreenTest, AFullTreasureBagBlocksRobButNotCompose) {
    givePieces(9);
    QZ_TreasureRobTable* s = openScreen();
    QZ_LayerComposeShow* page = s->getCompose();
    ASSERT_NE(page, nullptr);
    // Chances are left, so the full bag is the only thing that can stop the rob.
    role()->setPlunderTimes(3);
    ItemArray* bag = ItemManager::getInstance()->treasureArray;
    // 800 entries fill the treasure bag. They are blank items, as only their number matters for
    // this check.
    for (int i = 0; i < 800; ++i) bag->addObject(engine::autoreleased(new ItemData()));
    page->onSelect(page->getUnit(0));
    page->OnClickRob(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("confirm(|60000037|60000022)")) << testsupport::promptTranscript();
    // The box replaces the request: nothing may reach the server while the bag is full.
    EXPECT_TRUE(wire().sent().empty());
    page->onSelect(page->getUnit(2));
    page->OnComposeClick(nullptr);
    // The bag is still full here, yet composing goes through.
    EXPECT_EQ(wire().sentCount(10907), 1u);
}

TEST_F(TreasureScreenTest, AUnitButtonRobsComposesOrOffersChances) {
    givePieces(9);
    QZ_TreasureRobTable* s = openScreen();
    QZ_LayerComposeShow* page = s->getCompose();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(s->getTab(), QZ_TreasureRobTable::kRobTab);
    QZ_NodeTreasureUint* robbable = page->getUnit(0);
    // A complete unit composes whatever "plundKind" says.
    engine::SettingsStore::getInstance()->setIntegerForKey("plundKind", 2);
    // Recipe 9 has its five pieces, so the press sends the compose request 10907.
    s->onControlButtonClicked(page->getUnit(2));
    EXPECT_EQ(wire().sentCount(10907), 1u);
    // One-key kind below the one-key VIP level falls back to the single rob.
    role()->setPlunderTimes(2);
    // The one-key level is set to 5, so VIP 4 lies just below it and VIP 5 just reaches it. The
    // fallback sends 10920 with the recipe id 2; reaching the level sends 10923.
    role()->setOneKeyRobVip(5);
    role()->setVipLevel(4);
    s->onControlButtonClicked(robbable);
    ASSERT_EQ(wire().sentCount(10920), 1u);
    EXPECT_EQ(wire().lastSent(10920)->fields().u16(), 2);
    EXPECT_EQ(s->getComposeID(), 2);
    role()->setVipLevel(5);
    s->onControlButtonClicked(robbable);
    EXPECT_EQ(wire().sentCount(10923), 1u);
    // No chance and no purchase left: VIP 20 a toast, 19 the recharge box.
    role()->setPlunderTimes(0);
    struct Case {
        uint8_t vip;
        const char* line;
    } cases[] = {{20, "toast(30000362)"}, {19, "confirm(30000360|30000359|30000361|30000358)"}};
    for (const Case& c : cases) {
        // The message from the case before is removed along with the recorded prompts, so each
        // case is judged by its own line.
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        clearPrompts();
        role()->setVipLevel(c.vip);
        s->onControlButtonClicked(robbable);
        EXPECT_TRUE(testsupport::promptedLine(c.line)) << testsupport::promptTranscript();
    }
}

TEST_F(TreasureScreenTest, TargetsReplyFailureShowsTheScreensText) {
    QZ_TreasureRobTable* s = openScreen();
    role()->setPlunderTimes(2);
    s->onControlButtonClicked(s->getCompose()->getUnit(0));
    clearPrompts();
    wire().reply(10921).u8(3).push();
    step();
    // With this screen open, result 3 gives 30000364, while the manager alone answers the same
    // reply with 30000352.
    EXPECT_TRUE(testsupport::promptedLine("toast(30000364)")) << testsupport::promptTranscript();
    EXPECT_TRUE(QZ_TreasureScrambleManager::getInstance()->getFightRoleList().empty());
}

// 10921 result 1 with n targets (role ids 500 + i, piece 4000 + i).
void pushTargets(testsupport::WireHarness& wire, int n) {
    testsupport::WireFrame f = wire.reply(10921);
    f.u8(1).u16(static_cast<uint16_t>(n));
    // Role ids and pieces rise together, so row i can be recognised by 500 + i or 4000 + i. Only
    // the first target has a non-empty last string.
    for (int i = 0; i < n; ++i)
        f.u32(static_cast<uint32_t>(500 + i)).u8(1).u16(30).str("T" + std::to_string(i)).u8(3).u64(9).u32(1)
            .u16(static_cast<uint16_t>(4000 + i)).str(i == 0 ? "G" : "");
    f.push();
}

TEST_F(TreasureScreenTest, TargetListShowsSixRowsAndARowStartsTheFight) {
    QZ_TreasureRobTable* s = openScreen();
    role()->setPlunderTimes(2);
    // The same person is put in both lists and matches the first target's role id 500. The row
    // must then show the friend mark and not the enemy mark.
    QZ_DataFriend* both = QZ_DataFriend::create();
    both->setRoleID(500);
    QZ_FriendManager::getInstance()->getFriendList()->addObject(both);
    QZ_FriendManager::getInstance()->getEnemyList()->addObject(both);
    s->onControlButtonClicked(s->getCompose()->getUnit(0));
    pushTargets(wire(), 9);
    step(2);
    auto* panel = find<QZ_TreasureRobEnemyPanel>(scene());
    ASSERT_NE(panel, nullptr);
    // Nine targets arrive but the panel keeps six, and the table's cell count has to agree with
    // that number.
    EXPECT_EQ(panel->getRowCount(), 6u);
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 6u);
    EXPECT_FALSE(member(panel, "NoBody")->isVisible());
    QZ_TreasureRobEnemySubItem* first = find<QZ_TreasureRobEnemySubItem>(panel);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getIndex(), 0u);
    EXPECT_EQ(text(first, "roleName"), "T0");
    EXPECT_TRUE(member(first, "nodeFriend")->isVisible());
    EXPECT_FALSE(member(first, "nodeEnemy")->isVisible());
    EXPECT_TRUE(member(first, "nodeFight")->isVisible());
    // A row: 10915 (role id, piece), the piece and the name kept, fight again cleared.
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    // Set to true first, so the false read later proves that the row's press cleared it.
    treasure->setIsFightAgain(true);
    wire().clearSent();
    // One press sends the fight request and also stores the piece and the name, which the result
    // needs because the fight reply carries neither the name nor the target's piece.
    first->onClickItem(nullptr);
    ASSERT_EQ(wire().sentCount(10915), 1u);
    auto fields = wire().lastSent(10915)->fields();
    EXPECT_EQ(fields.u32(), 500u);
    EXPECT_EQ(fields.u16(), 4000);
    EXPECT_EQ(treasure->getCurrentRobMaterial(), 4000);
    EXPECT_EQ(treasure->fightRoleName(), "T0");
    EXPECT_FALSE(treasure->getIsFightAgain());
    // A refresh that fails leaves the panel open, empty.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    panel->onclickrefresh(nullptr);
    // The sent frames were cleared before the row was pressed, so this 10920 comes from the
    // refresh. It asks again for recipe 2, the one the panel was opened for.
    EXPECT_EQ(wire().lastSent(10920)->fields().u16(), 2);
    wire().reply(10921).u8(2).push();
    step(2);
    // The pointer must be the same: the failed refresh empties the open panel and does not replace
    // it.
    ASSERT_EQ(find<QZ_TreasureRobEnemyPanel>(scene()), panel);
    EXPECT_EQ(panel->getRowCount(), 0u);
    EXPECT_TRUE(member(panel, "NoBody")->isVisible());
    // The fight reply closes the panel.
    wire().reply(10916).u32(0).u8(5).push();
    step(3);
    EXPECT_EQ(find<QZ_TreasureRobEnemyPanel>(scene()), nullptr);
}

TEST_F(TreasureScreenTest, RobResultByOutcomeAndPiece) {
    ItemTemplete* piece = ItemTemplete::create();
    piece->setItemID(500);
    piece->setItemName("P500");
    ItemManager::getInstance()->addItemTemplete(piece);
    // Reputation follows the outcome, 20 for a win and 16 for a loss. The piece decides the rest:
    // without one the fight button stays usable, and with one the button is disabled and a reward
    // popup opens.
    struct Case {
        bool won;
        uint32_t pieceWon, material;
        const char *result, *des, *repute;
        bool fight;
    } cases[] = {{true, 0, 0, "beat T", "no piece", "20", true},
                 {false, 0, 0, "lost to T", "no piece", "16", true},
                 {true, 500, 0, "beat T", "piece", "20", false}};
    for (const Case& c : cases) {
        QZ_TreasureRobResult* s = QZ_TreasureRobResult::create();
        ASSERT_NE(s, nullptr);
        scene()->addChild(s);
        sTreasureRobResult data;
        data.won = c.won;
        data.name = "T";
        data.pieceWon = c.pieceWon;
        data.robMaterial = c.material;
        s->setTreasureRobData(&data);
        EXPECT_EQ(text(s, "resultdes"), c.result);
        EXPECT_EQ(text(s, "des"), c.des);
        EXPECT_EQ(text(s, "repute"), c.repute);
        EXPECT_EQ(dynamic_cast<engine::ControlButton*>(member(s, "fight"))->isEnabled(), c.fight);
        // The popup is searched from the scene, not from the result node, so it can be found
        // wherever it was attached.
        QZ_LayerRewardOne* popup = find<QZ_LayerRewardOne>(scene());
        EXPECT_EQ(popup != nullptr, c.pieceWon != 0);
        // It has to go before the next case, or the search there could find this one.
        if (popup) popup->removeFromParentAndCleanup(true);
        s->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(TreasureScreenTest, RobResultLeavesOnceAndFightAgainAsksTheSameFight) {
    engine::Director* director = engine::Director::getInstance();
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    treasure->setCurrentRobMaterial(4003);
    // Each pass presses both buttons in a different order; the first press must decide and the
    // second must do nothing.
    for (bool again : {false, true}) {
        // An extra scene is pushed so that leaving has one to pop. The count taken afterwards must
        // fall by exactly one, which a second pop would break.
        director->pushScene(engine::Scene::create());
        step();
        const size_t scenes = director->getSceneCount();
        QZ_TreasureRobResult* s = QZ_TreasureRobResult::create();
        // The result goes away with its scene while the test still presses its buttons, so it is
        // kept alive here.
        engine::RetainScope keep(s);
        director->getRunningScene()->addChild(s);
        wire().clearSent();
        // The flag starts as the opposite of what is expected, so the first press has to write it
        // and the second must leave it alone.
        treasure->setIsFightAgain(!again);
        if (again) {
            s->clickfight(nullptr, 0);
            s->gameBack(nullptr, 0);
        } else {
            s->gameBack(nullptr, 0);
            s->clickfight(nullptr, 0);
        }
        step();
        EXPECT_EQ(director->getSceneCount(), scenes - 1) << again;
        EXPECT_EQ(treasure->getIsFightAgain(), again);
        // Only fighting again sends 10915, and only once. Its piece is the 4003 stored on the
        // manager above.
        EXPECT_EQ(wire().sentCount(10915), again ? 1u : 0u);
        if (again) {
            auto fields = wire().lastSent(10915)->fields();
            // Fields are read in wire order, so the role id is passed over to reach the piece.
            fields.u32();
            EXPECT_EQ(fields.u16(), 4003);
        }
    }
}

}  // namespace
}  // namespace arenatest
