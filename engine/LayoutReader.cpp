/*
 * Turns a parsed layout dictionary into a live node tree. The public reads drop the previous
 * read's managers, get hold of a document and pass it to readTop(), which counts the nodes before
 * it builds them. readDocument() handles one file and readNode() recurses through its nodes; a
 * sub-layout comes back in through readSubLayout() while its node's properties are parsed. m_stack
 * holds the files being read, innermost last, and m_owner is set only during a read, so the calls
 * meant for loaders depend on both.
 */
#include "engine/LayoutReader.h"

#include <sys/stat.h>

#include <map>
#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutValues.h"
#include "engine/Log.h"
#include "engine/MemberAssigner.h"
#include "engine/NodeLoadedListener.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/PlistReader.h"
#include "engine/SelectorResolver.h"
#include "engine/SpriteFrame.h"
#include "engine/SubLayoutNode.h"

namespace engine {

namespace {

// A parsed file with the modification time and size it had when read; both must match before the
// tree is used again. The tree is shared and const, so a read that still holds it is not disturbed
// when the entry is replaced or purged.
struct CachedDocument {
    long long mtime = 0;
    long long size = 0;
    std::shared_ptr<const PlistValue> tree;
};

// Created on first use and shared by all readers, keyed by full path.
std::map<std::string, CachedDocument>& documentCache() {
    static std::map<std::string, CachedDocument> cache;
    return cache;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test comes first because the unsigned subtraction would wrap for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Writes out only on a match, so the caller must check the result before using it.
bool propertyOf(const std::string& name, LayoutAnimatedProperty& out) {
    static const std::pair<const char*, LayoutAnimatedProperty> kNames[] = {
        {"position", LayoutAnimatedProperty::Position}, {"scale", LayoutAnimatedProperty::Scale},
        {"rotation", LayoutAnimatedProperty::Rotation}, {"opacity", LayoutAnimatedProperty::Opacity},
        {"visible", LayoutAnimatedProperty::Visible},   {"color", LayoutAnimatedProperty::Color},
        {"displayFrame", LayoutAnimatedProperty::DisplayFrame}};
    for (const auto& n : kNames) {
        if (name == n.first) {
            out = n.second;
            return true;
        }
    }
    return false;
}

}  // namespace

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library) {
    LayoutReader* r = autoreleased(new LayoutReader());
    r->m_library = library ? library : NodeLoaderLibrary::getInstance();
    // Keeps the library alive as long as the reader; the destructor gives this reference back.
    r->m_library->retain();
    return r;
}

LayoutReader::~LayoutReader() {
    clearManagers();
    safeRelease(m_library);
}

void LayoutReader::clearManagers() {
    // Gives back the reference readDocument() took on each manager. A caller that wants to keep a
    // manager past the reader's next read must retain it.
    for (LayoutAnimationManager* m : m_managers) m->release();
    m_managers.clear();
}

// --- names and files

std::string LayoutReader::resolveLayoutName(const std::string& name) {
    std::string n = name;
    // This step must precede the next one, or "popup.ccb" would end as "popup.ccb.ccbi". As it
    // stands "popup" and "popup.ccb" both give "ccbfiles/popup.ccbi", and "ui/popup" gives
    // "ui/popup.ccbi".
    if (endsWith(n, ".ccb")) n += "i";
    if (!endsWith(n, ".ccbi")) n += ".ccbi";
    if (n.find('/') == std::string::npos) n = "ccbfiles/" + n;
    return n;
}

void LayoutReader::purgeDocumentCache() { documentCache().clear(); }

std::shared_ptr<const PlistValue> LayoutReader::loadDocument(const std::string& name, bool quiet) {
    std::string resolved = resolveLayoutName(name);
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(resolved);
    struct stat st;
    // The empty name needs its own test, since it resolves to "ccbfiles/.ccbi", which looks like a
    // usable name. The file type test turns away folders.
    if (name.empty() || ::stat(fullPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (!quiet) log("LayoutReader: layout \"%s\" not found", resolved.c_str());
        return nullptr;
    }
    // Seconds and nanoseconds are joined into one number, so 2 s and 5 ns give 2000000005, and two
    // writes within one second can still be told apart where the file system records it.
    long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    auto it = documentCache().find(fullPath);
    if (it != documentCache().end() && it->second.mtime == mtime && it->second.size == st.st_size)
        return it->second.tree;
    std::string bytes;
    std::string error;
    auto tree = std::make_shared<PlistValue>();
    // If the bytes cannot be fetched the parser does not run, and the log line then carries an
    // empty reason. A failure stores nothing in the cache.
    if (!files->getContents(fullPath, bytes) || !PlistReader::parse(bytes, *tree, &error)) {
        if (!quiet) log("LayoutReader: layout \"%s\" cannot be read: %s", resolved.c_str(), error.c_str());
        return nullptr;
    }
    // Indexing creates the entry or reuses the outdated one, so a path has one tree in the cache
    // at a time.
    CachedDocument& entry = documentCache()[fullPath];
    entry.mtime = mtime;
    entry.size = st.st_size;
    entry.tree = tree;
    return tree;
}

// --- entry points

Node* LayoutReader::readNodeGraphFromFile(const std::string& name, Ref* owner) {
    return readNodeGraphFromFile(name, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& parentSize) {
    // Cleared before loading, so a read that fails on a missing file does not leave the managers
    // of an earlier layout behind.
    clearManagers();
    std::shared_ptr<const PlistValue> document = loadDocument(name);
    if (!document) return nullptr;
    return readTop(*document, resolveLayoutName(name), owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromData(const std::string& bytes, Ref* owner) {
    return readNodeGraphFromData(bytes, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromData(const std::string& bytes, Ref* owner, const Size& parentSize) {
    PlistValue document;
    std::string error;
    clearManagers();
    if (!PlistReader::parse(bytes, document, &error)) {
        log("LayoutReader: layout bytes cannot be read: %s", error.c_str());
        return nullptr;
    }
    // The empty file name marks a document without a file: the self-inclusion check passes over
    // it.
    return readTop(document, "", owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromDocument(const PlistValue& document, Ref* owner) {
    return readNodeGraphFromDocument(document, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromDocument(const PlistValue& document, Ref* owner, const Size& parentSize) {
    clearManagers();
    return readTop(document, "", owner, parentSize);
}

Size LayoutReader::measureFile(const std::string& name) {
    // This is a full read, with nodes created and their own hooks run, so it costs as much as
    // showing the layout. The reader is autoreleased, hence no release here.
    LayoutReader* reader = create();
    reader->setAutoPlayEnabled(false);
    Node* root = reader->readNodeGraphFromFile(name, nullptr);
    return root ? root->getContentSize() : Size::ZERO;
}

// The owner and the reader stay alive through the read, whatever the hooks do.
Node* LayoutReader::readTop(const PlistValue& document, const std::string& file, Ref* owner, const Size& parentSize) {
    // m_stack and m_owner serve one read at a time. A loader that needs a nested layout uses
    // readSubLayout(), which joins the read under way.
    if (!m_stack.empty()) {
        log("LayoutReader: a reader cannot start a new read while it reads; use another reader");
        return nullptr;
    }
    int nodes = 0;
    countDocument(document, file, nodes);
    // Counting stops one past the limit, so nodes is at most 20001 here: a layout of exactly 20000
    // is read, and one more is refused.
    if (nodes > kMaxNodes) {
        log("LayoutReader: layout \"%s\" makes more than %d nodes; it is not read",
            file.empty() ? "(bytes)" : file.c_str(), kMaxNodes);
        return nullptr;
    }
    retain();
    safeRetain(owner);
    m_owner = owner;
    Node* root = readDocument(document, file, parentSize);
    if (root) {
        // All managers capture before any timeline starts, so no captured value comes from an
        // animation that is already running. A negative id means there is no timeline to start.
        for (LayoutAnimationManager* m : m_managers) m->captureLayoutValues();
        if (m_autoPlay)
            for (LayoutAnimationManager* m : m_managers)
                if (m->getAutoPlaySequenceId() >= 0) m->runAnimationsForSequenceId(m->getAutoPlaySequenceId());
    }
    m_owner = nullptr;
    safeRelease(owner);
    // This may drop the last reference to the reader, so no member is touched after it; root is a
    // local.
    release();
    return root;
}

std::shared_ptr<const PlistValue> LayoutReader::subLayoutDocument(const std::string& name, bool quiet) {
    // The top file is on the stack too, so a limit of 8 allows the top file and seven levels of
    // sub-layouts below it.
    if (static_cast<int>(m_stack.size()) >= kMaxSubLayoutDepth) {
        if (!quiet)
            log("LayoutReader: sub-layout \"%s\" nests deeper than %d files", name.c_str(), kMaxSubLayoutDepth);
        return nullptr;
    }
    std::string resolved = resolveLayoutName(name);
    // Resolved names are compared, so "popup" and "popup.ccbi" count as the same file. Searching
    // the whole stack also catches a loop through another file, such as A, B, A. Including one
    // file twice side by side is allowed, since the first has left the stack by then.
    for (const Document* d : m_stack) {
        if (!d->file.empty() && d->file == resolved) {
            if (!quiet) log("LayoutReader: layout \"%s\" includes itself", resolved.c_str());
            return nullptr;
        }
    }
    return loadDocument(name, quiet);
}

Node* LayoutReader::readSubLayout(const std::string& name, const Size& parentSize) {
    std::shared_ptr<const PlistValue> document = subLayoutDocument(name, false);
    if (!document) return nullptr;
    // The local shared pointer keeps the tree alive through the read, even if a hook purges the
    // cache meanwhile.
    return readDocument(*document, resolveLayoutName(name), parentSize);
}

// The count walks the dictionaries as the read does, over the same file stack; every dictionary
// counts, so it is never below what the read makes (a node whose class is unknown counts too).
void LayoutReader::countDocument(const PlistValue& document, const std::string& file, int& count) {
    Document doc;
    doc.file = file;
    // The stack holds pointers to locals, so each push needs its pop before the function returns.
    // Only the file name is filled in here, which is what the depth and self-inclusion checks use.
    m_stack.push_back(&doc);
    countNodes(document["nodeGraph"], 0, count);
    m_stack.pop_back();
}

void LayoutReader::countNodes(const PlistValue& dict, int depth, int& count) {
    // Depth starts at 0 in each file, so a file may hold 65 levels of nodes, from 0 to 64,
    // whatever the depth of the node that includes it.
    if (!dict.isDict() || depth > kMaxNodeDepth || count > kMaxNodes) return;
    ++count;
    for (const PlistValue& p : dict["properties"].items()) {
        if (p["type"].asString() != "CCBFile") continue;
        const std::string& name = p["value"].asString();
        // Asked quietly, because the read that follows logs the same problem itself.
        if (std::shared_ptr<const PlistValue> sub = subLayoutDocument(name, true))
            countDocument(*sub, resolveLayoutName(name), count);
    }
    for (const PlistValue& child : dict["children"].items()) countNodes(child, depth + 1, count);
}

// The root of the innermost file being read; none outside a read and until that file's first node
// is made.
Node* LayoutReader::getDocumentRoot() const { return m_stack.empty() ? nullptr : m_stack.back()->root; }

const std::string& LayoutReader::getCurrentFile() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return m_stack.empty() ? none : m_stack.back()->file;
}

LayoutAnimationManager* LayoutReader::getAnimationManager() const {
    return m_managers.empty() ? nullptr : m_managers.front();
}

LayoutAnimationManager* LayoutReader::getAnimationManagerForNode(const Node* root) const {
    // When a file's root is itself a sub-layout, both files' managers have the same root node. The
    // search then finds the including file's manager, which was added first.
    for (LayoutAnimationManager* m : m_managers)
        if (root && m->getRootNode() == root) return m;
    return nullptr;
}

// --- documents

Node* LayoutReader::readDocument(const PlistValue& document, const std::string& file, const Size& parentSize) {
    const PlistValue& graph = document["nodeGraph"];
    if (!graph.isDict()) {
        log("LayoutReader: layout \"%s\" has no nodeGraph", file.c_str());
        return nullptr;
    }
    Document doc;
    doc.file = file;
    doc.manager = LayoutAnimationManager::create();
    doc.manager->retain();
    // Added before the nodes are read, so that a file's manager comes ahead of those of its
    // sub-layouts and getAnimationManager() can return the front one.
    m_managers.push_back(doc.manager);
    readSequences(document, doc.manager);
    m_stack.push_back(&doc);
    Node* root = readNode(graph, nullptr, parentSize, 0);
    m_stack.pop_back();
    if (!root) return nullptr;
    readCallbacks(document, doc);
    if (NodeLoadedListener* listener = dynamic_cast<NodeLoadedListener*>(m_owner)) {
        // An owner that is also the root has already heard the hook in readNode(), and must not
        // hear it twice.
        if (m_owner != root) listener->onNodeLoaded(root, doc.rootLoader);
    }
    return root;
}

void LayoutReader::readSequences(const PlistValue& document, LayoutAnimationManager* manager) {
    const PlistValue& sequences = document["sequences"];
    for (size_t i = 0; i < sequences.size(); ++i) {
        const PlistValue& s = sequences.at(i);
        if (!s.isDict()) continue;
        LayoutSequence seq;
        // A timeline without an id takes its position in the array, so the third entry gets 2.
        // Skipped entries still use up a position. readCallbacks() has to apply the same rule, or
        // callbacks would land on another timeline.
        seq.id = s["sequenceId"].asInt(static_cast<int>(i));
        seq.name = s["name"].asString();
        // A negative length becomes 0.
        seq.length = std::max(0.0f, s["length"].asFloat());
        seq.autoPlay = s["autoPlay"].asBool();
        seq.nextId = s["chainedSequenceId"].asInt(-1);
        manager->addSequence(seq);
    }
}

// "callbacks" of a sequence: [{"time", "value": [selector, target]}], through the third owner hook.
void LayoutReader::readCallbacks(const PlistValue& document, Document& doc) {
    const PlistValue& sequences = document["sequences"];
    for (size_t i = 0; i < sequences.size(); ++i) {
        const PlistValue& s = sequences.at(i);
        int id = s["sequenceId"].asInt(static_cast<int>(i));
        for (const PlistValue& k : s["callbacks"].items()) {
            const PlistValue& v = k["value"];
            std::string name = LayoutValues::selectorName(v);
            Ref* target = targetFor(static_cast<int>(LayoutValues::target(v)));
            // A callback without a name or a target is passed over without a log line.
            if (name.empty() || !target) continue;
            SEL_CallFuncN sel = resolve<SEL_CallFuncN>(target, name, "callback", [&](SelectorResolver* r) {
                return r->onResolveCCBCCCallFuncSelector(target, name);
            });
            if (sel) doc.manager->addCallbackKeyframe(id, k["time"].asFloat(), target, sel);
        }
    }
}

// --- nodes

Node* LayoutReader::readNode(const PlistValue& dict, Node* parent, const Size& parentSize, int depth) {
    if (!dict.isDict()) return nullptr;
    if (depth > kMaxNodeDepth) {
        log("LayoutReader: nodes nest deeper than %d in \"%s\"", kMaxNodeDepth, getCurrentFile().c_str());
        return nullptr;
    }
    const std::string& baseClass = dict["baseClass"].asString();
    const std::string& customClass = dict["customClass"].asString();
    NodeLoader* loader = nullptr;
    if (!customClass.empty()) {
        loader = m_library->getNodeLoader(customClass);
        if (!loader)
            log("LayoutReader: no loader for class \"%s\"; reading it as \"%s\"", customClass.c_str(),
                baseClass.c_str());
    }
    if (!loader) loader = m_library->getNodeLoader(baseClass);
    if (!loader) {
        log("LayoutReader: unknown class \"%s\" in \"%s\"", baseClass.c_str(), getCurrentFile().c_str());
        return nullptr;
    }
    Node* node = loader->createNode(parent, this);
    if (!node) {
        log("LayoutReader: the loader of \"%s\" made no node", baseClass.c_str());
        return nullptr;
    }
    // Nested sub-layouts push and pop on the same vector, but it holds pointers, so this reference
    // stays valid when the vector grows.
    Document& doc = *m_stack.back();
    bool isRoot = doc.root == nullptr;
    // The first node made in a file becomes its root. It is recorded before the properties are
    // parsed, because a selector among them, even the root's own, may name the document root as
    // its target.
    if (isRoot) {
        doc.root = node;
        doc.rootLoader = loader;
        doc.manager->setRootNode(node);
    }
    loader->parseProperties(node, parent, parentSize, dict["properties"], this);

    bool embeddedRoot = false;  // a sub-layout's root heard its node-loaded hook in its own file
    if (SubLayoutNode* holder = dynamic_cast<SubLayoutNode*>(node)) {
        if (Node* embedded = holder->getLayoutRoot()) {
            embeddedRoot = true;
            embedded->setPosition(holder->getPosition());
            embedded->setScaleX(holder->getScaleX());
            embedded->setScaleY(holder->getScaleY());
            embedded->setRotation(holder->getRotation());
            embedded->setTag(holder->getTag());
            embedded->setZOrder(holder->getZOrder());
            // From here on the embedded root stands in for the holder: the keyframes, member name
            // and children of this dictionary go to it, and it is what the caller adds to the
            // parent.
            node = embedded;
            // The root and the manager were pointed at the holder above, so both have to move to
            // the node that takes its place.
            if (isRoot) {
                doc.root = node;
                doc.manager->setRootNode(node);
            }
        }
    }

    readAnimatedProperties(node, dict["animatedProperties"], parentSize, doc.manager);
    bindMember(node, dict, doc);

    // The qualified call takes the size Node itself keeps, even where a class overrides
    // getContentSize(). It is read after the properties, which may set it, and once for all
    // children, so a child that changes the size does not affect how its later siblings are laid
    // out.
    Size ownSize = node->Node::getContentSize();
    for (const PlistValue& childDict : dict["children"].items()) {
        Node* child = readNode(childDict, node, ownSize, depth + 1);
        // A child that a loader or hook has already placed under some parent is left there.
        if (child && !child->getParent()) node->addChild(child);
    }

    if (!embeddedRoot)
        if (NodeLoadedListener* listener = dynamic_cast<NodeLoadedListener*>(node)) listener->onNodeLoaded(node, loader);
    return node;
}

void LayoutReader::readAnimatedProperties(Node* node, const PlistValue& channels, const Size& parentSize,
                                          LayoutAnimationManager* manager) {
    for (const PlistValue& c : channels.items()) {
        const std::string& name = c["name"].asString();
        LayoutAnimatedProperty property;
        // Only this channel is dropped; the node's other channels are still read.
        if (!propertyOf(name, property)) {
            log("LayoutReader: property \"%s\" cannot be animated", name.c_str());
            continue;
        }
        std::vector<LayoutKeyframe> keys;
        for (const PlistValue& k : c["keyframes"].items()) {
            LayoutKeyframe key;
            // Negative times are moved to the start, so -0.5 becomes 0.
            key.time = std::max(0.0f, k["time"].asFloat());
            const PlistValue& v = k["value"];
            // Each kind fills only its own fields of the key: x and y for position and scale, x
            // alone for rotation and opacity. Relative positions are resolved against parentSize
            // here, so the keyframe holds a plain point.
            switch (property) {
                case LayoutAnimatedProperty::Position: {
                    Point p = LayoutValues::position(v, parentSize);
                    key.value.x = p.x;
                    key.value.y = p.y;
                    break;
                }
                case LayoutAnimatedProperty::Scale: {
                    // Uses the scale the reader has at this moment, so setResolutionScale() must
                    // be called before the read.
                    Point s = LayoutValues::scale(v, m_resolutionScale);
                    key.value.x = s.x;
                    key.value.y = s.y;
                    break;
                }
                case LayoutAnimatedProperty::Rotation: key.value.x = v.asFloat(); break;
                case LayoutAnimatedProperty::Opacity: key.value.x = LayoutValues::byte(v); break;
                case LayoutAnimatedProperty::Visible: key.value.visible = v.asBool(); break;
                case LayoutAnimatedProperty::Color: key.value.color = LayoutValues::color3(v); break;
                case LayoutAnimatedProperty::DisplayFrame: key.value.frame = LayoutValues::spriteFrame(v); break;
            }
            keys.push_back(key);
        }
        manager->addKeyframes(node, property, c["sequenceId"].asInt(), std::move(keys));
    }
}

// While a file's nodes are read, the document root is that of the innermost file, so a
// sub-layout's selectors reach its own root and not the outer one. Any other kind gives none,
// which makes the callers skip the selector.
Ref* LayoutReader::targetFor(int kind) const {
    if (kind == static_cast<int>(LayoutTarget::DocumentRoot)) return getDocumentRoot();
    if (kind == static_cast<int>(LayoutTarget::Owner)) return m_owner;
    return nullptr;
}

void LayoutReader::bindMember(Node* node, const PlistValue& dict, Document& doc) {
    const std::string& name = dict["memberVarAssignmentName"].asString();
    int kind = dict["memberVarAssignmentType"].asInt();
    if (name.empty()) return;
    // Set before the target is looked up, so the node keeps its name even when nothing binds it.
    node->setLayoutName(name);
    Ref* target = kind == static_cast<int>(LayoutTarget::DocumentRoot) ? static_cast<Ref*>(doc.root)
                  : kind == static_cast<int>(LayoutTarget::Owner)     ? m_owner
                                                                      : nullptr;
    if (!target) return;
    bool bound = false;
    if (MemberAssigner* assigner = dynamic_cast<MemberAssigner*>(target))
        bound = assigner->onAssignCCBMemberVariable(target, name, node);
    // The owner is asked second and still receives the original target as the first argument, so
    // it can tell whose member is meant. It is not asked again when it was the target itself.
    if (!bound && m_owner && m_owner != target)
        if (MemberAssigner* assigner = dynamic_cast<MemberAssigner*>(m_owner))
            assigner->onAssignCCBMemberVariable(target, name, node);
}

// The shared fallback for menu, control and callback selectors: Sel is the selector type and ask
// makes the matching hook call. Each ask captures the target, so the owner, asked second, still
// learns which object the selector is for.
template <class Sel, class Ask>
Sel LayoutReader::resolve(Ref* target, const std::string& name, const char* what, Ask ask) {
    Sel sel = nullptr;
    // Tells a name that a resolver did not know, which is logged, from the case where nobody could
    // be asked.
    bool asked = false;
    if (SelectorResolver* r = dynamic_cast<SelectorResolver*>(target)) {
        asked = true;
        sel = ask(r);
    }
    if (!sel && m_owner && m_owner != target) {
        if (SelectorResolver* r = dynamic_cast<SelectorResolver*>(m_owner)) {
            asked = true;
            sel = ask(r);
        }
    }
    if (!sel && asked) log("LayoutReader: %s selector \"%s\" not resolved", what, name.c_str());
    return sel;
}

// Callers must go by the result. Without a name or target out is left untouched, while an
// unresolved name leaves out with a target but a null selector.
bool LayoutReader::resolveMenuSelector(const PlistValue& value, BlockData& out) {
    std::string name = LayoutValues::selectorName(value);
    Ref* target = targetFor(static_cast<int>(LayoutValues::target(value)));
    if (name.empty() || !target) return false;
    out.selector = resolve<SEL_MenuHandler>(target, name, "menu", [&](SelectorResolver* r) {
        return r->onResolveCCBCCMenuItemSelector(target, name);
    });
    out.target = target;
    return out.selector != nullptr;
}

// Works as resolveMenuSelector() does; the event mask is filled in even when the selector was not
// resolved.
bool LayoutReader::resolveControlSelector(const PlistValue& value, BlockControlData& out) {
    std::string name = LayoutValues::selectorName(value);
    Ref* target = targetFor(static_cast<int>(LayoutValues::target(value)));
    if (name.empty() || !target) return false;
    out.selector = resolve<SEL_ControlHandler>(target, name, "control", [&](SelectorResolver* r) {
        return r->onResolveCCBCCControlSelector(target, name);
    });
    out.target = target;
    out.controlEvents = LayoutValues::controlEvents(value);
    return out.selector != nullptr;
}

}  // namespace engine
