// The tutorial manager: the guide states of 10154, the restored progress, the refusals of a step,
// the tag look-up by guide, completing, the ends of the guides and skipping.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace activitytest {
namespace {

using testsupport::TutorialStep;
using testsupport::WireFrame;

// The tests drive the manager from both sides: the fixture's wire plays the server, and
// setIsOpen() plays the layer that a triggered step would open. The usual order is to put a guide
// in a state, trigger a step, report its layer open, complete it and read stored().
class TutorialTest : public ActivityFixture {
protected:
    void SetUp() override {
        // The first three values of a row are the step's id, the node tag it waits for and the id
        // of its previous step. Ids 200 and 209 are named as previous steps but have no row, and
        // steps 212 and 213 share the previous step 209.
        ActivityFixture::SetUp();
        steps({{1, 2001, 0, 0, "hi", 2}, {2, 1001, 1, 1}, {35, 1002, 2, 1}, {50, 1003, 35},
               {201, 3001, 200}, {203, 3002, 201}, {205, 3003, 203}, {212, 3004, 209}, {213, 3005, 209}});
    }
    void steps(const std::vector<TutorialStep>& rows) {
        // The old instance goes before the table is written, so the next getInstance() makes one
        // that works with the new rows. The pointer is fetched again because the old one dangles
        // from here on.
        QZ_TutorialManager::destroyInstance();
        testsupport::writeTutorialTable(rows);
        tutorial = QZ_TutorialManager::getInstance();
    }
    // The guide state reply of that status and type for a role of that level.
    void state(int level, uint16_t status, uint8_t type) {
        // The level must be in place before the reply is handled, since it decides the outcome:
        // the same status 0 leaves guide 0 at 0 for level 1 but ends it at 109 for level 11.
        role()->setLevel(static_cast<uint16_t>(level));
        wire().reply(10154).u16(status).u8(1).u8(type).push();
        step();
    }
    // The 10155 requests sent, as "(status, type)".
    std::string stored() {
        std::string out;
        // The requests are read without being cleared, so the string covers the whole test in
        // sending order unless the test calls clearSent().
        for (const testsupport::WireRequest& r : wire().sent(10155)) {
            testsupport::WireFields f = r.fields();
            // The status is read in its own statement because both reads advance the same reader
            // and the operands of + have no fixed order of evaluation.
            uint16_t status = f.u16();
            out += "(" + std::to_string(status) + ", " + std::to_string(f.u8()) + ")";
        }
        return out;
    }
    QZ_TutorialManager* tutorial = nullptr;
};

// No state reply has arrived here, and 109 and 250 are the end states of guides 0 and 1. A manager
// that has heard nothing from the server therefore triggers no step.
TEST_F(TutorialTest, TheGuidesStartFinished) {
    EXPECT_EQ(tutorial->getStatusID(0), 109);
    EXPECT_EQ(tutorial->getStatusID(1), 250);
    EXPECT_EQ(tutorial->getCurTypeID(0), 0);
    EXPECT_FALSE(tutorial->getIsOpen());
    EXPECT_FALSE(tutorial->getIsNeedOpen());
    EXPECT_FALSE(tutorial->canTriggerByTagID(2001));
    tutorial->cs_role_get_all_guide_state();
    // One call asks once for each guide, type 1 before type 0. The size is asserted because the
    // next lines index both requests.
    ASSERT_EQ(wire().sent(10153).size(), 2u);
    EXPECT_EQ(testsupport::toHex(wire().sent(10153)[0].body), "01");
    EXPECT_EQ(testsupport::toHex(wire().sent(10153)[1].body), "00");
}

// One state reply and its outcome: after is the expected getStatusID() of that type, sent the
// expected stored() string, empty when nothing may be sent. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct StateCase {
    const char* name;
    int level;
    uint16_t status;
    uint8_t type;
    uint16_t after;
    const char* sent;
};

