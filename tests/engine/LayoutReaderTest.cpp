// The layout reader: names, the reading order of a two-level layout with a sub-layout, owners,
// reading without an owner or from bytes, loaders by class name.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/AutoreleasePool.h"
#include "engine/ControlButton.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/PlistReader.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/LayoutProbes.h"
#include "support/WidgetSceneFixture.h"

using namespace engine;
using testsupport::OwnerProbe;

namespace {

// Checks the reader by writing small layouts into the fixture's resource folder, reading them back
// and comparing three things: the node tree returned, the shared transcript m_t and the log. Owner
// probes and LoadedLayer nodes write to the same transcript, so one string shows the order of
// their hooks across both. Taking the transcript empties it, so a test takes it once after a read
// and again after a tap to keep the two apart. SetUp puts the LoadedLayer loader in the shared
// library before any layout that names that class is read.
class LayoutReaderTest : public testsupport::WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        writePng("ui/ok.png", 80, 30);
        // The pointer is static, so every LoadedLayer reports here however it was made. It aims at
        // a member of this fixture, which is why TearDown sets it back to null before the fixture
        // goes.
        testsupport::LoadedLayer::s_transcript = &m_t;
        // The library is a singleton that outlives one test, and one test below unregisters this
        // very name. Registering it for each test keeps the tests independent of their order.
        NodeLoaderLibrary::getInstance()->registerNodeLoader("LoadedLayer", testsupport::LoadedLayerLoader::create());
    }
    void TearDown() override {
        testsupport::LoadedLayer::s_transcript = nullptr;
        WidgetSceneFixture::TearDown();
    }
    // An ASSERT in a helper returns from the helper alone. If the write fails the test is marked
    // failed but runs on, so a null root further down may just be the result of a failed write.
    void writeLayout(const std::string& name, const LayoutBuilder& layout) {
        ASSERT_TRUE(layout.writeTo(resourceRoot() + name));
    }
    // ccbfiles/sub.ccbi: a node (tag 20) with a label member and a menu selector targeting the owner.
    void writeSubLayout() {
        // The root's position (1, 2), scale 3 and tag 20 all differ from what its holder in
        // screen.ccbi gives, so a test can tell which of the two won. The one second sequence
        // differs from the screen's half second for the same reason.
        writeLayout("ccbfiles/sub.ccbi",
                    LayoutBuilder(LayoutNodeBuilder("Node").customClass("LoadedLayer").member("m_pSubRoot").tag(20)
                                      .position(1, 2).scale(3, 3)
                                      .child(LayoutNodeBuilder("LabelTTF").member("m_pSubLabel").tag(21).string("sub"))
                                      .child(LayoutNodeBuilder("Menu").tag(22).child(
                                          LayoutNodeBuilder("MenuItemImage").tag(23).menuSelector("onOk")
                                              .spriteFrame("normalSpriteFrame", "", "ui/ok.png"))))
                        .sequence(0, "Default Timeline", 1.0f));
    }
    // ccbfiles/screen.ccbi: a layer (tag 1) holding a button (2), the sub-layout (3) and a menu (4).
    void writeScreen() {
        // The screen stores just the name of the sub-layout, and the reader opens that file while
        // it reads the screen. Both files must therefore be on disk before the first read.
        writeSubLayout();
        // The menu sits at (0, 0) so that its item's position, (100, 100), is also the point the
        // tests tap. The sub-layout is named with the ending .ccb, which the reader has to turn
        // into .ccbi to find the file.
        writeLayout(
            "ccbfiles/screen.ccbi",
            LayoutBuilder(
                LayoutNodeBuilder("Layer").customClass("LoadedLayer").member("m_pRoot").tag(1)
                    .child(LayoutNodeBuilder("ControlButton").member("m_pButton").tag(2)
                               .controlSelector("onPress", ControlEvent::TouchUpInside).prop("title|1", "String", "Go"))
                    .child(LayoutNodeBuilder("CCBFile").member("m_pSub").tag(3).position(300, 200).scale(0.5f, 0.5f)
                               .rotation(90).subLayout("ccbfiles/sub.ccb"))
                    .child(LayoutNodeBuilder("Menu").member("m_pMenu").tag(4).position(0, 0).child(
                        LayoutNodeBuilder("MenuItemImage").member("m_pOk").tag(5).position(100, 100)
                            .spriteFrame("normalSpriteFrame", "", "ui/ok.png").menuSelector("onOk"))))
                .sequence(0, "Default Timeline", 0.5f));
    }
};

