// The binding convention (the one-line macros), the numbered-member window and the window registry.
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutMemberAutoBinding.h"
#include "QZ_LayerSample.h"
#include "UIFixture.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/Sprite.h"
#include "platform/PlatformLog.h"

namespace uitest {
namespace {

using engine::LayoutBuilder;
using engine::LayoutNodeBuilder;

// Writes small layout files under the resource root, lets windows load them, and checks which
// nodes and handlers ended up bound. Nodes carry tags so that the tests can reach them without
// going through the window's own fields.
class BindingTest : public UIFixture {
protected:
    // Has to run before the screen that loads the file is created. ASSERT_TRUE leaves only this
    // helper, so after a failed write the calling test still goes on.
    void writeSample(const LayoutNodeBuilder& root) {
        ASSERT_TRUE(LayoutBuilder(root).writeTo(resourceRoot() + "/ccbfiles/gui_sample.ccbi"));
    }
};

// The sample screen on a layout with a tag per node, so the test can find them.
TEST_F(BindingTest, SampleScreen_BindsItsMembersAndHandlersByName) {
    // The stars are picked around the range 1 to 8: star1 and star4 lie inside it, star9 just
    // outside.
    writeSample(LayoutNodeBuilder("Layer")
                    .child(LayoutNodeBuilder("LabelTTF").member("m_pLabelName").tag(1))
                    .child(LayoutNodeBuilder("Node").member("m_pNodeIcon"))
                    .child(LayoutNodeBuilder("Sprite").member("star1").tag(11))
                    .child(LayoutNodeBuilder("Sprite").member("star4").tag(14))
                    .child(LayoutNodeBuilder("Sprite").member("star9").tag(19))
                    .child(LayoutNodeBuilder("Menu").child(
                        LayoutNodeBuilder("MenuItemImage").tag(2).menuSelector("onCloseClick")))
                    .child(LayoutNodeBuilder("ControlButton")
                               .customClass("ButtonWithFX")
                               .member("m_pButtonOk")
                               .tag(3)
                               .controlSelector("onConfirmClicked", 32)));
    // The name is set before the screen exists, so its first refresh already finds it.
    QZ_RoleData::getInstance()->setName("Cao Cao");
    ProbeWindow* below = window("Below");
    scene()->addChild(below);
    QZ_LayerSample* s = QZ_LayerSample::create();
    ASSERT_NE(s, nullptr);
    below->pushLayer(s, true);
    step();
    engine::Node* root = s->getRootNode();
    EXPECT_EQ(static_cast<engine::LabelTTF*>(root->getChildByTag(1))->getString(), "Cao Cao");
    EXPECT_TRUE(root->getChildByTag(11)->isVisible());
    EXPECT_FALSE(root->getChildByTag(14)->isVisible());  // bound: star 4 of 8
    EXPECT_TRUE(root->getChildByTag(19)->isVisible());   // beyond the array: nobody's
    // A member bound to a node of the wrong type logs a line with this text, so a count of 0 means
    // that the types matched.
    EXPECT_EQ(m_log.count(" function:"), 0);

    // The cast also proves that the layout's custom class produced a ButtonWithFX and not a plain
    // control button.
    auto* ok = dynamic_cast<ButtonWithFX*>(root->getChildByTag(3));
    ASSERT_NE(ok, nullptr);
    ok->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    // The recorded call shows that the touch event reached the handler named in the layout.
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->calls().back(), "wait(15)");

    // The name changes after the message but before the tick, and the label must show the later
    // one. A refresh done inside onMessage would have left "Cao Cao" there.
    s->onMessage(10618, nullptr);
    QZ_RoleData::getInstance()->setName("Liu Bei");
    step();
    EXPECT_EQ(static_cast<engine::LabelTTF*>(root->getChildByTag(1))->getString(), "Liu Bei");

