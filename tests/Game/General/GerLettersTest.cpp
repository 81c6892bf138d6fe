// The letters screen: the saved general, the labels below and at the top level, the cost labels
// and slots with the shortage code, the upgrade button's checks and the reply.
#include "GerViewFixture.h"

#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerLetters.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/SettingsStore.h"

namespace gerview {
namespace {

// Fixture for the letters screen. It writes small tables and texts whose numbers can be traced by
// hand into the labels, then opens the screen over a window and clears the prompts, so a test sees
// just what its own clicks and replies cause. The tests call the click handlers directly and read
// the outcome from labels, the recorded prompts, the log and the wire.
class GerLettersTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // Entries with a format give each label its own prefix. Entries whose text is their own
        // key let a toast be checked by key, as in toast(70000045).
        loadTexts("70000034=none\n70000035=L%d\n70000036=now %s\n70000037=next %s\n70000038=top\n"
                  "70000039=coin %d\n70000040=rep %d\n70000041=atk %d>%d\n70000042=atk %d\n70000043=hp %d>%d\n"
                  "70000044=hp %d\n70000045=70000045\n70000046=70000046\n70000047=70000047\n70000048=70000048\n"
                  "70000049=70000049\n70000050=wait\n70000051=70000051\n70000055=70000055\n10000162=T\n10000014=OK\n");
        // Type 1001's letters: level 0 costs coin 500, reputation 20 and items 501-503; level 2 is
        // the top. Ranks: attack 100 / HP 200, then 300 / 400 and 500 / 600 more.
        writeTable("xml/ger_letter.xml",
                   "<r><node openid=\"1\"><attr level=\"1\" limitlevel=\"10\"><costitem typeid=\"21100\" num=\"500\"/>"
                   "<costitem typeid=\"21102\" num=\"20\"/><costitem typeid=\"501\" num=\"1\"/>"
                   "<costitem typeid=\"502\" num=\"2\"/><costitem typeid=\"503\" num=\"3\"/></attr>"
                   "<attr level=\"2\" limitlevel=\"20\"/></node></r>");
        // The values add up from level 0 to the general's level, and the labels show the sum
        // divided by 100. Attack at level 0 is 100, shown as 1; at level 1 it is 100 + 300 = 400,
        // shown as 4.
        writeTable("xml/ger_letter2.xml",
                   "<r><node openid=\"1\"><attr level=\"0\" name=\"Zero\"><addattr type=\"0\" value=\"100\"/>"
                   "<addattr type=\"1\" value=\"200\"/></attr><attr level=\"1\" name=\"One\">"
                   "<addattr type=\"0\" value=\"300\"/><addattr type=\"1\" value=\"400\"/></attr><attr level=\"2\" "
                   "name=\"Two\"><addattr type=\"0\" value=\"500\"/><addattr type=\"1\" value=\"600\"/></attr></node></r>");
        // Dropped after both tables are written, so the next getInstance builds a manager with
        // them in place.
        QZ_GerManager::destroyInstance();
        for (uint16_t id : {501, 502, 503}) {
            auto* t = new ItemTemplete();
            t->setItemID(id);
            t->name = "m" + std::to_string(id);
            t->setItemType(19);
            t->setItemStar(2);
            ItemManager::getInstance()->addItemTemplete(t);
            // Gives back the reference from new; after this the template lives by the references
            // others hold.
            t->release();
        }
        // Level 30 is above both limitlevel values, 10 and 20.
        role()->setLevel(30);
    }
    // Puts a stack straight into the item array, which is why updateSubArray has to follow. A
    // second call with the same id adds another stack instead of raising the first one.
    void give(uint64_t uid, uint16_t id, uint16_t number) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemNumber(number);
        ItemManager::getInstance()->itemDataArray->addObject(item);
        ItemManager::getInstance()->updateSubArray();
    }
    // Exactly what the step from level 0 asks for, with nothing to spare.
    void giveAll() {
        give(1, 501, 1);
        give(2, 502, 2);
        give(3, 503, 3);
    }
    // With uid 0 no general is added and resetGerID is not called, so the screen keeps whatever it
    // read from the settings. The prompts are cleared last, which drops those raised while
    // opening.
    QZ_LayerGerLetters* open(uint64_t uid) {
        if (uid) addGer(uid, 1001);
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_LayerGerLetters* s = QZ_LayerGerLetters::create();
        if (s) host->pushLayer(s, true);
        if (uid) s->resetGerID(uid);
        for (int i = 0; i < 3; ++i) step();
        clearPrompts();
        return s;
    }
    std::string label(QZ_LayerGerLetters* s, const char* member) { return textOf(s->getLabel(member)); }
};

