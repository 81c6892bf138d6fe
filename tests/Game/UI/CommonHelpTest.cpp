/*
 * Checks a help popup built on QZ_LayerCommonHelp, from turning its text into rich-box markup to
 * closing it. TestHelp supplies the text through loadDetail(), and the fixture writes the layout
 * the popup reads, so a layout must be in place before create() is called. The tests then look at
 * the rich box the popup owns: its text, its locked size, its parent and its clipping.
 * CountingWindow stands below the popup and shows how often closing refreshes it.
 */
#include <gtest/gtest.h>

#include "Game/UI/QZ_LayerCommonHelp.h"
#include "Game/UI/RichBox.h"
#include "UiLayouts.h"
#include "engine/ScissorState.h"
#include "support/GameDataFixture.h"

namespace {

// A feature's help: its text written with braces.
class TestHelp : public QZ_LayerCommonHelp {
public:
    // The text is stored before init() runs because the rich box is already filled when create()
    // returns; set later, it would be missing from the box.
    static TestHelp* create(std::string text) {
        TestHelp* h = new TestHelp();
        h->m_text = std::move(text);
        return engine::autoreleasedIfInit(h, h->init());
    }
    void loadDetail(std::string& text) override { text = m_text; }

private:
    std::string m_text;
};

// A window below that counts its refreshes.
class CountingWindow : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(CountingWindow)
    void onResetWnd() override { ++resets; }
    int resets = 0;
};

class CommonHelpTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Written after the base SetUp and before any popup exists. The 200 x 100 detail area
        // comes back as the box's locked width and height.
        writeResource(QZ_LayerCommonHelp::kLayout, uilayouts::commonHelp(200, 100).toXml());
    }
};

TEST_F(CommonHelpTest, BracesBecomeTagsAndTheBoxFillsTheDetailNode) {
    // The single } between a and b is not part of a tag, yet it also becomes >, so the conversion
    // works character by character and does not pair braces.
    TestHelp* help = TestHelp::create("{prop ffff0000-18}Rules{x} a}b");
    ASSERT_NE(help, nullptr);
    RichBox* box = help->getRichBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), help->getNodeDetail());
    EXPECT_EQ(box->getRbContent().text, "<prop ffff0000-18>Rules<x> a>b");
    EXPECT_FLOAT_EQ(box->getRbContent().lockWidth, 200);
    EXPECT_FLOAT_EQ(box->getRbContent().lockHeight, 100);
    EXPECT_TRUE(box->getRbContent().isLockHeight);
    ASSERT_EQ(box->getParser().getRowElement().size(), 1u);
    EXPECT_EQ(box->getParser().getRowElement()[0].texts.back().color, 0xffff0000u);
    EXPECT_EQ(help->onResolveCCBCCMenuItemSelector(help, "onCloseClick"), menu_selector(QZ_LayerCommonHelp::onCloseClick));
    EXPECT_EQ(help->onResolveCCBCCMenuItemSelector(help, "other"), nullptr);
}

// Without a detail node the box is shown nowhere but stays the popup's: after the frame's pool
// has drained it is still there to read (no dangling pointer), and it goes with the popup.
TEST_F(CommonHelpTest, WithoutTheDetailNodeTheBoxLivesAsLongAsThePopup) {
    writeResource(QZ_LayerCommonHelp::kLayout, engine::LayoutBuilder(engine::LayoutNodeBuilder("Node")).toXml());
    TestHelp* help = TestHelp::create("{prop ffff0000-18}Rules");
    ASSERT_NE(help, nullptr);
    // The popup has no parent here, so without this hold it would go when the frames below drain
    // the pool.
    engine::RetainScope keep(help);
    EXPECT_TRUE(m_log.contains("Classes/Game/QZ_LayerCommonHelp function:"));
    step(2);
    RichBox* box = help->getRichBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(box->getRbContent().text, "<prop ffff0000-18>Rules");
    EXPECT_FLOAT_EQ(box->getRbContent().lockWidth, 0.0f);
}

TEST_F(CommonHelpTest, LongTextScrollsInsideTheDetailAreaAndIsClipped) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "line/n";
    TestHelp* help = TestHelp::create(text);
    m_scene->addChild(help);
    engine::ScissorState::reset();
    step();
    EXPECT_GT(help->getRichBox()->getMaxScroll(), 0.0f);
    ASSERT_GE(engine::ScissorState::pushCount(), 1);
    // The clip's size equals the 200 x 100 detail area given to the layout.
    EXPECT_EQ(engine::ScissorState::calls()[0].rect, engine::Rect(10, 20, 200, 100));
}

TEST_F(CommonHelpTest, ClosingRefreshesTheWindowBelowOnce) {
    CountingWindow* below = CountingWindow::create();
    m_scene->addChild(below);
    step();
    TestHelp* help = TestHelp::create("help");
    below->pushLayer(help, true);
    step();
    // Taken after the popup has opened and a frame has run, so refreshes caused by opening are not
    // counted.
    int before = below->resets;
    help->onCloseClick(nullptr);
    // Three frames rather than one, so that a second refresh in a later frame would show.
    step(3);
    EXPECT_EQ(below->resets, before + 1);
    EXPECT_EQ(below->getParent(), m_scene);
}

}  // namespace
