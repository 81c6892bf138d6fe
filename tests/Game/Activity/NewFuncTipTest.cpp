// The new-feature tip: the feature a level opens, its close callback, the king's hall answered by
// the tip itself and the goes whose replies come after the tip has closed.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/Activity/QZ_NewFuncTipRoute.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Scene.h"

namespace activitytest {
namespace {

// The tests set a level at which some feature opens, let the tip show itself and then close it or
// follow its go button. The callee counts the close callbacks. A go either keeps the tip on the
// scene until the answer comes or closes it at once and leaves the reply to the route, which
// remembers the number it waits for. Removal is checked after a step.
class Callee : public engine::Ref {
public:
    void done(engine::Ref*) { ++calls; }
    int calls = 0;
};

class NewFuncTipTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000219=Tking\n30000792=Tcity2\n");
    }
    QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
    // Searches the scene's direct children and returns null if no tip is among them, also when the
    // scene has no child array.
    QZ_LayerNewFuncTip* shownTip() {
        engine::Array* children = scene()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* tip = dynamic_cast<QZ_LayerNewFuncTip*>(children->objectAtIndex(i))) return tip;
        return nullptr;
    }
    // The level is set first, since the tip picks its feature from the role's current level. No
    // callback is given, so these tips close without one.
    QZ_LayerNewFuncTip* openAt(int level) {
        role()->setLevel(level);
        EXPECT_TRUE(QZ_LayerNewFuncTip::getIsGoNewTip(nullptr, nullptr));
        return shownTip();
    }
};

TEST_F(NewFuncTipTest, TheFirstFeatureOfTheLevelWinsAndOtherLevelsShowNothing) {
    role()->setRoleAdventureLimit(10);
    role()->setRolePvpLimit(10);
    role()->setRoleKingLimit(12);
    // Two features open at level 10; the lower index, 0, wins.
    EXPECT_EQ(QZ_LayerNewFuncTip::featureAt(10), 0);
    EXPECT_EQ(QZ_LayerNewFuncTip::featureAt(12), 5);
    // Level 11 is past the limit 10 and below 12, yet nothing shows: a feature needs exactly its
    // level, not at least it.
    role()->setLevel(11);
    EXPECT_FALSE(QZ_LayerNewFuncTip::getIsGoNewTip(nullptr, nullptr));
    EXPECT_EQ(shownTip(), nullptr);
}

TEST_F(NewFuncTipTest, TheCloseCallsBackOnceAndRemovesTheTip) {
    role()->setRoleAdventureLimit(5);
    role()->setLevel(5);
    // The test holds its own reference until the release at the end, so the counter can still be
    // read after the tip is gone.
    Callee* callee = new Callee();
    ASSERT_TRUE(QZ_LayerNewFuncTip::getIsGoNewTip(callee, callfuncO_selector(Callee::done)));
    QZ_LayerNewFuncTip* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    tip->onCloseClick(nullptr, 0);
    // The second close comes before the step, while the tip may still be there; the callback must
    // not run again.
    tip->onCloseClick(nullptr, 0);
    step();
    EXPECT_EQ(callee->calls, 1);
    EXPECT_EQ(shownTip(), nullptr);
    callee->release();
}

TEST_F(NewFuncTipTest, TheKingsHallKeepsTheTipUntilItsAnswer) {
    role()->setRoleKingLimit(12);
    QZ_LayerNewFuncTip* tip = openAt(12);
    ASSERT_NE(tip, nullptr);
    // Earlier requests are dropped so that the list below holds only what the go sends.
    wire().clearSent();
    tip->onGoIndexClick(nullptr, 0);
    step();
    EXPECT_EQ(sentGameRequests(wire()), "12101 ");
    // It is still the same tip after a full step, waiting for the reply.
    ASSERT_EQ(shownTip(), tip);
    // The empty answer is enough: the tip closes and its toast appears.
    push(testsupport::WireFrame(12103));
    step();
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_TRUE(prompted("toast(Tking)"));
}

TEST_F(NewFuncTipTest, TheCityGoClosesAtOnceAndItsReplyComesAfter) {
    // The city's level comes from the city battle data, not from the role's limits.
    QZ_CityBattleData::getInstance()->setCityBattleLevel(20);
    QZ_LayerNewFuncTip* tip = openAt(20);
    ASSERT_NE(tip, nullptr);
    // A buy-back reply before any go routes nothing.
    EXPECT_FALSE(QZ_NewFuncTipRoute::isAwaiting(15502));
    tip->onGoIndexClick(nullptr, 0);
    step();
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_TRUE(QZ_NewFuncTipRoute::isAwaiting(15206));
    // The tip is already gone, so the route handles this reply; its code 2 selects the text
    // Tcity2.
    push(testsupport::WireFrame(15206).u8(2));
    EXPECT_TRUE(prompted("toast(Tcity2)"));
    // One reply ends the wait, so a later 15206 is not taken for the answer to this go.
    EXPECT_FALSE(QZ_NewFuncTipRoute::isAwaiting(15206));
}

}  // namespace
}  // namespace activitytest