    // Names resolve by exact spelling, case included, and only when the target is the screen
    // itself. A failed lookup gives nullptr, so the result must be checked before it is called
    // through.
    EXPECT_EQ(s->onResolveCCBCCMenuItemSelector(s, "onCloseClick") != nullptr, true);
    EXPECT_EQ(s->onResolveCCBCCMenuItemSelector(s, "onCloseclick"), nullptr);
    EXPECT_EQ(s->onResolveCCBCCMenuItemSelector(engine::Node::create(), "onCloseClick"), nullptr);
    EXPECT_EQ(s->onResolveCCBCCControlSelector(s, "onClose"), nullptr);
    (s->*s->onResolveCCBCCMenuItemSelector(s, "onCloseClick"))(nullptr);  // pops: Below comes back
    // The parent is back as soon as the handler returns, but the reset count is read only after a
    // tick.
    EXPECT_EQ(below->getParent(), scene());
    step();
    EXPECT_EQ(below->resets, 1);
}

TEST_F(BindingTest, MemberOfAnotherType_LoggedOnceAndCountsAsBound) {
    writeSample(LayoutNodeBuilder("Layer").child(LayoutNodeBuilder("Sprite").member("m_pLabelName").tag(1)));
    // Drops earlier records, so the lines collected below come from this load alone.
    m_log.clear();
    QZ_LayerSample* s = QZ_LayerSample::create();
    scene()->addChild(s);
    step();
    std::vector<engine::LogRecord> lines;
    for (const engine::LogRecord& r : m_log.records())
        if (r.text.find(" function:") != std::string::npos) lines.push_back(r);
    // An ASSERT, because lines[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LOG_ERROR);
    EXPECT_EQ(lines[0].tag, platform::kAssertTag);
    // The search text stops at "line:", so moving the binding within its source file does not
    // break this test.
    EXPECT_NE(lines[0].text.find("tests/Game/UI/QZ_LayerSample function:onAssignCCBMemberVariable line:"),
              std::string::npos);
}

// A window of its own, to look at the field: binding the same name twice keeps the second node.
class TwoLabels : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(TwoLabels)
    ~TwoLabels() override { engine::safeRelease(m_pTitle); }
    // True means that the name is handled here, even when the node has the wrong type. False is
    // left for names this window does not know and for other targets.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override {
        QZ_BIND_BASE(QZ_LayerWindow);
        QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
        return false;
    }
    // Holds a reference of its own, which the destructor gives back; it may be null by then, as
    // after the wrong-type binding in the test below.
    engine::LabelTTF* m_pTitle = nullptr;
};

TEST_F(BindingTest, SameNameBoundTwice_KeepsTheSecondAndReleasesTheFirst) {
    TwoLabels* w = TwoLabels::create();
    engine::LabelTTF* first = engine::LabelTTF::create();
    engine::LabelTTF* second = engine::LabelTTF::create();
    // The scopes keep the three objects alive once the pool is drained. From then on each count is
    // 1 for the scope, plus 1 while the field holds the label.
    engine::RetainScope k1(w), k2(first), k3(second);
    step();  // the pool lets go of them: one reference each, ours
    EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "m_pTitle", first));
    EXPECT_EQ(first->getReferenceCount(), 2);
    EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "m_pTitle", second));
    EXPECT_EQ(w->m_pTitle, second);
    // Replacing the label gave up the window's reference, so just the scope's is left.
    EXPECT_EQ(first->getReferenceCount(), 1);
    EXPECT_EQ(second->getReferenceCount(), 2);
    // A node of another type still returns true, but it empties the field and releases the label
    // held there. The old label does not stay bound.
    EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "m_pTitle", engine::Node::create()));  // another type
    EXPECT_EQ(w->m_pTitle, nullptr);
    EXPECT_EQ(second->getReferenceCount(), 1);
    EXPECT_FALSE(w->onAssignCCBMemberVariable(w, "m_pUnknown", second));
    EXPECT_FALSE(w->onAssignCCBMemberVariable(engine::Node::create(), "m_pTitle", second));
}

// numberedIndex turns a number in the given range into a zero-based index: "m_pShipBuild3_bg" with
// 1 to 6 gives 3 - 1 = 2. Numbers outside the range, missing digits and a missing suffix all give
// -1, so callers must test for it before indexing.
TEST(LayoutBindingHelpers, NumberedNamesAndSourcePaths) {
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("star1", "star%d", 1, 8), 0);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("star8", "star%d", 1, 8), 7);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("star9", "star%d", 1, 8), -1);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("star0", "star%d", 1, 8), -1);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("star", "star%d", 1, 8), -1);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("starx", "star%d", 1, 8), -1);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("m_pShipBuild3_bg", "m_pShipBuild%d_bg", 1, 6), 2);
    EXPECT_EQ(QZ_LayoutBinding::numberedIndex("m_pShipBuild3", "m_pShipBuild%d_bg", 1, 6), -1);
    // The path is kept from "Classes/" on, without its extension, and the UI folder under Game is
    // left out. A path without "Classes/" only loses its extension.
    EXPECT_STREQ(QZ_LayoutBinding::sourcePath("/work/x/Classes/Game/UI/QZ_Message.cpp"), "Classes/Game/QZ_Message");
    EXPECT_STREQ(QZ_LayoutBinding::sourcePath("/w/Classes/Game/QZ_SceneMain.cpp"), "Classes/Game/QZ_SceneMain");
    EXPECT_STREQ(QZ_LayoutBinding::sourcePath("/w/Classes/Common/LogSystem.cpp"), "Classes/Common/LogSystem");
    EXPECT_STREQ(QZ_LayoutBinding::sourcePath("/w/Classes/SinaWeibo/QZ_LayerWeiboShare.cpp"),
                 "Classes/SinaWeibo/QZ_LayerWeiboShare");
    EXPECT_STREQ(QZ_LayoutBinding::sourcePath("plain.cpp"), "plain");
}

