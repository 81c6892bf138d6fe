// The evolution screen: the cost with its substitute, the confirmation's split, the evolve
// button's gates (nothing chosen, short, gems), the replies, the strip's offset and the item
// detail's attribute labels.
#include "GerViewFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/TableView.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/General/QZ_NodeEvolutionSureWindow.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

// Drives the evolution screen for generals and items from the choice to the server's reply, using
// small tables written for the tests. A click checks the cost and opens a confirmation window;
// confirming it sends the request, and the reply clears the choice, leaves it or puts a worn item
// back. Jade is the material in the cost, and the substitute makes up what is missing of it.
// Tables, item templates and the bag belong to shared managers, so they are filled before the
// screen is opened and the managers are rebuilt after a table changes.
constexpr uint16_t kJade = 500, kSubstitute = 21168, kSword = 30001, kGreatSword = 30002;

// The texts are short formats that keep their arguments visible, so a label or prompt shows which
// numbers and names the screen passed in.
class EvolutionScreenTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        loadTexts("70000134=70000134\n80000124=%s x%d\n60000264=use %s\n10000301=A%d>%d\n10000302=H%lld>%lld\n"
                  "60000125=gems %lld %s\n60000010=go\n60000011=no\n");
        // Type 2 is left out on purpose: one test needs an attribute that has no description.
        writeTable("xml/description/itematrribute.xml",
                   "<root><a id=\"1\" Name=\"Atk\"/><a id=\"3\" Name=\"Def\"/><a id=\"4\" Name=\"Hp\"/></root>");
        writeTable("xml/description/quality.xml", "<root/>");
        writeTable("xml/description/config.xml",
                   "<config><file path=\"quality.xml\"/><file path=\"itematrribute.xml\"/></config>");
        // An instance made earlier would keep its old rows, so it is dropped once the files are
        // written and the next use reads them.
        QZ_DescriptionCommonTable::destroyInstance();
        tables("<evolution id=\"1001\"/>");
        itemTemplate(kJade, "Jade", 19, 0);
        itemTemplate(kSubstitute, "Stone", 19, 0);
        ItemTemplete* sword = itemTemplate(kSword, "Sword", 1, kGreatSword);
        sword->setAttribute(static_cast<eItem_Attribute_Type>(1), 10);
        ItemTemplete* great = itemTemplate(kGreatSword, "Great", 1, 0);
        // The amounts are 100 times the type, so a label with 300 can only be showing type 3.
        // There are five types for four labels.
        for (int type : {1, 2, 3, 4, 5}) great->setAttribute(static_cast<eItem_Attribute_Type>(type), 100 * type);
    }
    void TearDown() override {
        QZ_PreciousData::destroyInstance();  // the gem removal makes it
        GerViewTest::TearDown();
    }
    // General 1001 (star 5) at rank 0 and item 30001 (star 4) at rank 0 cost 5 jade.
    void tables(const std::string& gerList) {
        writeTable("xml/evolution/evolution_ger.xml",
                   "<r><evolution gerid=\"1001\" star=\"5\" rank=\"0\"><cost typeid=\"500\" num=\"5\"/></evolution></r>");
        writeTable("xml/evolution/evolution_item.xml",
                   "<r><evolution itemid=\"30001\" star=\"4\" rank=\"0\"><cost typeid=\"500\" num=\"5\"/></evolution></r>");
        writeTable("xml/evolution/evolution_gerlist.xml", "<r>" + gerList + "</r>");
        writeTable("xml/evolution/evolution_itemlist.xml", "<r><evolution id=\"30001\"/></r>");
        // Dropping the manager makes the next use read the new files. A test may therefore call
        // this again with its own list, but must do so before it opens the screen.
        EvolutionManager::destoryInstance();
    }
    static ItemTemplete* itemTemplate(uint16_t id, const char* name, uint8_t type, uint16_t dest) {
        auto* t = new ItemTemplete();
        t->setItemID(id);
        t->name = name;
        t->setItemType(type);
        t->setItemStar(4);
        t->setEvolutionDestId(dest);
        ItemManager::getInstance()->addItemTemplete(t);
        // The manager keeps its own reference after the add, so the pointer returned stays usable
        // for setting attributes. A dest of 0 means that the item evolves into nothing.
        t->release();
        return t;
    }
    ItemData* give(uint64_t uid, uint16_t id, uint16_t number, uint64_t holder = 0) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemNumber(number);
        item->setItemGerID(holder);
        ItemManager::getInstance()->itemDataArray->addObject(item);
        // The sub lists are derived from the full list, so they are rebuilt after each item;
        // without that the screen would work from the old lists. A holder other than 0 marks the
        // item as worn by that general.
        ItemManager::getInstance()->updateSubArray();
        return item;
    }
    QZ_LayerEvolution* open() {
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_LayerEvolution* s = QZ_LayerEvolution::create();
        if (s) host->pushLayer(s, true);
        for (int i = 0; i < 5; ++i) step();
        // Prompts raised while opening are dropped, so a test compares only those its own actions
        // cause.
        clearPrompts();
        return s;
    }
    static QZ_NodeEvolutionSureWindow* sureOf(QZ_LayerEvolution* s) {
        QZ_NodeEvolutionSureWindow* found = nullptr;
        for (engine::Ref* r : *s->getChildren())
            if (auto* w = dynamic_cast<QZ_NodeEvolutionSureWindow*>(r)) found = w;
        return found;
    }
    template <class T>
    T* onScene() const {
        T* found = nullptr;
        for (engine::Ref* r : *scene()->getChildren())
            if (T* t = dynamic_cast<T*>(r)) found = t;
        return found;
    }
};

