/*
 * Opens popups and a reward cell on the shipped layouts, not on layouts built by the tests, and
 * checks that the members they bind are there. Each Screen row makes one node and answers whether
 * the parts it looks at exist; the single test body then shows the node, searches the log for
 * member assertion lines and takes the node away again. Rows run as separate tests with a new
 * fixture each, so the shipped folder and the two templates are set up every time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/QZ_LayerCommonHelp.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayerRewardTen.h"
#include "Game/UI/QZ_LayerWarningHeader.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "support/GameDataFixture.h"
#include "support/ShippedResources.h"
#include "support/WireHarness.h"

namespace {

class ShippedHelp : public QZ_LayerCommonHelp {
public:
    ENGINE_CREATE_FUNC(ShippedHelp)
    void loadDetail(std::string& text) override { text = "{prop ffffff00-14}Help"; }
};

engine::Array* rewards(int n) {
    engine::Array* a = engine::Array::create();
    // Even positions hold item 3001 and odd ones general 501, each with a count of 2, so slot 0
    // reads Sword*2 and slot 1 Guan*2.
    for (int i = 0; i < n; ++i) a->addObject(QZ_RewardData::makeValue(i % 2 ? 2 : 1, i % 2 ? 501 : 3001, 2));
    return a;
}

// An array the multi-box popup takes over: the caller's own reference (it releases it).
engine::Array* owned(engine::Array* a) {
    a->retain();
    return a;
}

// name becomes the test's suffix, so it has to be unique and made of letters and digits. The rows
// set made before they check anything, so the node can still be shown and removed when the answer
// is false.
struct Screen {
    const char* name;
    // Makes the window and answers whether its layout gave what it shows.
    std::function<bool(engine::Node*& made)> open;
};

class ShippedLayoutsTest : public testsupport::GameDataFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // A fatal failure here also skips the test body, which has nothing to show without the
        // layouts.
        ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles_2", resourceRoot()));
        itemTemplete(3001, "Sword");
        gerTemplete(501, "Guan");
    }
};

// Every window of the toolkit built on the shipped layouts: every member bound (no assertion
// line), shown for a few frames, closed, and nothing left behind (the fixture's leak check).
TEST_P(ShippedLayoutsTest, OpensWithEveryMemberBoundAndCloses) {
    testsupport::WireHarness wire;
    engine::Node* made = nullptr;
    EXPECT_TRUE(GetParam().open(made)) << GetParam().name;
    ASSERT_NE(made, nullptr);
    // A window is pushed onto a parent window; any other node goes straight on the scene.
    if (auto* window = dynamic_cast<QZ_LayerWindow*>(made)) {
        QZ_LayerWindow* parent = QZ_LayerWindow::create();
        m_scene->addChild(parent);
        parent->pushLayer(window, false);
    } else {
        m_scene->addChild(made);
    }
    step(3);
    // A member that fails to bind logs its class, then function: and the handler's name, so this
    // one fragment serves for all the rows.
    EXPECT_FALSE(m_log.contains(" function:")) << GetParam().name;
    m_scene->removeAllChildren();
    // One more frame after the removal, before the fixture looks for leaks.
    step();
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, ShippedLayoutsTest,
    ::testing::Values(
        Screen{"help", [](engine::Node*& m) { auto* h = ShippedHelp::create(); m = h; return h->getNodeDetail() && h->getRichBox(); }},
        Screen{"one", [](engine::Node*& m) { auto* p = QZ_LayerRewardOne::create(1, 3001, 2); m = p;
                          return p->getYesButton() && p->getNoButton() && p->getNameLabel()->getString() == "Sword*2"; }},
        Screen{"oneGer", [](engine::Node*& m) { auto* p = QZ_LayerRewardOne::createGer(2, 501, 1); m = p; return p->getCardHolder() != nullptr; }},
        Screen{"oneGetGer", [](engine::Node*& m) { auto* p = QZ_LayerRewardOne::createGetGer(2, 501, 1, 5, 0); m = p;
                               return p->getMoneyLabel() && p->getCountDownLabel(); }},
        Screen{"oneNoShare", [](engine::Node*& m) { auto* p = QZ_LayerRewardOne::createNoShare(1, 3001, 1, 2); m = p; return p->getTitleLabel() != nullptr; }},
        Screen{"more", [](engine::Node*& m) { auto* p = QZ_LayerRewardMore::create(rewards(3), 0); m = p;
                          // Three rewards are passed, yet slot 7 is asked for too: the layout has
                          // to bind all eight slots, not just those in use.
                          return p->getSlotName(0)->getString() == "Sword*2" && p->getSlotRoot(7) && p->getTimeLabel(); }},
        Screen{"moreLarge", [](engine::Node*& m) { auto* p = QZ_LayerRewardMore::create(rewards(8), 1); m = p; return p->getSlotIcon(7) != nullptr; }},
        Screen{"ten", [](engine::Node*& m) { auto* p = QZ_LayerRewardTen::create(rewards(10)); m = p;
                         // Index 9 is the last of the ten cards.
                         return p->getSlotCard(9) && p->getSlotName(1)->getString() == "Guan*2"; }},
        Screen{"tenGetGer", [](engine::Node*& m) { auto* p = QZ_LayerRewardTen::createGetGer(rewards(2), 1, 0); m = p; return p->getMoneyLabel() != nullptr; }},
        Screen{"multiBox", [](engine::Node*& m) { auto* p = QZ_LayerMultiBoxShow::create(owned(rewards(6)), false); m = p;
                              return p->getScrollView() && p->getExpLabel() && p->getContentHeight() > 0; }},
        Screen{"unit", [](engine::Node*& m) { auto* p = QZ_NodeRewardUnit::create(); m = p; return p->setInfo(1, 3001, 4); }},
        Screen{"header", [](engine::Node*& m) { auto* p = QZ_LayerWarningHeader::create(); m = p;
                            return p->getScrollView()->getViewSize() == engine::Size(320, 24); }}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