// --- numbered members

TEST_F(BindingTest, NumberedMembers_StoredByNumberAndAllCountAsBound) {
    // "12" appears twice to force a replacement, and "7x" has a digit followed by a letter. "0"
    // and "tutorial" both come out as number 0, which is not stored.
    ASSERT_TRUE(LayoutBuilder(LayoutNodeBuilder("Layer")
                                  .child(LayoutNodeBuilder("LabelTTF").member("12").tag(1))
                                  .child(LayoutNodeBuilder("LabelTTF").member("12").tag(2))
                                  .child(LayoutNodeBuilder("Node").member("7x"))
                                  .child(LayoutNodeBuilder("Node").member("0"))
                                  .child(LayoutNodeBuilder("Node").member("tutorial")))
                    .writeTo(resourceRoot() + "/ccbfiles/gui_numbered.ccbi"));
    QZ_RoleData::getInstance()->setLevel(1);
    QZ_LayoutMemberAutoBinding* w = QZ_LayoutMemberAutoBinding::create();
    engine::RetainScope keep(w);
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::Node* root = reader->readNodeGraphFromFile("gui_numbered", w);
    ASSERT_NE(root, nullptr);
    w->addChild(root);
    // Without this tick the pool would still hold references, and the count of 1 checked below
    // would not be reached.
    step();  // the pool lets go of the new nodes
    ASSERT_NE(w->getItem(12), nullptr);
    EXPECT_EQ(w->getItem(12)->getTag(), 2);  // the second replaced the first
    EXPECT_EQ(root->getChildByTag(1)->getReferenceCount(), 1);  // released: only the tree holds it
    EXPECT_NE(w->getItem(7), nullptr);
    // The two entries are 12 and 7.
    EXPECT_EQ(w->getItemEntryCount(), 2u);
    EXPECT_EQ(w->getTutorialNodes()->count(), 0u);  // the window base's hook is not asked
    // A name without a number is still reported as bound although nothing is stored for it; a
    // foreign target is refused.
    EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "letters", engine::Node::create()));
    EXPECT_FALSE(w->onAssignCCBMemberVariable(root, "5", engine::Node::create()));

    w->setItemText(12, "hello");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(w->getItem(12))->getString(), "hello");
    // Item 7 is a plain node, so the call must pass without treating it as a label.
    w->setItemText(7, "not a label");
    w->visiableItem(7, false);
    EXPECT_FALSE(w->getItem(7)->isVisible());
    engine::Node* child = engine::Node::create();
    w->itemAddChild(7, child, 44);
    EXPECT_EQ(w->getItem(7)->getChildByTag(44), child);
    w->itemAddChild(99, engine::Node::create());  // no entry: nothing, an empty entry left behind
    w->visiableItem(98, true);
    // Two stored items plus the empty entries that the calls for 99 and 98 left behind. Asking for
    // an unknown number through these methods therefore makes the table grow.
    EXPECT_EQ(w->getItemEntryCount(), 4u);
}

TEST(LayoutMemberAutoBindingNumbers, LeadingDigitsOnly) {
    EXPECT_EQ(QZ_LayoutMemberAutoBinding::numberOf("12"), 12u);
    EXPECT_EQ(QZ_LayoutMemberAutoBinding::numberOf("12ab3"), 12u);
    // 0 stands for "no leading digits", so a member really named "0" cannot be told apart from one
    // without a number.
    EXPECT_EQ(QZ_LayoutMemberAutoBinding::numberOf("ab3"), 0u);
    EXPECT_EQ(QZ_LayoutMemberAutoBinding::numberOf(""), 0u);
    // 4294967297 is 2^32 + 1, so keeping the low 32 bits leaves 1.
    EXPECT_EQ(QZ_LayoutMemberAutoBinding::numberOf("4294967297"), 1u);  // cut to 32 bits
}

