// The level-up screen of a general (food forecast, checks, automatic fill, the bar after a feed)
// and its auto level-up popup (level room, chosen levels, the food it picks, confirm and cancel).
#include "Game/General/GerData.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerAutoUpdate.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "GerViewFixture.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"

namespace gerview {
namespace {

using Feed = QZ_LayerGerUpdate;
using Auto = QZ_LayerGerAutoUpdate;

// Fixture for the level-up screen and, through its subclass, the popup. The tables make the sums
// easy to follow: a food general's star picks its type, and experience is a running total, so
// level 2 starts at 100 and level 5 at 400. A test opens the screen on a target, adds food, calls
// the button handlers and then plays the server's part with wire().reply, which a step() delivers.
class GerLevelUpTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // Types 3001 ... 3005 of stars 1 ... 5.
        std::string rows;
        // The last digit of the type is the star, which food() relies on.
        for (int s = 1; s <= 5; ++s) rows += plainGeneral(3000 + s, s);
        writeTable("xml/general.xml", "<generals>" + rows + "</generals>");
        // Level L is left at 100 L experience.
        std::string curve;
        for (int l = 0; l <= 100; ++l)
            curve += "<level value=\"" + std::to_string(l) + "\" exp=\"" + std::to_string(100 * l) + "\"/>";
        writeTable("xml/general_exp.xml", "<exp>" + curve + "</exp>");
        // The manager goes after the tables are written, so the one created next finds them in
        // place.
        QZ_GerManager::destroyInstance();
        loadTexts("10000189=A\n10000190=H\n10000191=L\n10000192=E\n10000193=N\n10000194=next %llu\n"
                  "10000195=exp %llu\n10000196=L%d->%d\n10000197=A%d->%d\n10000198=H%lld->%lld\n"
                  "10000199=10000199\n10000200=10000200\n60000241=60000241\n10000202=sure?\n70000188=letters\n"
                  "70000187=starred\n10000203=three stars\n10000204=yes\n10000003=no\n10000205=10000205\n"
                  "60000012=60000012\n60000010=shop\n60000011=later\n10000208=wait\n10000206=filling\n");
        // A cap of 50 is far above what most feeds here reach; the tests about the cap set their
        // own, 5 or 26.
        role()->setGerAndItemMaxLv(50);
        clearPrompts();
    }
    // star must be 1 to 5, the types in the table. exp is what the general has gathered itself,
    // half of which counts when it is eaten.
    GerData* food(uint64_t uid, int star, uint64_t exp = 0) {
        GerData* g = addGer(uid, static_cast<uint16_t>(3000 + star));
        g->setGerExp(exp);
        return g;
    }
    template <class T>
    T* open(T* window) {
        scene()->addChild(window);
        step();
        return window;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Makes a general count as starred. The request has to go first, because the reply carries no
    // uid that would tell whom it is about. The step delivers the reply, so call this before the
    // screen asks.
    void starUp(uint64_t uid) {
        QZ_StarGerManager::getInstance()->cs_gerstar_info(uid);
        wire().reply(13802).u8(0).u16(0).push();
        step();
    }
    // The uids 10422 carried.
    std::vector<uint64_t> sentFood() {
        // Reads the last request alone. Fields are taken in wire order, so the leading u64 must be
        // read and dropped to reach the count and the uids after it. The result is empty when
        // nothing was sent.
        std::vector<uint64_t> out;
        const auto* req = wire().lastSent(general_ids::kGerEat);
        if (!req) return out;
        auto f = req->fields();
        f.u64();
        for (uint16_t n = f.u16(); n > 0; --n) out.push_back(f.u64());
        return out;
    }
};

TEST_F(GerLevelUpTest, FoodExperienceByStarTruncatedAfterEachGeneral) {
    const int64_t plain[] = {10, 20, 50, 100, 200};
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(Feed::addFood(0, s, 0), plain[s - 1]) << s;
    // 50 for three stars plus half of 101 is 100.5, cut to 100. A star outside 1 to 5 gives 0,
    // even with experience of its own.
    EXPECT_EQ(Feed::addFood(0, 3, 101), 100);
    EXPECT_EQ(Feed::addFood(0, 6, 100), 0);
    // Two halves are truncated one by one: 50 + 50 and 50 + 50, not 201.
    EXPECT_EQ(Feed::addFood(Feed::addFood(0, 3, 101), 3, 101), 200);

    addGer(1, 3004, 0, 1);
    Feed* s = open(Feed::create(1));
    for (int st = 1; st <= 5; ++st) s->addData(food(10 + static_cast<uint64_t>(st), st));
    s->addData(food(20, 3, 101));
    s->reloadData();
    // 10 + 20 + 50 + 100 + 200 = 380 for the five plain generals, and 50 + 50 = 100 for the one
    // with 101 experience. The total of 480 lies between 400, where level 5 starts, and 500.
    EXPECT_EQ(s->getFoodExp(), 480);
    EXPECT_EQ(textOf(s->getLabel("m_pTextExp")), "exp 480");
    EXPECT_EQ(textOf(s->getLabel("m_pTextLevel")), "L1->5");  // 480 experience: level 5
    // Six generals take slots 1 to 6, one child in each.
    EXPECT_EQ(s->getSlot(6)->getChildrenCount(), 1u);
    EXPECT_EQ(s->getSlot(7)->getChildrenCount(), 0u);
}

// A level equal to the cap is already refused. Food is added first, so the refusal cannot come
// from an empty screen.
TEST_F(GerLevelUpTest, TargetAtTheCapIsRefusedByEveryLevelButton) {
    role()->setGerAndItemMaxLv(5);
    addGer(1, 3004, 0, 5);
    Feed* s = open(Feed::create(1));
    s->addData(food(2, 1));
    s->onUpdateClick(nullptr);
    s->onAutoUpdateClick(nullptr);
    s->onOneUpdateClick(nullptr);
    EXPECT_EQ(prompts(), "toast(60000241)\ntoast(60000241)\ntoast(60000241)");
    EXPECT_EQ(wire().sentCount(general_ids::kGerEat), 0u);
}

// Without a target the labels keep their plain texts with no numbers, and the name is a single
// space. The button is disabled, yet the handler called directly still refuses by itself.
TEST_F(GerLevelUpTest, NoTargetShowsTheBareTextsAndRefuses) {
    Feed* s = open(Feed::create(Feed::kNoTarget));
    EXPECT_EQ(textOf(s->getLabel("m_pTextAttack")), "A");
    EXPECT_EQ(textOf(s->getLabel("m_pTextNextExp")), "N");
    EXPECT_EQ(textOf(s->getLabel("m_pGerName")), " ");
    EXPECT_FALSE(s->getUpdateButton()->isEnabled());
    s->onUpdateClick(nullptr);
    EXPECT_EQ(prompts(), "toast(10000199)");
}

TEST_F(GerLevelUpTest, EightFoodFillTheScreen) {
    addGer(1, 3004, 0, 1);
    Feed* s = open(Feed::create(1));
    for (uint64_t uid = 2; uid <= 9; ++uid) EXPECT_TRUE(s->addData(food(uid, 1)));
    // The ninth is turned away and the list stays at eight; the automatic fill then has no place
    // left and says so.
    EXPECT_FALSE(s->addData(food(10, 1)));
    EXPECT_EQ(s->getChosenList()->count(), 8u);
    s->onAutoUpdateClick(nullptr);
    EXPECT_EQ(prompts(), "toast(10000205)");
}

TEST_F(GerLevelUpTest, AutomaticFillSkipsLineupTargetAndThreeStarsAndTakesEight) {
    addGer(1, 3004, 0, 1);
    putInTeam(0, food(2, 1));
    food(3, 3);
    // Ten equal candidates for eight places: 13 down to 6 are taken, while 4 and 5 are left over.
    for (uint64_t uid = 4; uid <= 13; ++uid) food(uid, 2);
    Feed* s = open(Feed::create(1));
    s->onAutoUpdateClick(nullptr);
    EXPECT_NE(prompts().find("wait(600"), std::string::npos) << prompts();
    // The click just shows the wait; the list is filled in the steps that follow.
    steps(2);
    std::string order;
    for (engine::Ref* r : *s->getChosenList()) order += std::to_string(static_cast<GerData*>(r)->getGerID()) + " ";
    EXPECT_EQ(order, "13 12 11 10 9 8 7 6 ");

    // Nothing to add: the shop is offered.
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    // Only the target and a three-star general are left, and the fill takes neither.
    addGer(1, 3004, 0, 1);
    food(3, 3);
    Feed* bare = open(Feed::create(1));
    clearPrompts();
    bare->onAutoUpdateClick(nullptr);
    steps(2);
    EXPECT_EQ(bare->getChosenList()->count(), 0u);
    EXPECT_NE(prompts().find("confirm(|60000012|shop|later)"), std::string::npos) << prompts();
}

// Letters, a started star and three stars each ask before the feed, and a plain food goes out at
// once. One yes covers the whole feed: the second general is starred too in the asking cases, but
// is sent without another question.
TEST_F(GerLevelUpTest, WarningsPerFoodInOrder) {
    struct Case {
        const char* name;
        bool letters, starred;
        int star;
        const char* said;
    } cases[] = {
        {"letters first", true, false, 1, "letters"},
        {"starred", false, true, 1, "starred"},
        {"three stars", false, false, 3, "three stars"},
        {"plain", false, false, 2, nullptr},
    };
    for (const Case& c : cases) {
        QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
        addGer(1, 3004, 0, 1);
        GerData* first = food(2, c.star);
        if (c.letters) first->setGerLetterLevel(1);
        if (c.starred) starUp(2);
        GerData* second = food(3, 1);
        if (c.said) starUp(3);  // a starred second never speaks before the first's warning
        Feed* s = open(Feed::create(1));
        s->addData(first);
        s->addData(second);
        clearPrompts();
        // The request count below is for this case alone.
        wire().clearSent();
        s->onUpdateClick(nullptr);
        if (c.said) {
            EXPECT_EQ(prompts(), std::string("removeALLMessage\nconfirm(sure?|") + c.said + "|yes|no)") << c.name;
            EXPECT_EQ(wire().sentCount(general_ids::kGerEat), 0u) << c.name;
            pressFirst();
        }
        EXPECT_EQ(wire().sentCount(general_ids::kGerEat), 1u) << c.name;
        EXPECT_EQ(sentFood(), (std::vector<uint64_t>{2, 3})) << c.name;
        // The cases use the same uids again, so the old screen and the starred marks of 2 and 3
        // must be gone before the next one.
        s->removeFromParent();
        QZ_StarGerManager::destroyInstance();
    }
}

TEST_F(GerLevelUpTest, FeedCrossingTwoLevelsStepsTheBarAndTheLevel) {
    GerData* target = addGer(1, 3004, 0, 1);
    // Level 1 runs from 0 to 100, so 50 is half the bar.
    target->setGerExp(50);
    Feed* s = open(Feed::create(1));
    EXPECT_FLOAT_EQ(s->getBar()->getPercentage(), 50.0f);
    s->addData(food(2, 2, 400));  // 220
    s->onUpdateClick(nullptr);
    ASSERT_EQ(wire().sentCount(general_ids::kGerEat), 1u);
    // The reply brings neither level nor experience, so the target is changed before it arrives.
    // Level 3 runs from 200 to 300, which puts 250 at half the bar again.
    target->setGerLevel(3);
    target->setGerExp(250);
    wire().reply(general_ids::kGerEatReply).u8(1).u64(0).push();
    step();
    // One food was eaten, so just the first slot lights up.
    EXPECT_TRUE(shown(s->getEffect(1)));
    EXPECT_FALSE(shown(s->getEffect(2)));
    EXPECT_EQ(s->getChosenList()->count(), 0u);
    // The bar moves over many frames. It fills twice, for 1 to 2 and 2 to 3, before it stops at
    // its final place.
    steps(80);
    EXPECT_EQ(s->getChangeLevelCount(), 2);
    EXPECT_EQ(s->getShownLevel(), 3);
    EXPECT_EQ(textOf(s->getLabel("m_pTextLevel")), "L3");
    EXPECT_FLOAT_EQ(s->getBar()->getPercentage(), 50.0f);
    s->changeLevel();
    EXPECT_EQ(textOf(s->getLabel("m_pTextLevel")), "L3") << "never above the general's level";
    // A failure keeps the food and the labels.
    s->addData(food(3, 1));
    // Any food chosen after the success has to survive a result of 2.
    wire().reply(general_ids::kGerEatReply).u8(2).u64(0).push();
    step();
    EXPECT_EQ(s->getChosenList()->count(), 1u);
}

// ---------------------------------------------------------------- the auto level-up popup

class GerAutoLevelUpTest : public GerLevelUpTest {
protected:
    // Opens the popup the way a player does, from the screen's own button. The result is null if
    // the screen has no sublayer or one of another kind.
    Auto* popup(Feed* screen) {
        screen->onOneUpdateClick(nullptr);
        step();
        return dynamic_cast<Auto*>(screen->getSubLayer());
    }
};

// One general is in the line-up and the other has three stars, so neither is usable. The chosen
// levels still stay at 1, their lowest value, even though the room is 0.
TEST_F(GerAutoLevelUpTest, NoUsableFoodLeavesNoRoom) {
    addGer(1, 3004, 0, 1);
    putInTeam(0, food(2, 1));
    food(3, 3);
    Feed* s = open(Feed::create(1));
    Auto* a = popup(s);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getLevelRoom(), 0);
    EXPECT_EQ(a->getChosenLevels(), 1);
    // Picked food over usable food.
    EXPECT_EQ(textOf(a->getEatLabel()), "0/0");
    EXPECT_EQ(a->getEatLabel()->getColor(), engine::Color3B(255, 0, 0));
    a->onAdd10Click(nullptr);
    EXPECT_EQ(a->getChosenLevels(), 1);
    clearPrompts();
    a->onAutoUpdateClick(nullptr, 0);
    EXPECT_EQ(prompts(), std::string("toast(") + Auto::kNoFoodText + ")");
    EXPECT_EQ(wire().sentCount(general_ids::kGerEat), 0u);
}