class TutorialStateTest : public TutorialTest, public ::testing::WithParamInterface<StateCase> {};

// A guide that is refused or was left half-way is closed at its end state and the server is told:
// status 12 of type 0 becomes 109 and sends (109, 0). One already at 109 sends nothing. A fresh
// PvP guide goes from 0 to 200, the previous step of 201.
TEST_P(TutorialStateTest, AGuideRunsOnlyForAYoungRoleAtStateZero) {
    const StateCase& c = GetParam();
    state(c.level, c.status, c.type);
    EXPECT_EQ(tutorial->getTutorialTpye(), c.type);
    EXPECT_EQ(tutorial->getStatusID(c.type), c.after);
    EXPECT_EQ(stored(), c.sent);
    EXPECT_TRUE(tutorial->getIsNeedOpen());
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialStateTest,
                         ::testing::Values(StateCase{"Fresh", 1, 0, 0, 0, ""},
                                           StateCase{"LevelEleven", 11, 0, 0, 109, "(109, 0)"},
                                           StateCase{"LeftHalfWay", 1, 12, 0, 109, "(109, 0)"},
                                           StateCase{"Finished", 1, 109, 0, 109, ""},
                                           StateCase{"PvpPartOne", 1, 209, 1, 250, "(250, 1)"},
                                           StateCase{"PvpFresh", 1, 0, 1, 200, ""}),
                         [](const ::testing::TestParamInfo<StateCase>& i) { return std::string(i.param.name); });

TEST_F(TutorialTest, AFailedOrUnknownStateChangesNothing) {
    // At level 1 an accepted status 0 would move guide 0 to 0, so the 109 checked below shows that
    // none of the replies got through.
    role()->setLevel(1);
    // The middle byte is the result. Only 1 is taken as success; this 2 is logged together with
    // the status.
    wire().reply(10154).u16(0).u8(2).u8(0).push();
    wire().reply(10154).u16(0).u8(1).push();  // no type
    wire().reply(10154).u16(0).u8(1).u8(9).push();
    wire().reply(10156).u8(3).push();
    step();
    EXPECT_EQ(tutorial->getStatusID(0), 109);
    EXPECT_TRUE(m_log.contains("data16:0  data8:2"));
    EXPECT_TRUE(m_log.contains("tutorial status errcode:3  index:0"));
}

// Steps 1, 2 and 35 each name the one before as their previous step, so each can be triggered only
// after the last is completed.
TEST_F(TutorialTest, AFreshGuideRunsItsChainAndEndsAtStep35) {
    state(1, 0, 0);
    EXPECT_FALSE(tutorial->canTriggerByTagID(1001)) << "step 2 waits for step 1";
    EXPECT_TRUE(m_log.contains("prevID tutorial id:2"));
    ASSERT_TRUE(tutorial->canTriggerByTagID(2001));
    EXPECT_TRUE(m_log.contains("=====QZ_TutorialManager::canTriggerByTagID TYPE_GREENHAND tagID=(2001)===="));
    EXPECT_EQ(tutorial->getCurTypeID(0), 1);
    EXPECT_EQ(tutorial->getTutorialNodeTag(), -1) << "no layer open yet";
    // Triggering alone opens nothing. The open flag makes the node tag readable and blocks further
    // triggers until triggerComplete() clears it.
    tutorial->setIsOpen(true);
    EXPECT_EQ(tutorial->getTutorialNodeTag(), 2001);
    EXPECT_TRUE(tutorial->checkDialog());
    EXPECT_FALSE(tutorial->canTriggerByTypeID(2)) << "a layer is open";
    tutorial->triggerComplete(false);
    EXPECT_EQ(tutorial->getStatusID(0), 1);
    EXPECT_FALSE(tutorial->getIsOpen());
    ASSERT_TRUE(tutorial->canTriggerByTagID(1001));
    tutorial->setIsOpen(true);
    tutorial->triggerComplete(false);
    ASSERT_TRUE(tutorial->canTriggerByTagID(1002));
    tutorial->setIsOpen(true);
    tutorial->triggerComplete(false);
    // Each step stores its own id. Step 35 also ends the guide, so (109, 0) follows (35, 0) and
    // step 50 is refused although its previous step 35 is done.
    EXPECT_EQ(stored(), "(1, 0)(2, 0)(35, 0)(109, 0)");
    EXPECT_EQ(tutorial->getStatusID(0), 109);
    EXPECT_EQ(tutorial->getCurTypeID(0), 109);
    EXPECT_FALSE(tutorial->canTriggerByTagID(1003)) << "the guide is finished";
}