TEST_F(GerLettersTest, NoSavedGeneralShowsEmptyLabelsAndTheButtonSaysSo) {
    QZ_LayerGerLetters* s = open(0);
    EXPECT_EQ(s->getGerID(), 0u);
    EXPECT_EQ(label(s, "m_pGerName"), "");
    EXPECT_EQ(label(s, "m_pNextRankName"), "none");
    EXPECT_EQ(label(s, "m_pCostMoney"), "");
    // The handler is called without a sender or event; the toast is the one for having no general.
    s->onActionClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(70000045)");
}

TEST_F(GerLettersTest, TheSavedGeneralIsReadBackAndJunkReadsAsNone) {
    addGer(77, 1001);
    engine::SettingsStore::getInstance()->setStringForKey(QZ_LayerGerLetters::kLastGerKey, "77");
    // open(0) sets no general itself, so 77 can come from the stored key alone.
    EXPECT_EQ(open(0)->getGerID(), 77u);
    // The whole string has to be a number: "7x" gives 0, not 7.
    engine::SettingsStore::getInstance()->setStringForKey(QZ_LayerGerLetters::kLastGerKey, "7x");
    EXPECT_EQ(open(0)->getGerID(), 0u);
    QZ_LayerGerLetters* s = open(0);
    // The store still holds "7x" here, so reading "77" afterwards shows that resetGerID writes the
    // key.
    s->resetGerID(77);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey(QZ_LayerGerLetters::kLastGerKey), "77");
}

// Coin 500, reputation 20 and three items: both currency labels, slots 1-3, slot 4 empty.
TEST_F(GerLettersTest, CurrenciesTakeTheirLabelsAndItemsTheSlots) {
    role()->setCoin(1000);
    role()->setReputation(100);
    giveAll();
    QZ_LayerGerLetters* s = open(9);
    EXPECT_EQ(label(s, "m_pGerName"), "g1001");
    EXPECT_EQ(label(s, "m_pCurRankName"), "now Zero");
    EXPECT_EQ(label(s, "m_pNextRankName"), "next One");
    EXPECT_EQ(label(s, "m_pTextLevel"), "L10");
    // Attack goes from 100 to 100 + 300 = 400 and life from 200 to 200 + 400 = 600, each divided
    // by 100 for the label.
    EXPECT_EQ(label(s, "m_pTextAttack"), "atk 1>4");
    EXPECT_EQ(label(s, "m_pTextLife"), "hp 2>6");
    EXPECT_EQ(label(s, "m_pCostMoney"), "coin 500");
    EXPECT_EQ(label(s, "m_pCostRepu"), "rep 20");
    // This colour stands for enough; the same label turns red (255, 0, 0) when coin is short.
    EXPECT_EQ(s->getLabel("m_pCostMoney")->getColor(), engine::Color3B(255, 127, 0));
    for (int i = 1; i <= 3; ++i) {
        // Slot i asks for i pieces of item 500 + i, so slot 2 reads "m502*2". The cover lies over
        // a slot whose item is short.
        EXPECT_EQ(textOf(s->getCostName(i)), "m" + std::to_string(500 + i) + "*" + std::to_string(i)) << i;
        EXPECT_TRUE(shown(s->getCostIcon(i))) << i;
        EXPECT_FALSE(shown(s->getCover(i))) << i;
    }
    EXPECT_EQ(textOf(s->getCostName(4)), "");
    EXPECT_FALSE(shown(s->getCostIcon(4)));
    EXPECT_EQ(s->getShortage(), QZ_LayerGerLetters::kEnough);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown(s->getStar(i)), true) << i;
    EXPECT_FALSE(shown(s->getStar(6)));
    s->onActionClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(14505), 1u);
    EXPECT_EQ(wire().lastSent(14505)->fields().u64(), 9u);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
}

