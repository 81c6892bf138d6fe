// Fuzzes the layout reader two ways: the input as layout bytes (any property list), and the input
// as the choices of a random node graph built with the layout builder (classes known and not,
// properties of every type with values of any shape, sub-layout names, timelines and keyframes),
// read with an owner that binds and resolves, then stepped for a few frames.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/MemberAssigner.h"
#include "engine/NodeLoadedListener.h"
#include "engine/Scene.h"
#include "engine/SelectorResolver.h"

using namespace engine;

namespace {

// Stands in for the object that owns a loaded layout: the reader asks it to bind members and
// resolve handlers. It is reference counted, starts with the reference from new, and keeps the
// animation manager alive for its callbacks.
class FuzzOwner : public Ref, public MemberAssigner, public SelectorResolver, public NodeLoadedListener {
public:
    // All member names share the one m_node slot. An empty name passes null in place of the node,
    // so binding is tried with null too.
    bool onAssignCCBMemberVariable(Ref*, const std::string& name, Node* node) override {
        return assignMember(m_node, name.empty() ? nullptr : node);
    }
    // The length of the name decides, so both outcomes occur: "m_p" has three letters and gets the
    // handler, "onOk" has four and gets null.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string& name) override {
        return name.size() % 2 ? menu_selector(FuzzOwner::onMenu) : nullptr;
    }
    SEL_ControlHandler onResolveCCBCCControlSelector(Ref*, const std::string& name) override {
        return name.size() % 2 ? control_selector(FuzzOwner::onControl) : nullptr;
    }
    // Resolves whatever the name is, so a timeline callback can reach onCall, unlike the two
    // resolvers above.
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(Ref*, const std::string&) override {
        return callfuncN_selector(FuzzOwner::onCall);
    }
    void onNodeLoaded(Node*, NodeLoader*) override {}
    void onMenu(Ref*) {}
    void onControl(Ref*, unsigned) {}
    // The manager is null until the read has finished, so an earlier call does nothing. Afterwards
    // a callback starts another sequence while one may be playing: tag 7 asks for id 1, a null
    // node for id 0.
    void onCall(Node* n) {
        if (LayoutAnimationManager* m = m_manager) m->runAnimationsForSequenceId(n ? n->getTag() % 3 : 0);
    }
    ~FuzzOwner() override {
        safeRelease(m_node);
        safeRelease(m_manager);
    }
    Node* m_node = nullptr;
    LayoutAnimationManager* m_manager = nullptr;
};

// Reads bytes off the input; past the end everything is 0.
struct Choices {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    uint8_t next() { return pos < size ? data[pos++] : 0; }
    // The byte is taken as signed, giving -192 to 190.5 in steps of 1.5: byte 200 becomes -56,
    // then -84.
    float number() { return static_cast<float>(static_cast<int8_t>(next())) * 1.5f; }
    std::string word() {
        static const char* kWords[] = {"", "a", "position", "onOk", "m_p", "ccbfiles/x", "sub", "\xE4\xB8\x89",
                                       "title|1", "title|9", "Default Timeline", "../x", "block"};
        // Byte 16 gives index 3 of the 13 words, "onOk"; an exhausted input gives the empty
        // string.
        return kWords[next() % (sizeof kWords / sizeof *kWords)];
    }
};

// Arrays own two of the seven cases and the default is an empty value. An array at depth 3 still
// reads its count byte but stays empty, which bounds the nesting.
PlistValue anyValue(Choices& c, int depth) {
    switch (c.next() % 7) {
        case 0: return c.number();
        // Ranges from -20 to 235, so negative integers are covered.
        case 1: return static_cast<int>(c.next()) - 20;
        case 2: return c.word();
        case 3: return (c.next() & 1) != 0;
        case 4:
        case 5: {
            PlistValue a = PlistValue::array();
            int n = c.next() % 4;
            for (int i = 0; i < n && depth < 3; ++i) a.append(anyValue(c, depth + 1));
            return a;
        }
        default: return PlistValue();
    }
}