// The cap of 26 less level 1 leaves a room of 25. The food gives 20 + 10000 / 2 = 5020, while
// level 26 needs 2500, so the cap and not the food sets the limit.
TEST_F(GerAutoLevelUpTest, ChosenLevelsStayWithinTheRoom) {
    role()->setGerAndItemMaxLv(26);
    addGer(1, 3004, 0, 1);
    food(2, 2, 10000);  // 5020: every level to the cap
    Feed* s = open(Feed::create(1));
    Auto* a = popup(s);
    ASSERT_EQ(a->getLevelRoom(), 25);
    // 1 + 10 + 9 = 20; ten more would make 30 and is held at 25.
    a->onAdd10Click(nullptr);
    for (int i = 0; i < 9; ++i) a->onAdd1Click(nullptr);
    ASSERT_EQ(a->getChosenLevels(), 20);
    a->onAdd10Click(nullptr);
    EXPECT_EQ(a->getChosenLevels(), 25);
    a->onAdd1Click(nullptr);
    EXPECT_EQ(a->getChosenLevels(), 25);
    EXPECT_EQ(textOf(a->getLevelLabel()), "1->26");
    // 25 - 10 - 10 - 1 - 1 = 3; ten less would fall below 1 and is held there.
    a->onDec10Click(nullptr);
    a->onDec10Click(nullptr);
    a->onDec1Click(nullptr);
    a->onDec1Click(nullptr);
    ASSERT_EQ(a->getChosenLevels(), 3);
    a->onDec10Click(nullptr);
    EXPECT_EQ(a->getChosenLevels(), 1);
    a->onDec1Click(nullptr);
    EXPECT_EQ(a->getChosenLevels(), 1);
}