// Coin and reputation suffice at first and only item 501 is held, so slot 2 is short and the
// button answers with a toast. Neither shortage lets a request out.
TEST_F(GerLettersTest, ShortOfAnItemSaysSoAndShortOfCoinOpensTheNotice) {
    role()->setCoin(1000);
    role()->setReputation(100);
    give(1, 501, 1);
    QZ_LayerGerLetters* s = open(9);
    EXPECT_EQ(s->getShortage(), QZ_LayerGerLetters::kShortItem);
    EXPECT_TRUE(shown(s->getCover(2)));
    EXPECT_EQ(s->getCostName(2)->getColor(), engine::Color3B(255, 0, 0));
    s->onActionClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(70000049)");
    EXPECT_EQ(wire().sentCount(14505), 0u);

    role()->setCoin(10);
    giveAll();
    // Coin and items changed while the screen was open; onResetWnd makes it compare them with the
    // cost again. Now all items are there, but coin 10 is below 500.
    s->onResetWnd();
    EXPECT_EQ(s->getShortage(), QZ_LayerGerLetters::kShortCoin);
    EXPECT_EQ(s->getLabel("m_pCostMoney")->getColor(), engine::Color3B(255, 0, 0));
    clearPrompts();
    s->onActionClicked(nullptr, 0);
    EXPECT_TRUE(m_log.contains("GoNoticeWarning subtype=5 type=0"));
    EXPECT_EQ(wire().sentCount(14505), 0u);
}

TEST_F(GerLettersTest, AtTheTopLevelTheNextPartsSayTop) {
    QZ_LayerGerLetters* s = open(9);
    // Level 2 is the last row of the table, so there is no next rank to name or to pay for.
    QZ_GerManager::getInstance()->getGerDataByUID(9)->setGerLetterLevel(2);
    s->onResetWnd();
    EXPECT_EQ(label(s, "m_pTextLevel"), "");
    EXPECT_EQ(label(s, "m_pNextRankName"), "top");
    // All three ranks count: 100 + 300 + 500 = 900 gives 9, and 200 + 400 + 600 = 1200 gives 12.
    // Without a next value the texts lose their ">" part.
    EXPECT_EQ(label(s, "m_pTextAttack"), "atk 9");
    EXPECT_EQ(label(s, "m_pTextLife"), "hp 12");
    s->onActionClicked(nullptr, 0);
    EXPECT_EQ(prompts(), "toast(70000047)");
}

TEST_F(GerLettersTest, RepliesRaiseTheLevelOrShowTheirFailure) {
    // Each failure result has its own text, shown under the title T with an OK button.
    struct Case { uint8_t result; const char* prompt; } cases[] = {
        {2, "removeALLMessage\nremoveALLMessage\nconfirm(T|70000051|OK)"},
        {7, "removeALLMessage\nremoveALLMessage\nconfirm(T|70000055|OK)"}};
    QZ_LayerGerLetters* s = open(9);
    for (const Case& c : cases) {
        clearPrompts();
        wire().reply(14506).u8(c.result).push();
        step();
        EXPECT_EQ(prompts(), c.prompt);
    }
    // Both failures went through the same screen and left the level at 0.
    EXPECT_EQ(QZ_GerManager::getInstance()->getGerDataByUID(9)->getGerLetterLevel(), 0);
    // The reply holds nothing but the result byte, so the new level is not read from it: success
    // raises the general's level by one.
    wire().reply(14506).u8(1).push();
    step();
    EXPECT_EQ(QZ_GerManager::getInstance()->getGerDataByUID(9)->getGerLetterLevel(), 1);
    EXPECT_TRUE(shown(s->getEffect(0)));
    EXPECT_TRUE(m_log.contains("addTime 130 1"));
}

}  // namespace
}  // namespace gerview