// A bare name gains both the folder and the ending, while a part already present is not added
// twice. A name with another folder, such as ccbfiles_2, keeps it, and .ccb is replaced, not
// extended: obj_cell.ccb becomes obj_cell.ccbi.
TEST_F(LayoutReaderTest, NamesGetTheExtensionAndTheLayoutFolder) {
    EXPECT_EQ(LayoutReader::resolveLayoutName("gui_main"), "ccbfiles/gui_main.ccbi");
    EXPECT_EQ(LayoutReader::resolveLayoutName("gui_main.ccbi"), "ccbfiles/gui_main.ccbi");
    EXPECT_EQ(LayoutReader::resolveLayoutName("ccbfiles/gui_main.ccbi"), "ccbfiles/gui_main.ccbi");
    EXPECT_EQ(LayoutReader::resolveLayoutName("ccbfiles_2/gui_main"), "ccbfiles_2/gui_main.ccbi");
    EXPECT_EQ(LayoutReader::resolveLayoutName("obj_cell.ccb"), "ccbfiles/obj_cell.ccbi");
}

// The two failures both return null but log different lines: "not found" when there is no file,
// "cannot be read" when there is one that does not parse. The name in the log is the resolved one,
// with folder and ending.
TEST_F(LayoutReaderTest, MissingFileGivesNoneAndALogLine) {
    LayoutReader* reader = LayoutReader::create();
    EXPECT_EQ(reader->readNodeGraphFromFile("gui_none", m_handler), nullptr);
    EXPECT_TRUE(m_log.contains("layout \"ccbfiles/gui_none.ccbi\" not found"));
    // A failed read leaves the reader without a manager, so callers must check the node before
    // they use the animation manager.
    EXPECT_EQ(reader->getAnimationManager(), nullptr);
    // The document breaks off inside the dictionary, with no value for its key and no closing
    // tags.
    writeResource("ccbfiles/broken.ccbi", "<plist><dict><key>nodeGraph</key>");
    EXPECT_EQ(reader->readNodeGraphFromFile("broken", nullptr), nullptr);
    EXPECT_TRUE(m_log.contains("layout \"ccbfiles/broken.ccbi\" cannot be read"));
}