// 10 experience is short of the 100 for level 2, so the room is 0. The food is picked all the
// same, and the label shows one level as its minimum.
TEST_F(GerAutoLevelUpTest, ActualLevelsAreWhatThePickedFoodReachesAndAtLeastOne) {
    addGer(1, 3004, 0, 1);
    food(2, 1);  // 10
    Feed* s = open(Feed::create(1));
    Auto* a = popup(s);
    EXPECT_EQ(a->getLevelRoom(), 0);
    EXPECT_EQ(a->getActualLevels(), 1);
    EXPECT_EQ(textOf(a->getLevelLabel()), "1->2");
    EXPECT_EQ(a->getChosenCount(), 1);
}

TEST_F(GerAutoLevelUpTest, TwelveFoodAreSentAndEightLight) {
    addGer(1, 3004, 0, 1);
    // 10 + 14 / 2 = 17 each, so all fourteen give 238. That passes level 3 at 200 but not level 4
    // at 300, hence a room of 2.
    for (uint64_t uid = 2; uid <= 15; ++uid) food(uid, 1, 14);  // 17 each
    Feed* s = open(Feed::create(1));
    Auto* a = popup(s);
    ASSERT_EQ(a->getLevelRoom(), 2);
    // Two levels need 200: eleven generals give 187 and twelve give 204, so two stay behind. The
    // popup may go past the eight that addData allows.
    a->onAdd1Click(nullptr);
    EXPECT_EQ(a->getChosenCount(), 12);
    EXPECT_EQ(textOf(a->getEatLabel()), "12/14");
    EXPECT_EQ(s->getChosenList()->count(), 12u);
    a->onAutoUpdateClick(nullptr, 0);
    std::vector<uint64_t> sent = sentFood();
    ASSERT_EQ(sent.size(), 12u);
    // Picked from the highest uid down, 15 to 4.
    EXPECT_EQ(sent.front(), 15u);
    EXPECT_EQ(sent.back(), 4u);
    // Keeps the popup alive after it closes, so that its parent can still be read below.
    a->retain();
    wire().reply(general_ids::kGerEatReply).u8(1).u64(0).push();
    step();
    // The screen has eight slots to light, however many generals were sent.
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(shown(s->getEffect(i))) << i;
    steps(2);
    EXPECT_EQ(a->getParent(), nullptr) << "the popup closed";
    a->release();
}

TEST_F(GerAutoLevelUpTest, CancelEmptiesTheFood) {
    addGer(1, 3004, 0, 1);
    for (uint64_t uid = 2; uid <= 4; ++uid) food(uid, 1, 14);
    Feed* s = open(Feed::create(1));
    Auto* a = popup(s);
    // 3 x 17 = 51 does not reach level 2, so all the food is picked. It sits in the screen's own
    // list, which closing the popup has to empty.
    EXPECT_EQ(s->getChosenList()->count(), 3u);  // 51 of the 100 asked
    a->onCloseClick(nullptr, 0);
    EXPECT_EQ(s->getChosenList()->count(), 0u);
    EXPECT_EQ(wire().sentCount(general_ids::kGerEat), 0u);
}

}  // namespace
}  // namespace gerview