TEST_F(TutorialTest, Step35CompletedQuietlyStillSendsTheEnd) {
    // This puts guide 0 at step 2 without a server reply, which is enough for step 35, whose
    // previous step is 2.
    tutorial->change_tutorial_cannel(0, 2);
    ASSERT_TRUE(tutorial->canTriggerByTypeID(35));
    tutorial->setIsOpen(true);
    // With true the step's own (35, 0) is not sent, but the end of the guide still is; otherwise
    // the server would go on holding the guide as running.
    tutorial->triggerComplete(true);
    EXPECT_EQ(stored(), "(109, 0)");
}

// A step without a row counts as passed, and that one rule works both ways. Asked for directly, id
// 77 is refused as passed and never reaches the unknown-id message; as a previous step, the
// missing 0 lets step 1 run.
TEST_F(TutorialTest, TheRefusalsInOrder) {
    tutorial->change_tutorial_cannel(0, 0);
    EXPECT_FALSE(tutorial->canTriggerByTypeID(77));
    EXPECT_TRUE(m_log.contains("tutorial check failed:77")) << "an id without a record counts as passed";
    EXPECT_TRUE(m_log.contains("isPassed tutorial id:77"));
    EXPECT_FALSE(m_log.contains("unkown tutorial id:77"));
    ASSERT_TRUE(tutorial->canTriggerByTypeID(1));  // step 1's previous step 0 has no record
    EXPECT_TRUE(tutorial->getIsNeedOpen());
    tutorial->setIsOpen(true);
    tutorial->triggerComplete(false);
    EXPECT_FALSE(tutorial->canTriggerByTypeID(1));
    EXPECT_TRUE(m_log.contains("isPassed tutorial id:1"));
}

// After most steps used here the need-open flag stays set, but triggering 50 or 203 clears it. No
// layer is reported open in between, so the second trigger is not refused for the first.
TEST_F(TutorialTest, Steps50And203LeaveThePollWaiting) {
    tutorial->change_tutorial_cannel(0, 35);
    ASSERT_TRUE(tutorial->canTriggerByTypeID(50));
    EXPECT_FALSE(tutorial->getIsNeedOpen());
    tutorial->change_tutorial_cannel(1, 201);
    ASSERT_TRUE(tutorial->canTriggerByTypeID(203));
    EXPECT_FALSE(tutorial->getIsNeedOpen());
}

TEST_F(TutorialTest, TheRestoreWalkStopsAtAMissingRow) {
    // The restore follows the previous ids back from 6 to 5 and then to 4, which has no row. The
    // walk logs that and ends, with 6 and 5 already marked as passed.
    steps({{5, 1, 4}, {6, 2, 5}});
    tutorial->change_tutorial_cannel(0, 6);
    EXPECT_TRUE(m_log.contains("not find tutorial id:4"));
    EXPECT_TRUE(tutorial->isPassed(6));
    EXPECT_TRUE(tutorial->isPassed(5));
    EXPECT_TRUE(m_log.contains("change_tutorial_cannel id:6  type:0"));
}