// The number after a member name is the child count at the moment of the hook. A button shows 2
// and an image item 1 because these are made by the widget itself. m_pSub also shows 2, but those
// are the label and menu of sub.ccbi, already attached because the whole sub-layout is read among
// the holder's properties.
TEST_F(LayoutReaderTest, BindingOrderOfATwoLevelLayoutWithASubLayout) {
    writeScreen();
    OwnerProbe* owner = OwnerProbe::create(&m_t, "owner");
    LayoutReader* reader = LayoutReader::create();
    Node* root = reader->readNodeGraphFromFile("screen", owner);
    ASSERT_NE(root, nullptr);
    // Per node: properties (selectors, sub-layouts read depth first), member hook (no layout children
    // yet: the counts are the widgets' own children), children, node-loaded (children first; the
    // owner hears it for each file's root).
    EXPECT_EQ(m_t.take(),
              "owner.member(m_pRoot:0) "
              "owner.control(onPress) owner.member(m_pButton:2) "
              "owner.member(m_pSubRoot:0) owner.member(m_pSubLabel:0) owner.menu(onOk) node.loaded(20) owner.loaded(20) "
              "owner.member(m_pSub:2) "
              "owner.member(m_pMenu:0) owner.menu(onOk) owner.member(m_pOk:1) "
              "node.loaded(1) owner.loaded(1)");
    // One node is bound under two names: first as m_pSubRoot while its own file is read, then as
    // m_pSub by the holder. The sub-layout's root stands in the holder's place and is not wrapped
    // in it.
    Node* sub = owner->member("m_pSub");
    ASSERT_EQ(sub, owner->member("m_pSubRoot"));
    EXPECT_EQ(sub->getParent(), root);
    // The holder's values replace those the root got from its own file: position (1, 2) becomes
    // (300, 200), scale 3 becomes 0.5 and tag 20 becomes 3.
    EXPECT_EQ(sub->getPosition(), Point(300, 200));
    EXPECT_FLOAT_EQ(sub->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sub->getRotation(), 90);
    EXPECT_EQ(sub->getTag(), 3);
    // The button, the sub-layout's root and the menu. An extra holder node around the sub-layout
    // would show up here or in the parent check above.
    EXPECT_EQ(root->getChildrenCount(), 3u);
    // The bound handlers work.
    m_scene->addChild(root);
    // The tap has to come after the root is added to the scene, since touches reach the menu
    // through the running scene.
    touches()->injectTap(1, Point(100, 100));
    ControlButton* button = static_cast<ControlButton*>(owner->member("m_pButton"));
    EXPECT_EQ(button->getTitleForState(ControlState::Normal), "Go");
    // The mask names two events, but the layout bound onPress to TouchUpInside alone, so a single
    // call arrives.
    button->sendActionsForControlEvents(ControlEvent::TouchUpInside | ControlEvent::TouchDown);
    EXPECT_EQ(m_t.take(), "owner.onOk owner.onPress(32)");
    // Each document has its own manager.
    ASSERT_EQ(reader->getAnimationManagers().size(), 2u);
    EXPECT_EQ(reader->getAnimationManager()->getRootNode(), root);
    // The lookup takes the sub-layout's root, the node that remains in the tree, as its key.
    EXPECT_EQ(reader->getAnimationManagerForNode(sub)->getSequenceDuration("Default Timeline"), 1.0f);
    EXPECT_EQ(reader->getAnimationManager()->getSequenceDuration("Default Timeline"), 0.5f);
}

// Two reads of one file must share neither nodes nor bindings, or a tap on one screen would call
// the handler of the other.
TEST_F(LayoutReaderTest, TheSameLayoutReadWithTwoOwnersBindsIntoEach) {
    writeScreen();
    OwnerProbe* first = OwnerProbe::create(&m_t, "first");
    OwnerProbe* second = OwnerProbe::create(&m_t, "second");
    Node* a = LayoutReader::create()->readNodeGraphFromFile("ccbfiles/screen.ccbi", first);
    Node* b = LayoutReader::create()->readNodeGraphFromFile("ccbfiles/screen.ccbi", second);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(first->member("m_pRoot"), a);
    EXPECT_EQ(second->member("m_pRoot"), b);
    // The seven are m_pRoot, m_pButton, m_pSubRoot, m_pSubLabel, m_pSub, m_pMenu and m_pOk. The
    // unnamed menu and item inside the sub-layout add none.
    EXPECT_EQ(first->members.size(), 7u);
    EXPECT_EQ(second->members.size(), 7u);
    EXPECT_NE(first->member("m_pOk"), second->member("m_pOk"));
    // Just b goes into the scene, so the tap can reach the second tree alone. The take that
    // follows throws away what both reads wrote.
    m_scene->addChild(b);
    m_t.take();
    touches()->injectTap(1, Point(100, 100));
    EXPECT_EQ(m_t.take(), "second.onOk");
}

TEST_F(LayoutReaderTest, WithoutAnOwnerNothingIsBoundAndSelectorsAreSkippedQuietly) {
    writeScreen();
    // With the owner left out, the nodes' own hooks still run, the sub-layout's root (20) before
    // the screen's (1). Selectors aimed at the missing owner are no error, so the log must not
    // call them unresolved.
    Node* root = LayoutReader::create()->readNodeGraphFromFile("screen");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(m_t.take(), "node.loaded(20) node.loaded(1)");
    EXPECT_FALSE(m_log.contains("not resolved"));
}