// Builds one node and, by recursion, its subtree. Once the input runs out each choice is 0, which
// means class "Node", no properties and no children, so the recursion ends.
LayoutNodeBuilder anyNode(Choices& c, int depth) {
    static const char* kClasses[] = {"Node",          "Layer",        "LayerColor",     "Sprite",
                                     "LabelTTF",      "LabelBMFont",  "Menu",           "MenuItemImage",
                                     "ControlButton", "Scale9Sprite", "ScrollView",     "EditBox",
                                     "ParticleSystem", "ParticleSystemQuad", "ProgressTimer", "CCBFile",
                                     "Nope"};
    static const char* kTypes[] = {"Position", "Size",   "Point",   "PointLock", "ScaleLock", "Float",  "Degrees",
                                   "FloatScale", "FloatVar", "Integer", "IntegerLabeled", "Byte", "Check", "String",
                                   "Text",     "FontTTF", "FntFile", "Color3",   "Color4",   "Color4FVar", "Flip",
                                   "Blendmode", "SpriteFrame", "Texture", "Animation", "Block", "BlockCCControl",
                                   "CCBFile",  "Bogus"};
    static const char* kNames[] = {"position", "contentSize", "anchorPoint", "scale", "rotation", "tag",
                                   "visible",  "string",      "fontSize",    "color", "opacity",  "block",
                                   "ccControl", "ccbFile",    "container",   "title|1", "preferedSize", "dimensions",
                                   "sprite",   "type",        "percentage",  "midpoint", "plistFile", "duration",
                                   "life",     "positionType", "maxLength",  "password", "backgroundSpriteFrame"};
    static const char* kAnimated[] = {"position", "scale", "rotation", "opacity", "visible", "color", "displayFrame", "skew"};
    LayoutNodeBuilder node(kClasses[c.next() % (sizeof kClasses / sizeof *kClasses)]);
    if (c.next() & 1) node.member(c.word(), static_cast<LayoutTarget>(c.next() % 3));
    if (c.next() % 5 == 0) node.customClass(c.word());
    int props = c.next() % 6;
    // Name, type and value are drawn independently, so mismatches are normal, such as "position"
    // typed "Color3" holding a string.
    for (int i = 0; i < props; ++i)
        node.prop(kNames[c.next() % (sizeof kNames / sizeof *kNames)], kTypes[c.next() % (sizeof kTypes / sizeof *kTypes)],
                  anyValue(c, 0));
    if (c.next() % 3 == 0) {
        std::vector<std::pair<float, PlistValue>> keys;
        int n = c.next() % 4;
        // Key times run from -19.2 to 19.05 and are not sorted, so negative, repeated and backward
        // times all occur. The list may also be empty.
        for (int i = 0; i < n; ++i) keys.emplace_back(c.number() / 10.0f, anyValue(c, 0));
        node.keyframes(c.next() % 3, kAnimated[c.next() % (sizeof kAnimated / sizeof *kAnimated)], keys);
    }
    // The root has depth 0 and nodes at depth 5 get no children, so a graph has at most six levels
    // and, with three children per node, 364 nodes.
    int children = depth < 5 ? c.next() % 4 : 0;
    for (int i = 0; i < children; ++i) node.child(anyNode(c, depth + 1));
    return node;
}

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // Static because the pointer handed to Clock is used by every later input. Time moves only
    // when the test advances it.
    static ManualClock clock;
    Clock::set(&clock);
    // A writable array, since mkdtemp fills in the X's in place. The new directory is empty, so
    // file names in a layout find nothing under this root.
    char dir[] = "/tmp/qzfuzz-layout-XXXXXX";
    if (mkdtemp(dir)) FileUtils::getInstance()->setResourceRoot(dir);
    Director::getInstance()->getOpenGLView()->setFrameSize(960, 640);
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->mainLoop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 32 * 1024) return 0;
    setUpOnce();
    FuzzOwner* owner = new FuzzOwner();
    LayoutReader* reader = LayoutReader::create();
    Node* root = nullptr;
    // An odd first byte sends the rest to the reader as raw layout bytes; an even one uses the
    // rest as choices for the builder.
    if (data[0] & 1) {
        root = reader->readNodeGraphFromData(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), owner);
    } else {
        Choices c{data + 1, size - 1};
        LayoutBuilder layout(anyNode(c, 0));
        // Read after the whole graph, so a graph that uses up the input leaves no sequences.
        int sequences = c.next() % 4;
        for (int i = 0; i < sequences; ++i) {
            // The last argument runs from -1 to 3 while ids stop at 2, so it can name a sequence
            // that does not exist: byte 9 gives 3. Lengths can be negative, down to -9.6.
            layout.sequence(i, c.word(), c.number() / 20.0f, c.next() & 1, static_cast<int>(c.next() % 5) - 1);
            if (c.next() & 1) layout.callback(i, c.number() / 20.0f, c.word(), static_cast<LayoutTarget>(c.next() % 3));
        }
        root = reader->readNodeGraphFromDocument(layout.build(), owner);
    }
    if (root) {
        owner->m_manager = reader->getAnimationManager();
        // The owner's destructor releases this manager, so the reference must be taken here to
        // balance it.
        safeRetain(owner->m_manager);
        Director::getInstance()->getRunningScene()->addChild(root);
        for (LayoutAnimationManager* m : reader->getAnimationManagers())
            if (!m->getSequences().empty()) m->runAnimationsForSequenceId(m->getSequences().front().id);
        // Four steps of 0.25 cover one second of play. A callback built from byte 10 sits at 15 /
        // 20 = 0.75, the third step; one set beyond 1.0 is not reached.
        for (int i = 0; i < 4; ++i) {
            static_cast<ManualClock*>(Clock::get())->advance(0.25);
            Director::getInstance()->mainLoop();
        }
        // The graph leaves the scene before the owner is released, because its menu items and
        // callbacks may point at the owner.
        root->removeFromParent();
    }
    owner->release();
    Director::getInstance()->mainLoop();
    return 0;
}