TEST_F(TutorialTest, ThePvpGuideByItsParts) {
    tutorial->change_tutorial_cannel(1, 209);
    EXPECT_FALSE(tutorial->canTriggerByTagID(3004)) << "step 212 belongs to part 2";
    EXPECT_TRUE(tutorial->isPassed(205));
    // Setting the state again replaces the earlier one: 203 can be triggered now, although the
    // guide stood at 209 a moment ago.
    tutorial->change_tutorial_cannel(1, 201);
    ASSERT_TRUE(tutorial->canTriggerByTagID(3002));
    EXPECT_TRUE(m_log.contains("TYPE_PVP 1 tagID=(3002)"));
    tutorial->setIsOpen(true);
    tutorial->triggerComplete(false);
    // Completing 203 ends part 1, so the state jumps to 209 and both (203, 1) and (209, 1) are
    // sent. Step 213 does the same for part 2 with 250.
    EXPECT_EQ(tutorial->getStatusID(1), 209);
    EXPECT_EQ(tutorial->getCurTypeID(1), 209);
    tutorial->change_tutorial_cannel(1, 212);
    ASSERT_TRUE(tutorial->canTriggerByTypeID(213));
    tutorial->setIsOpen(true);
    tutorial->triggerComplete(false);
    EXPECT_EQ(stored(), "(203, 1)(209, 1)(213, 1)(250, 1)");
}

TEST_F(TutorialTest, SkippingFinishesTheCurrentGuide) {
    struct Case {
        uint8_t type;
        int current;
        uint16_t after;
    };
    // Guide 1 has two ends, and the current step picks one: skipping at 205 ends part 1 at 209,
    // skipping at 212 ends the whole guide at 250.
    for (Case c : {Case{0, 2, 109}, Case{1, 205, 209}, Case{1, 212, 250}}) {
        tutorial->change_tutorial_cannel(c.type, c.current);
        tutorial->setIsOpen(true);
        // Cleared for each case, so stored() holds only the request of this skip.
        wire().clearSent();
        tutorial->skipTutorial();
        EXPECT_EQ(tutorial->getStatusID(c.type), c.after);
        EXPECT_EQ(tutorial->getCurTypeID(c.type), c.after);
        EXPECT_EQ(stored(), "(" + std::to_string(c.after) + ", " + std::to_string(c.type) + ")");
        EXPECT_FALSE(tutorial->getIsOpen());
        EXPECT_FALSE(tutorial->getIsNeedOpen());
    }
}

// Nothing was triggered, so the current step id is still 0. Completing has to cope with that
// without sending a request.
TEST_F(TutorialTest, WithoutARunningStepCompletingOnlyLogs) {
    tutorial->triggerComplete(false);
    EXPECT_TRUE(m_log.contains("can't find tutorial typeid:0"));
    EXPECT_EQ(stored(), "");
}

// The step's layer goes after the frame; a node of the tag that is not a tutorial layer stays
// (the main scene is the running scene's child 101).
TEST_F(TutorialTest, CompletingRemovesOnlyTheStepsLayer) {
    steps({{1, 101}});
    tutorial->change_tutorial_cannel(0, 0);
    // The plain node shares tag 101 with the dialog and is added first, so a removal that went by
    // the tag alone could take the wrong node.
    engine::Node* main = engine::Node::create();
    main->setTag(101);
    scene()->addChild(main);
    QZ_LayerTutorialDialog* dialog = QZ_LayerTutorialDialog::create("x", true);
    dialog->setTag(101);
    scene()->addChild(dialog);
    // A weak reference does not keep the dialog alive, so it can tell being taken off the scene
    // from being destroyed. The check of getParent() below relies on the object outliving
    // triggerComplete() until the frame is over.
    engine::WeakRef<QZ_LayerTutorialDialog> alive(dialog);
    ASSERT_TRUE(tutorial->canTriggerByTypeID(1));
    tutorial->setIsOpen(true);
    tutorial->triggerComplete(false);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(alive.alive()) << "destroyed after the frame";
    EXPECT_EQ(main->getParent(), scene());
    step();
    EXPECT_FALSE(alive.alive());
}

}  // namespace
}  // namespace activitytest
