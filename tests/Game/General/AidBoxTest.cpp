// The lieutenant's attribute boxes: locks and their cool-down, the good-attribute warning, the
// batch cost, the candidates' own lieutenant, picks, and the task steps of a batch re-roll.
#include "GerViewFixture.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_TaskData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/QZ_LayerAidGerBatBox.h"
#include "Game/General/QZ_LayerAidGerBox.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/p_ger_lieu_info.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/ActivityData.h"

namespace gerview {
namespace {

// Gives the three lieutenants the same three boxes, so a test can open any index and change only
// the lock, the value or the cost it is about. The boxes and lieutenants live in the QZ_TeamData
// singleton, and what a test changes there must be set before it opens a box layer.
class AidBoxTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // Boxes: 1 special asking for 1002, 2 attack (value set per test), 3 HP 500.
        struct Row { uint16_t id, star, value; } rows[] = {{1, 2, 1002}, {2, 3, 1799}, {3, 1, 500}};
        for (const Row& r : rows) {
            LiBoxTemlete* box = LiBoxTemlete::create();
            box->setID(r.id);
            box->setStar(r.star);
            box->setValue(r.value);
            box->name = "box" + std::to_string(r.id);
            QZ_TeamData::getInstance()->getLiBoxArray()->addObject(box);
        }
        for (int i = 0; i < 3; ++i) {
            LieutenantData* l = QZ_TeamData::getInstance()->getLieutenantData(i);
            l->setSpecialID(1);
            l->setAtkID(2);
            l->setHP(3);
        }
        // Index 0 gets a general of type 1002, the type that the special box 1 asks for.
        putLieutenant(0, addGer(201, 1002));
    }
    // Returns the shared template and not a copy, so setValue() on it counts for each lieutenant
    // that uses box 2.
    LiBoxTemlete* attackBox() {
        return QZ_TeamData::getInstance()->getLiBoxTemleteByID(2);
    }
    // Shows the box in a window of its own and runs one frame. A null box is handed back
    // unchanged, so a failed create() reaches the caller's ASSERT instead of crashing here.
    template <class Box>
    Box* open(Box* box) {
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        if (box) host->pushLayer(box, true);
        step();
        return box;
    }
    // Runs whole frames of 1/60 s until the sum reaches the given time, so the real span can be up
    // to about a frame longer.
    void stepFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) step();
    }
};

TEST_F(AidBoxTest, TwoLocksHideTheThirdAndUnlockingStillWorks) {
    LieutenantData* l = QZ_TeamData::getInstance()->getLieutenantData(0);
    // The locks are set before the box is created, which counts them as it opens.
    l->setLock1(1);
    l->setLock2(1);
    QZ_LayerAidGerBox* box = open(QZ_LayerAidGerBox::create(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLockCount(), 2);
    EXPECT_TRUE(shown(box->getLockHolder(0)));
    EXPECT_TRUE(shown(box->getLockHolder(1)));
    EXPECT_FALSE(shown(box->getLockHolder(2)));
    // With two locks held, a click on the third sends no lock request, even though the handler is
    // called directly and not through the hidden button.
    box->onLockHpClick(nullptr);
    EXPECT_EQ(wire().sentCount(10463), 0u);
    box->onLockAtkClick(nullptr);
    ASSERT_EQ(wire().sentCount(10465), 1u);
    auto f = wire().lastSent(10465)->fields();
    // For the box at index 0 and its second lock, the two bytes are 1 and 2, so both count from
    // one.
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u8(), 2);
}

TEST_F(AidBoxTest, LockClicksWaitOutTheirCoolDown) {
    QZ_LayerAidGerBox* box = open(QZ_LayerAidGerBox::create(0));
    ASSERT_NE(box, nullptr);
    box->onLockSpecialClick(nullptr);
    stepFor(0.5f);
    box->onLockSpecialClick(nullptr);
    EXPECT_EQ(wire().sentCount(10463), 1u);
    // The third click comes about 1.1 s after the first and is accepted, while the second, at
    // about 0.5 s, was dropped without sending anything.
    stepFor(0.6f);
    box->onLockSpecialClick(nullptr);
    EXPECT_EQ(wire().sentCount(10463), 2u);
}

TEST_F(AidBoxTest, AGoodUnlockedAttackWarnsBeforeAReroll) {
    // The warning starts at exactly 1800: 1799 is one short and goes straight through, and 2500
    // does not warn because the lock already protects the attack.
    struct Case { uint16_t value; uint8_t lock; bool warns; } cases[] = {{1800, 0, true}, {1799, 0, false}, {2500, 1, false}};
    for (const Case& c : cases) {
        attackBox()->setValue(c.value);
        QZ_TeamData::getInstance()->getLieutenantData(0)->setLock2(c.lock);
        QZ_LayerAidGerBox* box = open(QZ_LayerAidGerBox::create(0));
        ASSERT_NE(box, nullptr);
        clearPrompts();
        // The wire keeps its count across the cases of the loop, so each one compares with the
        // count before its own click.
        const size_t sent = wire().sentCount(10467);
        box->onRefreshClick(nullptr);
        EXPECT_EQ(prompts().find("confirm(") != std::string::npos, c.warns) << c.value;
        EXPECT_EQ(wire().sentCount(10467), c.warns ? sent : sent + 1) << c.value;
    }
    // The last case left the value at 2500, and the label shows it as 25.0%, so the value is in
    // hundredths of a percent.
    EXPECT_EQ(textOf(open(QZ_LayerAidGerBox::create(0))->getAtkNum()), "+25.0%");
}

