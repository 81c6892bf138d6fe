// The unique-skill screen: heads per configured type, the strip, pieces or fragments per slot,
// the compose gate and the redraw on the compose reply.
#include "GerViewFixture.h"

#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerUniqueSkill.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

// Sets up skills, item templates and held items by hand, then checks how the screen chooses
// between a whole piece and its fragments. configure() and hold() come before open(); after later
// changes to the items the screen has to be redrawn.
class UniqueSkillTest : public GerViewTest {
protected:
    // Types 1001.. (count of them); 1001 needs pieces 30001 and 30002, made from fragments
    // 31001 (3 needed) and 31002 (2 needed).
    void configure(int types) {
        std::string rows = "<ger type=\"1001\" name1=\"Roar\" name2=\"Halberd\" des=\"hits\" pic=\"none.png\" "
                           "equip1=\"30001\" equip2=\"30002\"/>";
        // The further types have no texts or pieces; they exist to fill the strip.
        for (int t = 1; t < types; ++t) rows += "<ger type=\"" + std::to_string(1001 + t) + "\"/>";
        writeTable("xml/general_uniqueskill.xml", "<skills>" + rows + "</skills>");
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(QZ_GerManager::getInstance()->initGerUniqueSkillConfig());
        // A fragment names the piece it becomes and how many are needed; whole pieces have 0 for
        // both.
        struct Row { uint16_t id, composeTo, need; const char* name; } items[] = {
            {30001, 0, 0, "Blade"}, {30002, 0, 0, "Shaft"}, {31001, 30001, 3, "Blade bit"}, {31002, 30002, 2, "Shaft bit"}};
        for (const Row& r : items) {
            auto* t = new ItemTemplete();
            t->setItemID(r.id);
            t->name = r.name;
            t->setComposeItemID(r.composeTo);
            t->setComposeNum(r.need);
            ItemManager::getInstance()->addItemTemplete(t);
            t->release();
        }
    }
    // Each stack needs its own uid, also when two stacks hold the same item.
    void hold(uint16_t id, uint16_t number, uint64_t uid) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemNumber(number);
        ItemManager::getInstance()->itemDataArray->addObject(item);
    }
    QZ_LayerGerUniqueSkill* open(uint16_t type) {
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_LayerGerUniqueSkill* s = QZ_LayerGerUniqueSkill::create(type);
        if (s) host->pushLayer(s, true);
        // Gives the opening and the strip several frames to settle before anything is measured.
        for (int i = 0; i < 20; ++i) step();
        return s;
    }
};

TEST_F(UniqueSkillTest, ArrowsAndTheStripByHeadCount) {
    // Four heads fit without scrolling. With five, going to the last one shifts the strip by 5 - 4
    // = 1 cell to the left.
    struct Case { int types; bool arrows; float lastCells; } cases[] = {{4, false, 0}, {5, true, -1}};
    for (const Case& c : cases) {
        configure(c.types);
        QZ_LayerGerUniqueSkill* s = open(1001);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getHeadCount(), c.types);
        EXPECT_EQ(shown(s->getArrow(0)), c.arrows) << c.types;
        s->moveToIndex(c.types - 1);
        for (int i = 0; i < 20; ++i) step();
        EXPECT_EQ(s->getGerType(), 1000 + c.types);
        EXPECT_FLOAT_EQ(s->getStripContainer()->getPosition().x, c.lastCells * s->getCellWidth()) << c.types;
    }
}

TEST_F(UniqueSkillTest, ATypeWithoutASkillChoosesTheFirstHead) {
    configure(3);
    // 1105 is not among the three configured types, so the screen falls back to index 0.
    QZ_LayerGerUniqueSkill* s = open(1005 + 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getIndex(), 0);
    EXPECT_EQ(s->getGerType(), 1001);
    EXPECT_EQ(textOf(s->getSkillName()), "Roar");
    QZ_LayerGerUniqueSkill* third = open(1003);
    EXPECT_EQ(third->getIndex(), 2);
}

TEST_F(UniqueSkillTest, PiecesOrFragmentsAndTheComposeGate) {
    configure(1);
    // A count of 0 still counts as owned: the entry's presence decides, not its number.
    hold(30001, 0, 1);   // an equipped blade
    hold(31002, 1, 2);   // one shaft bit of two
    QZ_LayerGerUniqueSkill* s = open(1001);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(textOf(s->getPieceName(0)), "Blade");
    // An owned piece shows its mark and neither a count nor a compose button.
    EXPECT_TRUE(shown(s->getActiveMark(0)));
    EXPECT_FALSE(shown(s->getComposeButton(0)));
    EXPECT_FALSE(shown(s->getPieceCount(0)));
    EXPECT_EQ(textOf(s->getPieceName(1)), "Shaft bit");
    EXPECT_EQ(textOf(s->getPieceCount(1)), "1/2");
    EXPECT_TRUE(shown(s->getComposeButton(1)));
    // With too few fragments the button stays visible but disabled.
    EXPECT_FALSE(s->getComposeButton(1)->isEnabled());
    EXPECT_FALSE(shown(s->getGodEffect(0)));
    // Calls the handler directly, past the disabled button, to show that it checks the count
    // itself and sends nothing.
    s->onPicCompose(1);
    EXPECT_EQ(wire().sentCount(10631), 0u);
    EXPECT_NE(prompts().find("碎片数量不足!"), std::string::npos);
    // A second bit arrives: compose opens and sends.
    hold(31002, 1, 3);
    // Marks the screen for redrawing; the labels change on the next frame.
    s->dirty();
    step();
    // The count adds up both stacks of the fragment, 1 + 1.
    EXPECT_EQ(textOf(s->getPieceCount(1)), "2/2");
    EXPECT_TRUE(s->getComposeButton(1)->isEnabled());
    s->onPicCompose(1);
    EXPECT_EQ(wire().sentCount(10631), 1u);
    // The store composes the shaft; its reply redraws the screen with every piece held.
    ItemManager::getInstance()->itemDataArray->removeAllObjects();
    hold(30001, 0, 1);
    hold(30002, 1, 4);
    wire().reply(10632).u8(1).u16(31002).push();
    step();
    EXPECT_EQ(textOf(s->getPieceName(1)), "Shaft");
    // The effect stayed hidden while one piece was missing and now appears on both slots.
    EXPECT_TRUE(shown(s->getGodEffect(0)));
    EXPECT_TRUE(shown(s->getGodEffect(1)));
}

}  // namespace
}  // namespace gerview
