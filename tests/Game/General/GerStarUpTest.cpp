// The star-up screen of a general (step texts, the granted attribute, icon frames, steps one by
// one or in a run) and its step-count dialog (maximum, counts, texts) and help popup.
#include "Game/General/GerData.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_LayerStarGerAuto.h"
#include "Game/General/QZ_LayerStarGerHelp.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "GerViewFixture.h"
#include <set>

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace gerview {
namespace {

using Star = QZ_LayerStarGer;
using Dialog = QZ_LayerStarGerAuto;

// Fixture with one general whose tables cover a handful of steps. A test sets the current step
// with currentStep, builds the screen with open, presses its button and then checks texts,
// recorded prompts and sent requests.
class GerStarUpTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // 4001 names templates 7 and 8.
        writeTable("xml/general.xml",
                   "<generals><general gertypeid=\"4001\" gername=\"g\" gestar=\"4\" gerkingdom=\"1\" gerAttack=\"1\" "
                   "gerHpMax=\"1\" gerCost=\"1\" rankgod=\"0\" ranksaint=\"0\" rankking=\"0\" superstar=\"7\" "
                   "superstar2=\"8\" evolution1=\"0\" evolution2=\"0\" gerletter1=\"0\" gerletter2=\"0\"/></generals>");
        // Step 1001: A type 2; 1002: A -1, B type 1; 1003: neither.
        writeTable("xml/ger_superstar.xml",
                   "<r><star_del openid=\"7\"><attri pos=\"1001\" type=\"2\" value=\"30\"/>"
                   "<attri pos=\"1002\" type=\"3\" value=\"-1\"/></star_del></r>");
        writeTable("xml/ger_superstar2.xml",
                   "<r><star_del openid=\"8\"><attri pos=\"1002\" type=\"1\" value=\"40\"/></star_del></r>");
        // Steps 1001 ... 1008: cost ids 1, 2, 1006 (skipped), then 1; each 10 stones and 100 repute.
        writeTable("xml/ger_star_upcost.xml",
                   "<r><attri pos=\"1001\" costID=\"1\"/><attri pos=\"1002\" costID=\"2\"/>"
                   "<attri pos=\"1003\" costID=\"1006\"/><attri pos=\"1004\" costID=\"1\"/>"
                   "<attri pos=\"1005\" costID=\"1\"/><attri pos=\"1006\" costID=\"1\"/>"
                   "<attri pos=\"1007\" costID=\"1\"/><attri pos=\"1008\" costID=\"1\"/></r>");
        // Cost 1006 asks for 500 stones and 50000 repute, far above the stock given below. A count
        // that charged step 1003 instead of skipping it would stop after two steps and not reach
        // seven.
        writeTable("xml/ger_star_costinfo.xml",
                   "<r><attri costID=\"1\" itemnID=\"0\" itemnum=\"10\" repu=\"100\"/>"
                   "<attri costID=\"2\" itemnID=\"0\" itemnum=\"10\" repu=\"100\"/>"
                   "<attri costID=\"1006\" itemnID=\"0\" itemnum=\"500\" repu=\"50000\"/></r>");
        // Both managers are dropped after the tables are written, so the instances made by the
        // next use read these rows and not an earlier test's.
        QZ_GerManager::destroyInstance();
        QZ_StarGerManager::destroyInstance();
        loadTexts("30000225=floor %u\n50000060=repute %u\n50000049=complete\n50000061=atk\n50000062=hp\n"
                  "50000063=def\n50000071=Atk\n50000072=HP\n50000073=Def\n60000013=need stones\n60000014=!\n"
                  "60000015=need repute\n60000016=and repute\n60000010=go\n60000011=later\n80000042=no augur\n"
                  "50000051=no general\n");
        addGer(1, 4001, 12);
        // 1000 repute and 100 stones pay for ten steps at 100 and 10, so in the run tests the
        // rows, not the stock, set the maximum.
        role()->setReputation(1000);
        stones(100);
        // A fixed seed makes the icon draw repeatable from run to run.
        Star::seedRandom(1);
    }
    // Sets the stock and does not add to it: the item list is emptied first, so stones(300) after
    // the 100 of SetUp leaves 300. Other items in the list go too.
    void stones(uint32_t n) {
        ItemData* it = engine::autoreleased(new ItemData());
        it->setItemUID(500 + n);
        it->setItemID(general_ids::kItemStarStone);
        it->setItemNumber(n);
        ItemManager::getInstance()->itemDataArray->removeAllObjects();
        ItemManager::getInstance()->itemDataArray->addObject(it);
    }
    // 13809 of a success carrying the next step (or 13802 for the first).
    static testsupport::WireFrame& record(testsupport::WireFrame& f, uint32_t id, uint32_t repu, uint16_t num) {
        f.u32(id).u32(0).u32(repu).u16(general_ids::kItemStarStone).u16(num).u8(1).u8(0);
        // Each of the fourteen values equals its own index, so a label shows which place it read:
        // +8 is the ninth value and +11 the twelfth.
        for (uint16_t i = 0; i < 14; ++i) f.u16(i);
        return f.u32(500).u32(600);
    }
    // Makes id the current step: the info request goes out, its 13802 answer follows and step()
    // handles it. The sent list is emptied last so that later counts start at zero.
    void currentStep(uint32_t id, uint32_t repu = 100, uint16_t num = 10) {
        QZ_StarGerManager::getInstance()->cs_gerstar_info(1);
        testsupport::WireFrame f = wire().reply(13802).u8(1).u16(1);
        record(f, id, repu, num).push();
        step();
        wire().clearSent();
    }
    // Answers a step with success and makes next the current one, priced at 10 stones and 100
    // repute whatever the cost tables say.
    void stepSucceeds(uint32_t next) {
        testsupport::WireFrame f = wire().reply(general_ids::kGerStarRefreshOnceReply).u8(1);
        record(f, next, 100, 10).push();
        step();
    }
    Star* open() {
        Star* s = Star::create(1);
        scene()->addChild(s);
        step();
        return s;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    template <class T>
    T* overlay(Star* s) {
        return dynamic_cast<T*>(s->getSubLayer());
    }
};

// Row 1001 of the first table has type 2 and value 30: type 2 picks the texts HP and hp, and the
// value follows the second as hp+30.
TEST_F(GerStarUpTest, StepTextsAndTheFirstTemplatesAttribute) {
    currentStep(1001);
    Star* s = open();
    EXPECT_EQ(textOf(s->getLabel("m_pFloor")), "floor 1");
    EXPECT_EQ(textOf(s->getLabel("m_pAttack")), "+500");
    EXPECT_EQ(textOf(s->getLabel("m_pPDAdd")), "+8");
    EXPECT_EQ(textOf(s->getLabel("m_pMDRed")), "+11");
    EXPECT_EQ(textOf(s->getLabel("m_pCostReDetail")), "repute 100");
    EXPECT_EQ(textOf(s->getLabel("m_pStarNum")), "100");
    EXPECT_EQ(textOf(s->getLabel("m_pGetStarName")), "HP");
    EXPECT_EQ(textOf(s->getLabel("m_pGetStarAttri")), "hp+30");
    EXPECT_TRUE(shown(s->getBack()));
}

TEST_F(GerStarUpTest, AValueOfMinusOneTakesTheSecondTemplateAndNoneSaysComplete) {
    currentStep(1002);
    Star* s = open();
    EXPECT_EQ(textOf(s->getLabel("m_pGetStarAttri")), "atk+40");
    // The step changes under the open screen, and the prompts are cleared before the redraw so
    // that the toast checked is the one from onResetWnd.
    currentStep(1003);
    clearPrompts();
    s->onResetWnd();
    EXPECT_EQ(prompts(), "toast(complete)");
    EXPECT_FALSE(shown(s->getBack()));
}

// The middle icon shows the type's frame, the outer two the remaining frames in either order.
TEST_F(GerStarUpTest, IconFramesFollowTheTypeAndTheDraw) {
    currentStep(1001);  // type 2: frame B (the first icon's own) in the middle
    Star* s = open();
    engine::SpriteFrame* b = s->getIcon(2)->displayFrame();
    ASSERT_NE(b, nullptr);
    // Collects what the first icon showed over twenty redraws; two different frames in the set
    // mean that both outer orders came up.
    std::set<engine::SpriteFrame*> outer;
    for (int i = 0; i < 20; ++i) {
        s->onResetWnd();
        EXPECT_EQ(s->getIcon(2)->displayFrame(), b);
        EXPECT_NE(s->getIcon(1)->displayFrame(), s->getIcon(3)->displayFrame());
        outer.insert(s->getIcon(1)->displayFrame());
    }
    EXPECT_EQ(outer.size(), 2u) << "both orders are drawn";
}

TEST_F(GerStarUpTest, TheLastStepSendsNothing) {
    currentStep(1201);
    Star* s = open();
    // At 1003 a redraw without an attribute row toasts the same text. 1201 has no row either, so
    // the prompts are cleared after opening and the toast checked is the one of the press.
    clearPrompts();
    s->onBtClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(complete)");
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 0u);
}