// Nodes keep the names their layout gives them, with or without an owner to bind them, so tools
// find them by member and handler name; a sub-layout's root takes its holder's member name.
TEST_F(LayoutReaderTest, NodesKeepTheirMemberAndSelectorNames) {
    // Read without an owner, so the names checked below come from the layout itself and not from a
    // binding that took place.
    writeScreen();
    Node* root = LayoutReader::create()->readNodeGraphFromFile("screen");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getLayoutName(), "m_pRoot");
    Node* button = root->getChildByTag(2);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLayoutName(), "m_pButton");
    EXPECT_EQ(button->getLayoutSelector(), "onPress");
    // This root was named m_pSubRoot in its own file. The holder's name replaces it, as its tag
    // and position do.
    EXPECT_EQ(root->getChildByTag(3)->getLayoutName(), "m_pSub");
    Node* sub = root->getChildByTag(3);
    ASSERT_NE(sub->getChildByTag(22), nullptr);
    Node* subItem = sub->getChildByTag(22)->getChildByTag(23);
    ASSERT_NE(subItem, nullptr);
    // A node without a member keeps an empty name even when it has a selector, and the menu
    // further down, which has no selector, gives an empty one. Tools can therefore test for an
    // empty string.
    EXPECT_EQ(subItem->getLayoutName(), "");
    EXPECT_EQ(subItem->getLayoutSelector(), "onOk");
    Node* ok = root->getChildByTag(4)->getChildByTag(5);
    EXPECT_EQ(ok->getLayoutName(), "m_pOk");
    EXPECT_EQ(ok->getLayoutSelector(), "onOk");
    EXPECT_EQ(root->getChildByTag(4)->getLayoutSelector(), "");
    EXPECT_EQ(ok->getClassName(), "MenuItemImage");
}

// The same layout goes in three ways: as XML text, as a file that is measured and as a built
// document. The size 320 by 48 is the root's own content size, and measuring returns it without
// handing a node to the caller.
TEST_F(LayoutReaderTest, FromBytesInMemoryAndOnlyToMeasure) {
    LayoutBuilder layout(LayoutNodeBuilder("Node").contentSize(320, 48).child(LayoutNodeBuilder("Sprite").tag(7)));
    Node* root = LayoutReader::create()->readNodeGraphFromData(layout.toXml());
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByTag(7), nullptr);
    writeLayout("ccbfiles/obj_cell.ccbi", layout);
    EXPECT_EQ(LayoutReader::measureFile("obj_cell"), Size(320, 48));
    // A missing file measures as zero by zero, so a caller that lays out cells by this size gets
    // no error value to check.
    EXPECT_EQ(LayoutReader::measureFile("obj_none"), Size(0, 0));
    Node* again = LayoutReader::create()->readNodeGraphFromDocument(layout.build());
    EXPECT_EQ(again->getContentSize(), Size(320, 48));
}

// Widget3D is the node's basic kind, so nothing is left to fall back on and the node is dropped.
// LabelFX is a custom class on top of LabelTTF, so the missing loader costs just the special class
// and the label is still built.
TEST_F(LayoutReaderTest, UnknownClassesAreLoggedAndSkippedOrReadAsTheirBase) {
    LayoutBuilder layout(LayoutNodeBuilder("Node")
                             .child(LayoutNodeBuilder("Widget3D").tag(1).child(LayoutNodeBuilder("Sprite").tag(2)))
                             .child(LayoutNodeBuilder("LabelTTF").customClass("LabelFX").tag(3).string("x")));
    Node* root = LayoutReader::create()->readNodeGraphFromDocument(layout.build());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildByTag(1), nullptr);
    EXPECT_TRUE(m_log.contains("unknown class \"Widget3D\""));
    EXPECT_NE(dynamic_cast<LabelTTF*>(root->getChildByTag(3)), nullptr);
    EXPECT_TRUE(m_log.contains("no loader for class \"LabelFX\"; reading it as \"LabelTTF\""));
}

