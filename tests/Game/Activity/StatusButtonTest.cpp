// The two-node status marker: which node it shows, and what it holds.
#include <gtest/gtest.h>

#include "Game/Activity/CStatusButton.h"
#include "engine/AutoreleasePool.h"
#include "engine/Node.h"

namespace {

// Checks that open() shows the on node and hides the off node, that close() does the reverse, and
// that neither changes anything unless both nodes are set. Reference counts show that the button
// holds one reference to each node it was given and drops it when the node is replaced or the
// button destroyed. Pair selects the nodes a parameterised run sets.
struct Pair {
    bool withOn, withOff;
};

class StatusButtonTest : public ::testing::TestWithParam<Pair> {};

TEST(StatusButton, OpenShowsTheOnNodeAndCloseTheOffNode) {
    auto* on = engine::Node::create();
    auto* off = engine::Node::create();
    auto* button = CStatusButton::create();
    button->setOnNode(on);
    button->setOffNode(off);
    button->open();
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    button->close();
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    engine::AutoreleasePool::getInstance()->clear();
}

// A missing node keeps the other as it is, and the destructor releases only what was set.
TEST_P(StatusButtonTest, AMissingNodeChangesNothingAndOnlySetNodesAreReleased) {
    auto* on = engine::Node::create();
    auto* off = engine::Node::create();
    on->retain();
    off->retain();
    // Drops the pool's references, leaving one per node, so the counts below are exact.
    engine::AutoreleasePool::getInstance()->clear();
    // With on visible and off hidden, a close() that acted on a single node would show up as a
    // change.
    off->setVisible(false);
    auto* button = CStatusButton::create();
    button->retain();
    engine::AutoreleasePool::getInstance()->clear();
    if (GetParam().withOn) button->setOnNode(on);
    if (GetParam().withOff) button->setOffNode(off);
    button->open();
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    button->close();
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    // One reference is the test's own, the second the button's.
    EXPECT_EQ(on->getReferenceCount(), GetParam().withOn ? 2 : 1);
    EXPECT_EQ(off->getReferenceCount(), GetParam().withOff ? 2 : 1);
    // This is the button's last reference, so its destructor runs here.
    button->release();
    EXPECT_EQ(on->getReferenceCount(), 1);
    EXPECT_EQ(off->getReferenceCount(), 1);
    on->release();
    off->release();
}

INSTANTIATE_TEST_SUITE_P(OneOrNone, StatusButtonTest,
                         ::testing::Values(Pair{true, false}, Pair{false, true}, Pair{false, false}));

TEST(StatusButton, SettingANewNodeReleasesTheOldOne) {
    auto* first = engine::Node::create();
    auto* second = engine::Node::create();
    first->retain();
    second->retain();
    auto* button = CStatusButton::create();
    button->retain();
    engine::AutoreleasePool::getInstance()->clear();
    button->setOnNode(first);
    // Setting the same node again must not add a second reference.
    button->setOnNode(first);
    EXPECT_EQ(first->getReferenceCount(), 2);
    button->setOnNode(second);
    EXPECT_EQ(first->getReferenceCount(), 1);
    EXPECT_EQ(second->getReferenceCount(), 2);
    button->release();
    EXPECT_EQ(second->getReferenceCount(), 1);
    first->release();
    second->release();
}

}  // namespace