TEST_F(AidBoxTest, TheBatchCostIsFiveSingleOnes) {
    writeTable("xml/item/ger_assistant_lock.xml",
               "<r><lock><pos>0</pos><costtype>21001</costtype><costnum>2</costnum></lock></r>");
    // Loads the table just written. This has to come before the boxes are opened, as their cost
    // texts are read from it.
    ASSERT_TRUE(QZ_TeamData::getInstance()->initBoxes2());
    auto* t = new ItemTemplete();
    t->setItemID(21001);
    t->name = "Stone";
    ItemManager::getInstance()->addItemTemplete(t);
    // Drops the test's own reference from new. The template lives on through the manager.
    t->release();
    ItemData* held = engine::autoreleased(new ItemData());
    held->setItemUID(5);
    held->setItemID(21001);
    // 9 is chosen to lie between the two costs: enough for a single re-roll at 2, one short of the
    // batch at 5 * 2 = 10.
    held->setItemNumber(9);
    ItemManager::getInstance()->itemDataArray->addObject(held);
    QZ_LayerAidGerBox* single = open(QZ_LayerAidGerBox::create(0));
    QZ_LayerAidGerBatBox* batch = open(QZ_LayerAidGerBatBox::create(0));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(textOf(single->getCostInfo()), QZ_Format::fillKey("10000369", 2, "Stone"));
    EXPECT_EQ(textOf(batch->getCostInfo()), QZ_Format::fillKey("10000369", 10, "Stone"));
    EXPECT_TRUE(single->canReroll());
    EXPECT_FALSE(batch->canReroll()) << "9 stones are short of 10";
}

TEST_F(AidBoxTest, CandidatesShowForTheirOwnLieutenantAndPicksToggle) {
    engine::Array* sets = QZ_TeamData::getInstance()->getBatRefreshData();
    for (int n = 0; n < 5; ++n) {
        p_ger_lieu_info* set = p_ger_lieu_info::create();
        // The sets belong to lieutenant 0, while the box below is asked for 2. Waiting candidates
        // win over the index asked for, so getPosition() gives 0.
        set->setPos(0);
        set->setSpecialID(1);
        set->setAtkID(2);
        set->setHP(3);
        sets->addObject(set);
    }
    QZ_LayerAidGerBatBox* box = open(QZ_LayerAidGerBatBox::create(2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), 0);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(shown(box->getRow(n))) << n;
    EXPECT_FALSE(shown(box->getRow(6)));
    // The attack box holds 1799, which is 17.99% and rounds to 18.0 with one decimal.
    EXPECT_EQ(textOf(box->getRowAttack(1)), "+18.0%");
    // A pick hides the other rows. The same pick again clears the choice to 0 and brings them
    // back.
    box->onUseThisAttr3(nullptr);
    step();
    EXPECT_EQ(box->getSelected(), 3);
    EXPECT_FALSE(shown(box->getRow(1)));
    EXPECT_TRUE(shown(box->getRow(3)));
    box->onUseThisAttr3(nullptr);
    step();
    EXPECT_EQ(box->getSelected(), 0);
    EXPECT_TRUE(shown(box->getRow(1)));
    // Nothing is picked at this point, so saving must not send a request. The same click after a
    // pick sends exactly one.
    box->onSaveClick(nullptr);
    EXPECT_EQ(wire().sentCount(10474), 0u);
    box->onUseThisAttr2(nullptr);
    box->onSaveClick(nullptr);
    ASSERT_EQ(wire().sentCount(10474), 1u);
    EXPECT_EQ(wire().lastSent(10474)->fields().u8(), 1);
}

TEST_F(AidBoxTest, ABatchOfFiveSetsCountsSixTaskSteps) {
    // The task needs 6 steps and starts from 0, so it is full only if both sources count: 5 + 1.
    testsupport::writeMissionTable({{1, 6, 100}});
    testsupport::giveTasks({{1, 0}});
    // The box has to be open before the reply arrives, because it adds the sixth step itself.
    QZ_LayerAidGerBatBox* box = open(QZ_LayerAidGerBatBox::create(0));
    ASSERT_NE(box, nullptr);
    testsupport::WireFrame f = wire().reply(10468);
    f.u8(2).u8(1).u16(5);
    // Each set is one byte, then the box IDs 1, 2 and 3, each followed by a zero byte. The u16(5)
    // above must match the number of sets written here.
    for (int n = 0; n < 5; ++n) f.u8(1).u16(1).u8(0).u16(2).u8(0).u16(3).u8(0);
    f.push();
    step();
    auto* task = static_cast<QZ_TaskData*>(QZ_TaskManager::getInstance()->getTaskArray()->objectAtIndex(0));
    EXPECT_EQ(task->getMissionCompleteTimes(), 6) << "five by the line-up data, one by the box";
    EXPECT_EQ(QZ_TeamData::getInstance()->getBatRefreshData()->count(), 5u);
    EXPECT_TRUE(shown(box->getRow(5)));
}

}  // namespace
}  // namespace gerview