TEST_F(LayoutReaderTest, LoadersAreRegisteredAndUnregisteredByClassName) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    // Stock kinds that a layout can count on without registering anything. The kind is streamed
    // into the failure text because the loop shares one assertion.
    for (const char* kind : {"Node", "Layer", "LayerColor", "Sprite", "LabelTTF", "LabelBMFont", "Menu",
                             "MenuItemImage", "ControlButton", "Scale9Sprite", "ScrollView", "CCBFile"})
        EXPECT_TRUE(library->hasNodeLoader(kind)) << kind;
    LayoutBuilder layout(LayoutNodeBuilder("Layer").customClass("LoadedLayer").tag(9));
    // The same document is read before and after the loader is removed. The first result is a
    // LoadedLayer, the second a plain Layer, so the choice is made at read time and not stored in
    // the layout.
    Node* custom = LayoutReader::create()->readNodeGraphFromDocument(layout.build());
    EXPECT_NE(dynamic_cast<testsupport::LoadedLayer*>(custom), nullptr);
    library->unregisterNodeLoader("LoadedLayer");
    Node* plain = LayoutReader::create()->readNodeGraphFromDocument(layout.build());
    EXPECT_EQ(dynamic_cast<testsupport::LoadedLayer*>(plain), nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(plain), nullptr);
    // A reader over its own library sees only that library.
    NodeLoaderLibrary* own = NodeLoaderLibrary::create();
    EXPECT_EQ(LayoutReader::create(own)->readNodeGraphFromDocument(layout.build()), nullptr);
}

// The file names itself without folder or ending, so the check has to work on the resolved name.
// The read as a whole succeeds: the outer root is returned and the inner CCBFile node remains with
// nothing under it.
TEST_F(LayoutReaderTest, ASubLayoutThatIncludesItselfStops) {
    writeLayout("ccbfiles/loop.ccbi", LayoutBuilder(LayoutNodeBuilder("Node").child(
                                          LayoutNodeBuilder("CCBFile").tag(4).subLayout("loop"))));
    Node* root = LayoutReader::create()->readNodeGraphFromFile("loop");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(m_log.contains("includes itself"));
    EXPECT_NE(root->getChildByTag(4), nullptr) << "the empty CCBFile node stays";
}

// A chain of sub-layouts stops at the file cap and a tower of nodes at the depth cap; what lies
// within them is built.
TEST_F(LayoutReaderTest, NestingStopsAtTheFileAndNodeCaps) {
    // Two more files than the cap allows: with a cap of 8 these are chain0 to chain9, so the chain
    // is cut by the reader and not by its own end.
    const int files = LayoutReader::kMaxSubLayoutDepth + 2;
    for (int i = 0; i < files; ++i) {
        LayoutNodeBuilder root("Node");
        root.tag(i);
        // The last file gets no holder, as the next one would not exist. Holders are tagged from
        // 100 so that they cannot be mistaken for roots, which carry their file's number.
        if (i + 1 < files) root.child(LayoutNodeBuilder("CCBFile").tag(100 + i).subLayout("chain" + std::to_string(i + 1)));
        writeLayout("ccbfiles/chain" + std::to_string(i) + ".ccbi", LayoutBuilder(root));
    }
    Node* node = LayoutReader::create()->readNodeGraphFromFile("chain0");
    ASSERT_NE(node, nullptr);
    // A node's child array may be null as well as empty, and both end the walk. Following the
    // first child is enough because these trees have one child per level.
    auto firstChild = [](Node* n) -> Node* {
        Array* c = n->getChildren();
        return c && c->count() ? static_cast<Node*>(c->objectAtIndex(0)) : nullptr;
    };
    std::string tags = std::to_string(node->getTag());
    for (Node* at = firstChild(node); at; at = firstChild(at)) tags += " " + std::to_string(at->getTag());
    EXPECT_TRUE(m_log.contains("nests deeper than 8 files"));
    // Each CCBFile node takes its file's root in place; chain0 to chain7 are read, chain8 is not.
    EXPECT_EQ(tags, "0 100 101 102 103 104 105 106 107");

    LayoutNodeBuilder tower("Node");
    // Each round wraps the tower in one more node, so it ends with 70 nodes, the deepest 69 levels
    // below the top. Five levels must go missing for the count to come out at 64.
    for (int d = 0; d < LayoutReader::kMaxNodeDepth + 5; ++d) tower = LayoutNodeBuilder("Node").child(tower);
    writeLayout("ccbfiles/tower.ccbi", LayoutBuilder(tower));
    Node* top = LayoutReader::create()->readNodeGraphFromFile("tower");
    ASSERT_NE(top, nullptr);
    int depth = 0;
    // The top node is not counted, so a depth of 64 means 65 nodes in the line.
    for (Node* at = firstChild(top); at; at = firstChild(at)) ++depth;
    EXPECT_TRUE(m_log.contains("nodes nest deeper than 64"));
    EXPECT_EQ(depth, LayoutReader::kMaxNodeDepth);
}