// --- window registry

class WindowRegistryTest : public UIFixture {
protected:
    // The registry is the shared instance, so each test begins by registering a new panel under
    // the same name.
    void SetUp() override {
        UIFixture::SetUp();
        registry = GameWndManager::getInstance();
        panel = ProbeWindowEx::create(&m_t, &m_life, "P");
        registry->RegisterWnd("QZ_TreasureComposeCompletePanel", panel);
    }
    GameWndManager* registry = nullptr;
    // A plain pointer without a reference of its own; it must not be used once the registry has
    // released the panel and a tick has passed.
    ProbeWindowEx* panel = nullptr;
};

TEST_F(WindowRegistryTest, ReleaseTwiceBeforeATick_ClosesAndReleasesOnce) {
    scene()->addChild(panel);
    step();
    registry->ReleaseWnd("QZ_TreasureComposeCompletePanel");
    registry->ReleaseWnd("QZ_TreasureComposeCompletePanel");
    // Both requests are queued, duplicates included, and the panel stays on the scene until the
    // tick. Handling the list must therefore cope with a name whose window has already gone.
    EXPECT_EQ(registry->getReleaseList().size(), 2u);
    EXPECT_EQ(panel->getParent(), scene());
    step();
    EXPECT_EQ(m_life.of("P"), 1);
    EXPECT_EQ(registry->getWndCount(), 0u);
    EXPECT_TRUE(registry->getReleaseList().empty());
}

TEST_F(WindowRegistryTest, MessagesAndDirty_ReachTheStoredWindow) {
    scene()->addChild(panel);
    step();
    // Empties the trace of what opening the panel wrote, so the comparison below sees just the
    // message and the reset.
    m_t.take();
    registry->SendLocalMessage("QZ_TreasureComposeCompletePanel", 77, nullptr);
    registry->DirtyWnd("QZ_TreasureComposeCompletePanel");
    // Unknown names are ignored and leave nothing in the trace.
    registry->SendLocalMessage("nobody", 1, nullptr);
    registry->DirtyWnd("nobody");
    step();
    EXPECT_EQ(m_t.take(), "P.msg(77) P.reset");
    EXPECT_EQ(registry->QueryWnd("nobody"), nullptr);
}

TEST_F(WindowRegistryTest, OpenUnderAnotherParent_MovesTheWindow) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    scene()->addChild(first);
    scene()->addChild(second);
    registry->OpenWnd("QZ_TreasureComposeCompletePanel", first);
    EXPECT_EQ(panel->getParent(), first);
    // A node has one parent at a time, so opening under the second parent has to take the panel
    // off the first.
    registry->OpenWnd("QZ_TreasureComposeCompletePanel", second);
    EXPECT_EQ(panel->getParent(), second);
    // The choice depends on whether the panel is on the scene, not on the parent passed in: it
    // sits under second here, yet it closes instead of moving to first.
    registry->SwapWnd("QZ_TreasureComposeCompletePanel", first);  // on the scene: closes
    EXPECT_EQ(panel->getParent(), nullptr);
    registry->SwapWnd("QZ_TreasureComposeCompletePanel", first);  // off the scene: opens
    EXPECT_EQ(panel->getParent(), first);
    registry->CloseWnd("QZ_TreasureComposeCompletePanel");
    EXPECT_EQ(panel->getParent(), nullptr);
    // Opening without a parent leaves the window closed.
    registry->OpenWnd("QZ_TreasureComposeCompletePanel", nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(WindowRegistryTest, ReleaseAllAndDestruction_ReleaseEveryWindow) {
    // A manager of its own keeps ReleaseAll away from the shared registry and the panel in it.
    GameWndManager* own = GameWndManager::create();
    engine::RetainScope keep(own);
    own->RegisterWnd("a", ProbeWindowEx::create(&m_t, &m_life, "A"));
    own->RegisterWnd("b", ProbeWindowEx::create(&m_t, &m_life, "B"));
    own->RegisterWnd("a", ProbeWindowEx::create(&m_t, &m_life, "A2"));  // replaces A
    step();
    // Replacing the entry dropped the registry's reference to A, and the tick dropped the pool's,
    // which ended it.
    EXPECT_EQ(m_life.of("A"), 1);
    // Works at once, unlike ReleaseWnd: both counts are checked without a tick in between.
    own->ReleaseAll();
    EXPECT_EQ(m_life.of("B"), 1);
    EXPECT_EQ(m_life.of("A2"), 1);
}

}  // namespace
}  // namespace uitest