TEST_F(GerStarUpTest, BelowTheVipLimitOnePressIsOneStep) {
    role()->setStarGerAutoUpdataVipLimit(5);
    currentStep(1001);
    Star* s = open();
    s->onBtClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 1u);
    auto f = wire().lastSent(general_ids::kGerStarRefreshOnce)->fields();
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u32(), 1001u);
    // A success with the counter at 0 (the VIP level reached the limit meanwhile) takes no more steps.
    role()->setVipLevel(5);
    stepSucceeds(1002);
    steps(5);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 1u);
    EXPECT_EQ(s->getAutoCount(), 0);
}

// The price is 300 stones and 5000 repute. With 100 and 1000 in stock, 200 and 4000 are missing;
// at 9000 repute just the stones are; with 300 stones and 10 repute, 4990 repute is. Missing
// stones bring a dialog with two buttons, missing repute alone a plain toast, and in none of the
// three cases is a request sent.
TEST_F(GerStarUpTest, ShortfallTexts) {
    currentStep(1001, 5000, 300);
    Star* s = open();
    clearPrompts();
    s->onBtClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|need stones*200 and repute*4000 !|go|later)");
    role()->setReputation(9000);
    s->onResetWnd();
    clearPrompts();
    s->onBtClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|need stones*200 !|go|later)");
    stones(300);
    role()->setReputation(10);
    s->onResetWnd();
    clearPrompts();
    s->onBtClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(need repute*4990 )");
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 0u);
}