// Held 3 of 5 and 4 substitutes: affordable, the cost red, the confirmation splits 3 and 2;
// held 3 and 1 substitute: the short text, no confirmation.
TEST_F(EvolutionScreenTest, TheSubstituteFillsTheCostAndTheConfirmationSplitsIt) {
    struct Case { uint16_t substitutes; bool affordable; } cases[] = {{4, true}, {1, false}};
    uint64_t uid = 1;
    for (const Case& c : cases) {
        give(uid++, kJade, 3);
        give(uid++, kSubstitute, c.substitutes);
        // The two gifts have already advanced uid, so the first case uses general 9001 + 3 = 9004.
        // The value then stays fixed for the rest of the round, where the choice and the sent
        // request are compared with it.
        addGer(9001 + uid, 1001, 0, 10);
        QZ_LayerEvolution* s = open();
        s->resetGerID(9001 + uid);
        EXPECT_EQ(textOf(s->getLabel("m_pCost")), "Jade x5");
        EXPECT_TRUE(shown(s->getLabel("m_pCost")));
        // The colour looks at the jade alone: 3 of 5 is red even when substitutes cover the rest.
        // The button stays enabled in both cases as well, so the shortage is told at the click: 3
        // + 1 is less than 5, while 3 + 4 is enough.
        EXPECT_EQ(s->getLabel("m_pCost")->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_TRUE(s->getEvolutButton()->isEnabled());
        EXPECT_EQ(s->getCannotAfford(), !c.affordable);
        EXPECT_EQ(textOf(s->getLabel("m_pName")), "g1001->g1101");
        s->onEvolutClick(nullptr, 0);
        QZ_NodeEvolutionSureWindow* sure = sureOf(s);
        if (!c.affordable) {
            EXPECT_EQ(sure, nullptr);
            EXPECT_EQ(prompts(), "toast(70000134)");
            continue;
        }
        ASSERT_NE(sure, nullptr);
        EXPECT_EQ(textOf(sure->getNameLabel()), "use Jade");
        EXPECT_EQ(textOf(sure->getMaterialLabel()), "3");
        // The held jade is spent first and the substitute gives only the missing 5 - 3 = 2, not
        // the 4 that are held.
        EXPECT_EQ(textOf(sure->getSubstituteLabel()), "2");
        sure->onConfirmClick(nullptr, 0);
        ASSERT_EQ(wire().sentCount(10478), 1u);
        EXPECT_EQ(wire().lastSent(10478)->fields().u64(), 9001 + uid);
        EXPECT_EQ(prompts(), "removeALLMessage\nwait(10)");
        EXPECT_FALSE(s->getIsTrueEvolut());
        // The next case needs an empty scene and bag, or the leftover substitutes would make it
        // affordable. The short case leaves through continue and skips this, so it has to stay
        // last.
        scene()->removeAllChildren();
        ItemManager::getInstance()->itemDataArray->removeAllObjects();
        ItemManager::getInstance()->updateSubArray();
    }
}

TEST_F(EvolutionScreenTest, NothingChosenLeavesTheButtonOffAndDoesNothing) {
    QZ_LayerEvolution* s = open();
    EXPECT_EQ(s->getSelectedUID(), 0u);
    EXPECT_FALSE(s->getEvolutButton()->isEnabled());
    s->onEvolutClick(nullptr, 0);
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(sureOf(s), nullptr);
}

// 10479 with 0 only takes the mask away; a new general shows its reward and refreshes later.
TEST_F(EvolutionScreenTest, AGeneralReplyOfZeroOnlyRemovesTheMask) {
    addGer(9002, 1001);
    // The reply names the new general by uid only, so it must already exist for the reward to show
    // its type 1101.
    addGer(9003, 1101);
    QZ_LayerEvolution* s = open();
    s->resetGerID(9002);
    wire().reply(10479).u64(0).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage");
    EXPECT_EQ(s->getSelectedUID(), 9002u);
    EXPECT_EQ(onScene<QZ_LayerRewardOne>(), nullptr);
    wire().reply(10479).u64(9003).push();
    step();
    EXPECT_EQ(s->getSelectedUID(), 0u);
    ASSERT_NE(onScene<QZ_LayerRewardOne>(), nullptr);
    EXPECT_EQ(onScene<QZ_LayerRewardOne>()->getTypeID(), 1101);
}

// Ten 48-wide cells in a 240 view: the last one brings the strip to its right end, -240.
TEST_F(EvolutionScreenTest, TouchingACellCentresItWithoutAGapAtTheRight) {
    std::string list;
    // The ids alternate, so index 9 is type 1002. Repeated ids must still give a cell each, as ten
    // cells are needed to make the strip wider than its view.
    for (int k = 0; k < 10; ++k) list += "<evolution id=\"" + std::to_string(1001 + k % 2) + "\"/>";
    tables(list);
    QZ_LayerEvolution* s = open();
    ASSERT_EQ(s->getStrip().size(), 10u);
    ASSERT_FLOAT_EQ(s->getTable()->getViewSize().width, 240);
    // The middle of cell 9 lies at 9 * 48 + 24 = 456, and centring it would need 120 - 456 = -336.
    // The strip is 480 wide in a 240 view, so it stops at -240.
    s->touchCell(9);
    for (int i = 0; i < 30; ++i) step();
    EXPECT_FLOAT_EQ(s->getTable()->getContentOffset().x, -240);
    EXPECT_EQ(s->getCurrentIndex(), 9);
    EXPECT_EQ(EvolutionManager::getInstance()->getSelectedTypeID(), 1002);
    s->touchCell(1);  // centred: 120 - 72 - (-240) moves back to 48, clamped to 0
    for (int i = 0; i < 30; ++i) step();
    EXPECT_FLOAT_EQ(s->getTable()->getContentOffset().x, 0);
}

// The target's types 1..4 fill the four labels in order; type 2 has no description row, so its
// label stays hidden and type 3 takes the third.
TEST_F(EvolutionScreenTest, AnItemTypeWithoutADescriptionLeavesItsOwnLabelHidden) {
    give(70, kSword, 1);
    QZ_LayerEvolution* s = open();
    // The screen opens on generals, so it is switched to items before an item is chosen.
    s->onItemClicked(nullptr);
    step();
    s->resetItemID(70);
    EXPECT_EQ(textOf(s->getLabel("m_pName")), "Sword->Great");
    EXPECT_TRUE(shown(s->getLabel("m_pLife")));
    EXPECT_FALSE(shown(s->getLabel("m_pAttp")));
    EXPECT_TRUE(shown(s->getLabel("m_pAttr1")));
    EXPECT_TRUE(shown(s->getLabel("m_pAttr2")));
    EXPECT_NE(textOf(s->getLabel("m_pAttr1")).find("Def"), std::string::npos);
    EXPECT_NE(textOf(s->getLabel("m_pAttr1")).find("->300"), std::string::npos);
    EXPECT_NE(textOf(s->getLabel("m_pAttr2")).find("Hp"), std::string::npos);
}

// A worn item with a gem asks for the removal first; the removal's success opens the confirmation
// again; the refused evolution puts the item back on its general.
TEST_F(EvolutionScreenTest, GemsComeOutFirstAndARefusedItemStaysWorn) {
    GerData* holder = addGer(9005, 1002);
    putInTeam(0, holder);
    give(80, kJade, 5);
    ItemData* sword = give(81, kSword, 1, 9005);
    sword->setItemPos(1);
    QZ_TeamData::getInstance()->equipUpByItemUID(0, 81);
    // This must be a reference: the hole is emptied further down, and that change has to reach the
    // item itself.
    ItemData::HoleArray& holes = sword->getHoleInfoArray();
    holes[0].setHolePosition(1);
    holes[0].setHoleType(2);
    holes[0].setInlayPreUid(99);
    QZ_LayerEvolution* s = open();
    s->onItemClicked(nullptr);
    step();
    s->resetItemID(81);
    // With the flag set the click goes past the confirmation window and reaches the question about
    // the gem. The flag is put back so that the later steps run as an ordinary confirmation does.
    s->setIsTrueEvolut(true);
    s->onEvolutClick(nullptr, 0);
    s->setIsTrueEvolut(false);
    EXPECT_NE(prompts().find("confirm(|gems 0 "), std::string::npos) << prompts();
    EXPECT_EQ(wire().sentCount(10637), 0u);
    pressFirst();
    step();
    EXPECT_EQ(wire().sentCount(16216), 1u);
    // The reply carries no hole data, so the gem is taken out by hand before it arrives. Otherwise
    // the confirmed evolution would still find a gem in the item.
    holes[0].setInlayPreUid(0);
    wire().reply(PreciousMsg::kDownOnekeyReply).u16(1).push();
    step();
    ASSERT_NE(sureOf(s), nullptr);
    clearPrompts();
    sureOf(s)->onConfirmClick(nullptr, 0);
    ASSERT_EQ(wire().sentCount(10637), 1u);
    EXPECT_EQ(wire().lastSent(10637)->fields().u64(), 81u);
    // The item leaves the team record as soon as the request goes out. A reply with zeros is a
    // refusal, and only then must the same object return to position 1 of its general.
    EXPECT_EQ(QZ_TeamData::getInstance()->getTeamPos(0)->getItem(1), nullptr);
    wire().reply(10638).u64(0).u64(0).push();
    step();
    EXPECT_EQ(QZ_TeamData::getInstance()->getTeamPos(0)->getItem(1), sword);
}

}  // namespace
}  // namespace gerview