// Eight small files, each one node holding six sub-layout nodes of the next, would make some
// 400,000 nodes: the read counts past the limit before it makes anything, logs the file and gives
// none, so the owner hears of nothing and no node is made.
TEST_F(LayoutReaderTest, AFanOutOfSubLayoutsStopsAtTheNodeLimitBeforeMakingANode) {
    // Eight files is as deep as the file cap lets a chain go, so the cap does not step in here.
    // The node limit alone has to stop this read.
    for (int i = 0; i < 8; ++i) {
        LayoutNodeBuilder root("Node");
        root.member("m_pFan" + std::to_string(i)).tag(i);
        // The second condition leaves fan7 without children, which ends the fan.
        for (int k = 0; k < 6 && i + 1 < 8; ++k)
            root.child(LayoutNodeBuilder("CCBFile").member("m_pSub").subLayout("fan" + std::to_string(i + 1)));
        writeLayout("ccbfiles/fan" + std::to_string(i) + ".ccbi", LayoutBuilder(root));
    }
    OwnerProbe* owner = OwnerProbe::create(&m_t, "owner");
    LayoutReader* reader = LayoutReader::create();
    // Counted after the owner and the reader are made, so the comparison covers nothing but the
    // read. A tree that was built and then dropped into the pool would still be alive and raise
    // the count.
    const long live = Ref::liveObjectCount();
    EXPECT_EQ(reader->readNodeGraphFromFile("fan0", owner), nullptr);
    EXPECT_EQ(Ref::liveObjectCount(), live) << "nothing was made";
    EXPECT_EQ(m_t.take(), "");
    EXPECT_TRUE(m_log.contains("layout \"ccbfiles/fan0.ccbi\" makes more than 20000 nodes"));
    EXPECT_TRUE(reader->getAnimationManagers().empty());

    // Within the limit the same files are read: fan5 makes 1 + 6 x (1 + 1 + 6 x 2) = 85 nodes.
    m_log.clear();
    Node* small = reader->readNodeGraphFromFile("fan5", owner);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getChildrenCount(), 6u);
    EXPECT_FALSE(m_log.contains("more than"));
}