// VIP level 3 against a limit of 3: reaching the limit is enough for a press to open the count
// dialog instead of sending a step.
class GerStarRunTest : public GerStarUpTest {
protected:
    void SetUp() override {
        GerStarUpTest::SetUp();
        role()->setStarGerAutoUpdataVipLimit(3);
        role()->setVipLevel(3);
    }
    Dialog* dialog(Star* s) {
        s->onBtClicked(nullptr, 0);
        step();
        return overlay<Dialog>(s);
    }
};

TEST_F(GerStarRunTest, ACountOfThreeTakesThreeStepsOneAfterAnother) {
    currentStep(1001);
    Star* s = open();
    Dialog* d = dialog(s);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getMaximum(), 7);  // 1001 ... 1008 without 1003: 700 repute, 70 stones
    d->onAdd1Click(nullptr);
    d->onAdd1Click(nullptr);
    d->onConfirmClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 1u);
    // The counter still reads 3 with the first request out; it is back at 0 after the third
    // success, which is what ends the run.
    EXPECT_EQ(s->getAutoCount(), 3);
    stepSucceeds(1002);
    steps(3);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 2u);
    // The run goes on at 1003 although the dialog left that step out of its maximum; the reply
    // prices it at 10 stones and 100 repute, which the stock covers.
    stepSucceeds(1003);
    steps(3);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 3u);
    stepSucceeds(1004);
    steps(3);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 3u);
    EXPECT_EQ(s->getAutoCount(), 0);
}

TEST_F(GerStarRunTest, AFailureEndsTheRun) {
    currentStep(1001);
    Star* s = open();
    Dialog* d = dialog(s);
    ASSERT_NE(d, nullptr);
    d->onAdd10Click(nullptr);
    EXPECT_EQ(d->getCount(), 7);
    d->onConfirmClick(nullptr, 0);
    stepSucceeds(1002);
    steps(3);
    ASSERT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 2u);
    // A failure carries its result byte and no record. The rest of the seven steps is dropped: the
    // counter falls to 0 and more frames send nothing.
    wire().reply(general_ids::kGerStarRefreshOnceReply).u8(2).push();
    step();
    steps(3);
    EXPECT_EQ(s->getAutoCount(), 0);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 2u);
}

TEST_F(GerStarRunTest, DialogCountsAndTexts) {
    currentStep(1005);
    Star* s = open();
    Dialog* d = dialog(s);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getMaximum(), 4);  // 1005 ... 1008, no rows above
    d->onAdd1Click(nullptr);
    d->onAdd1Click(nullptr);
    EXPECT_EQ(d->getCount(), 3);
    // Four steps lie below 1005, and three more make seven; at 10 stones and 100 repute apiece
    // they need 30 and 300.
    EXPECT_EQ(textOf(d->getStepLabel()), "4->7");
    EXPECT_EQ(textOf(d->getNeedFragment()), "30");
    EXPECT_EQ(textOf(d->getNeedReputation()), "300");
    d->onAdd10Click(nullptr);
    EXPECT_EQ(d->getCount(), 4);
    // 4 - 10 is raised to 1, the lowest count, where the single decrement stays too.
    d->onDec10Click(nullptr);
    EXPECT_EQ(d->getCount(), 1);
    d->onDec1Click(nullptr);
    EXPECT_EQ(d->getCount(), 1);

    // A maximum of 1 ignores both add buttons.
    role()->setReputation(150);
    // 150 repute pays one step of 100, although the 100 stones would pay ten: the scarcer stock
    // sets the maximum.
    d->onResetWnd();
    ASSERT_EQ(d->getMaximum(), 1);
    d->onAdd1Click(nullptr);
    d->onAdd10Click(nullptr);
    EXPECT_EQ(d->getCount(), 1);
    d->onConfirmClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(general_ids::kGerStarRefreshOnce), 1u);
}

// loadDetail is called directly on a popup outside the scene and fills the string passed in.
TEST_F(GerStarRunTest, HelpReadsTheFirstDesElement) {
    writeTable(QZ_LayerStarGerHelp::kTable, "<root><des>rules</des><des>other</des></root>");
    QZ_LayerStarGerHelp* help = QZ_LayerStarGerHelp::create();
    ASSERT_NE(help, nullptr);
    std::string text;
    help->loadDetail(text);
    EXPECT_EQ(text, "rules");
}

}  // namespace
}  // namespace gerview