// The limit counts every node one read makes: a root and kMaxNodes - 1 children load, one more
// child and the read fails.
TEST_F(LayoutReaderTest, ALayoutOfExactlyTheNodeLimitLoadsAndOneMoreDoesNot) {
    // With extra 0 there are 19,999 children and the root, 20,000 nodes in all. With extra 1 there
    // are 20,001, and the whole read is refused, not cut short.
    for (int extra : {0, 1}) {
        LayoutNodeBuilder root("Node");
        for (int i = 0; i < LayoutReader::kMaxNodes - 1 + extra; ++i) root.child(LayoutNodeBuilder("Node"));
        m_log.clear();
        Node* node = LayoutReader::create()->readNodeGraphFromDocument(LayoutBuilder(root).build());
        if (extra) {
            EXPECT_EQ(node, nullptr);
            // A layout read from a document has no file name, so the log puts "(bytes)" where the
            // name would be.
            EXPECT_TRUE(m_log.contains("layout \"(bytes)\" makes more than 20000 nodes"));
        } else {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getChildrenCount(), static_cast<unsigned>(LayoutReader::kMaxNodes - 1));
        }
        // The large tree belongs to the autorelease pool. Clearing it here frees the nodes before
        // the next round, and node must not be used after this.
        AutoreleasePool::getInstance()->clear();
    }
}

// Every shipped layout reads whole, well within the limit.
TEST_F(LayoutReaderTest, EveryShippedLayoutLoads) {
    // Turns file lookup away from the folder the other tests write to. The names built below
    // already have folder and ending, so they resolve unchanged.
    FileUtils::getInstance()->setResourceRoot(std::string(QZ_RESOURCES_DIR) + "/");
    int files = 0;
    for (const char* folder : {"ccbfiles", "ccbfiles_2"}) {
        for (const auto& e : std::filesystem::directory_iterator(std::string(QZ_RESOURCES_DIR) + "/" + folder)) {
            if (e.path().extension() != ".ccbi") continue;
            ++files;
            std::string name = std::string(folder) + "/" + e.path().filename().string();
            // Made anew for each file, because clearing the pool at the end of the round also
            // releases the owner. Without that clearing, the trees of hundreds of layouts would
            // pile up in memory.
            OwnerProbe* owner = OwnerProbe::create(&m_t, "owner");
            EXPECT_NE(LayoutReader::create()->readNodeGraphFromFile(name, owner), nullptr) << name;
            m_t.take();
            AutoreleasePool::getInstance()->clear();
        }
    }
    // Guards against a pass with nothing tested: an empty folder would run the loop zero times.
    // The log is not cleared between files, so the two checks after this one cover the whole run.
    EXPECT_GT(files, 700);
    EXPECT_FALSE(m_log.contains("more than"));
    EXPECT_FALSE(m_log.contains("cannot be read"));
}

// A root of its own class that binds one member; what it leaves goes to the owner.
class BindingRoot : public Layer, public MemberAssigner {
public:
    ENGINE_CREATE_FUNC(BindingRoot)
    bool onAssignCCBMemberVariable(Ref* target, const std::string& name, Node*) override {
        // Target and name must both match. Returning false is what passes a member on to the
        // owner, so a class that answers true for names it does not keep would hide them from the
        // owner.
        if (target != this || name != "m_pMine") return false;
        bound += name + " ";
        return true;
    }
    // Names are appended, so a member bound twice would show twice.
    std::string bound;
};

class BindingRootLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(BindingRootLoader)
    ENGINE_LOADER_NODE(BindingRoot)
};

// Notes every member it is offered with the target the reader names.
class OfferedOwner : public Ref, public MemberAssigner {
public:
    bool onAssignCCBMemberVariable(Ref* target, const std::string& name, Node*) override {
        // Accepts whatever it is offered and notes whether the target was itself, the layout's
        // root or something else. The third word would reveal a wrong target in the comparison.
        offered += name + (target == this ? "@owner " : dynamic_cast<BindingRoot*>(target) ? "@root " : "@other ");
        return true;
    }
    std::string offered;
};

TEST_F(LayoutReaderTest, AMemberAimedAtTheRootIsOfferedToTheOwnerWhenTheRootDoesNotBindIt) {
    NodeLoaderLibrary::getInstance()->registerNodeLoader("BindingRoot", BindingRootLoader::create());
    // Three members for three routes: one the root takes, one aimed at the root that it refuses,
    // and one aimed at the owner from the start, about which the root is not asked.
    LayoutBuilder layout(LayoutNodeBuilder("Layer").customClass("BindingRoot")
                             .child(LayoutNodeBuilder("Sprite").member("m_pMine", LayoutTarget::DocumentRoot))
                             .child(LayoutNodeBuilder("Sprite").member("m_pTheirs", LayoutTarget::DocumentRoot))
                             .child(LayoutNodeBuilder("Sprite").member("m_pOwned", LayoutTarget::Owner)));
    // The class has no create function, so the object is handed to the pool by hand and needs no
    // delete.
    OfferedOwner* owner = autoreleased(new OfferedOwner());
    Node* root = LayoutReader::create()->readNodeGraphFromDocument(layout.build(), owner);
    ASSERT_NE(dynamic_cast<BindingRoot*>(root), nullptr);
    EXPECT_EQ(static_cast<BindingRoot*>(root)->bound, "m_pMine ");
    // The owner hears the one the root left, with the root as its target, and its own member.
    EXPECT_EQ(owner->offered, "m_pTheirs@root m_pOwned@owner ");
    // Without an owner the root's leftovers stay unbound.
    Node* alone = LayoutReader::create()->readNodeGraphFromDocument(layout.build());
    // m_pTheirs is refused by the root and there is nobody else to ask, yet the read still returns
    // the tree.
    EXPECT_EQ(static_cast<BindingRoot*>(alone)->bound, "m_pMine ");
}

// The owner's node-loaded hook runs once per file read: for the file's root and for the root of
// every sub-layout read on the way, each time the file is read.
TEST_F(LayoutReaderTest, TheOwnerHearsNodeLoadedOncePerFileRead) {
    // Reading twice.ccbi opens three files: itself and sub.ccbi two times. One of the holders sits
    // beneath a plain node (tag 4), which is no file's root, so the owner does not hear of it.
    writeSubLayout();
    writeLayout("ccbfiles/twice.ccbi",
                LayoutBuilder(LayoutNodeBuilder("Node").tag(1)
                                  .child(LayoutNodeBuilder("CCBFile").tag(3).subLayout("sub"))
                                  .child(LayoutNodeBuilder("Node").tag(4).child(
                                      LayoutNodeBuilder("CCBFile").tag(5).subLayout("sub")))));
    OwnerProbe* owner = OwnerProbe::create(&m_t, "owner");
    LayoutReader* reader = LayoutReader::create();
    ASSERT_NE(reader->readNodeGraphFromFile("twice", owner), nullptr);
    // Empties the transcript and keeps the owner's node-loaded entries. Each match is copied up to
    // and including its closing bracket, and the search goes on from there. The nodes' own
    // "node.loaded" entries do not match the search text.
    auto loadedOnly = [&] {
        std::string all = m_t.take(), out;
        size_t at = 0;
        while ((at = all.find("owner.loaded(", at)) != std::string::npos) {
            size_t end = all.find(')', at);
            out += all.substr(at, end - at + 1) + " ";
            at = end;
        }
        return out;
    };
    // A sub-layout root takes its holder's tag after its own read, so both heard it as 20.
    EXPECT_EQ(loadedOnly(), "owner.loaded(20) owner.loaded(20) owner.loaded(1) ");
    ASSERT_NE(reader->readNodeGraphFromFile("twice", owner), nullptr);
    EXPECT_EQ(loadedOnly(), "owner.loaded(20) owner.loaded(20) owner.loaded(1) ") << "and again on the next read";
}

// Both reads use the same name. A document kept from the first read and found again by name alone
// would give tag 1 the second time.
TEST_F(LayoutReaderTest, ARewrittenFileIsReadAgain) {
    writeLayout("ccbfiles/cell.ccbi", LayoutBuilder(LayoutNodeBuilder("Node").tag(1)));
    EXPECT_EQ(LayoutReader::create()->readNodeGraphFromFile("cell")->getTag(), 1);
    writeLayout("ccbfiles/cell.ccbi", LayoutBuilder(LayoutNodeBuilder("Node").tag(22)));
    EXPECT_EQ(LayoutReader::create()->readNodeGraphFromFile("cell")->getTag(), 22);
}

}  // namespace
