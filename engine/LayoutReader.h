// The layout reader: builds a node tree from a layout file (an XML property list), binding named
// members and selectors into an owner, and hands back the root and its animation manager.
//
// Names: ".ccbi" is appended when missing (".ccb" becomes ".ccbi"); a name without a folder is
// looked up under "ccbfiles/"; a name with a folder ("ccbfiles/x.ccbi", "ccbfiles_2/x.ccbi") is
// read as given. A missing file gives none and a log line. Parsed files are cached by full path
// and checked against the file's size and time.
//
// Reading order, per node, in document order:
//  1. create: the loader of "customClass" when registered, else (with a log line for a custom
//     class that is not) the loader of "baseClass"; an unknown class logs a line and the node and
//     its subtree are left out;
//  2. the properties in file order; "block" and "ccControl" selectors are resolved there and
//     sub-layouts ("CCBFile") are read there, with the same owner; a sub-layout's root then takes
//     the place of its CCBFile node, with that node's position, scale, rotation, tag and z-order;
//  3. the member hook, when the node has a "memberVarAssignmentName" (which the node keeps as its
//     layout name, as it keeps the name of its "block" or "ccControl" selector): on the target its
//     "memberVarAssignmentType" names (1 the document's root, 2 the owner), then on the owner when
//     that target did not bind it; the node has its properties but no parent and no children yet;
//  4. its children, each read whole in turn, then added with its own z-order and tag;
//  5. the node-loaded hook on the node itself when it is a NodeLoadedListener, so children hear it
//     before their parents; the owner hears it for the root of the file and of each sub-layout.
// Then, once the whole tree stands, every animation manager takes its nodes' current values as
// layout values and plays its auto-play timeline (when auto-play is on).
// Selectors are asked of the target the value names, then of the owner; a target that cannot
// answer (no owner, no resolver) skips the selector quietly, an unresolved name logs a line.
// Members missing from a layout simply stay unbound.
// One read makes at most kMaxNodes nodes, sub-layouts included: a layout that would make more is
// counted first, without making anything, and then fails as an unreadable one does (none and a
// log line naming the file), so no hook hears of it and nothing of it is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/NodeLoader.h"
#include "engine/PlistValue.h"
#include "engine/Ref.h"

namespace engine {

class LayoutAnimationManager;
class NodeLoaderLibrary;

class LayoutReader : public Ref {
public:
    static constexpr int kMaxSubLayoutDepth = 8;
    static constexpr int kMaxNodeDepth = 64;
    // The largest shipped layout makes about 150 nodes.
    static constexpr int kMaxNodes = 20000;

    // Over the shared loader library when none is given.
    static LayoutReader* create(NodeLoaderLibrary* library = nullptr);
    ~LayoutReader() override;

    // The root (autoreleased), or none. parentSize resolves the root's relative positions and sizes
    // (the window size when not given). The owner is not retained after the read.
    Node* readNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);
    Node* readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& parentSize);
    // Bytes of a layout file already in memory.
    Node* readNodeGraphFromData(const std::string& bytes, Ref* owner = nullptr);
    Node* readNodeGraphFromData(const std::string& bytes, Ref* owner, const Size& parentSize);
    // A parsed layout (what LayoutBuilder makes).
    Node* readNodeGraphFromDocument(const PlistValue& document, Ref* owner = nullptr);
    Node* readNodeGraphFromDocument(const PlistValue& document, Ref* owner, const Size& parentSize);
    // Reads a layout only to know its root's size (no owner, no auto-play); 0 x 0 when missing.
    static Size measureFile(const std::string& name);

    static std::string resolveLayoutName(const std::string& name);
    static void purgeDocumentCache();

    // Managers of the last read: the file's, then each sub-layout's in the order they were met.
    LayoutAnimationManager* getAnimationManager() const;
    LayoutAnimationManager* getAnimationManagerForNode(const Node* root) const;
    const std::vector<LayoutAnimationManager*>& getAnimationManagers() const { return m_managers; }

    NodeLoaderLibrary* getLoaderLibrary() const { return m_library; }
    // Scale of ScaleLock and FloatScale values of kind 1.
    void setResolutionScale(float scale) { m_resolutionScale = scale; }
    float getResolutionScale() const { return m_resolutionScale; }
    // On by default.
    void setAutoPlayEnabled(bool on) { m_autoPlay = on; }
    bool isAutoPlayEnabled() const { return m_autoPlay; }

    // --- for loaders, while reading
    Ref* getOwner() const { return m_owner; }
    Node* getDocumentRoot() const;
    const std::string& getCurrentFile() const;
    bool resolveMenuSelector(const PlistValue& value, BlockData& out);
    bool resolveControlSelector(const PlistValue& value, BlockControlData& out);
    // Reads a sub-layout with the same owner; its root (autoreleased), or none.
    Node* readSubLayout(const std::string& name, const Size& parentSize);

private:
    struct Document {
        std::string file;
        Node* root = nullptr;
        NodeLoader* rootLoader = nullptr;
        LayoutAnimationManager* manager = nullptr;
    };

    LayoutReader() = default;
    // The parsed file (shared with the cache), or none with a log line (none when quiet).
    static std::shared_ptr<const PlistValue> loadDocument(const std::string& name, bool quiet = false);
    // The sub-layout's parsed file when it may be read here: within the file cap, not a file being
    // read, found and parsed; else none (with a log line unless quiet).
    std::shared_ptr<const PlistValue> subLayoutDocument(const std::string& name, bool quiet);
    // Adds to count the nodes a read of the document would make at most (its sub-layouts under the
    // read's own caps); stops once count passes kMaxNodes.
    void countDocument(const PlistValue& document, const std::string& file, int& count);
    void countNodes(const PlistValue& dict, int depth, int& count);
    Node* readTop(const PlistValue& document, const std::string& file, Ref* owner, const Size& parentSize);
    Node* readDocument(const PlistValue& document, const std::string& file, const Size& parentSize);
    Node* readNode(const PlistValue& dict, Node* parent, const Size& parentSize, int depth);
    void readSequences(const PlistValue& document, LayoutAnimationManager* manager);
    void readCallbacks(const PlistValue& document, Document& doc);
    void readAnimatedProperties(Node* node, const PlistValue& channels, const Size& parentSize,
                                LayoutAnimationManager* manager);
    void bindMember(Node* node, const PlistValue& dict, Document& doc);
    Ref* targetFor(int kind) const;
    template <class Sel, class Ask>
    Sel resolve(Ref* target, const std::string& name, const char* what, Ask ask);
    void clearManagers();

    NodeLoaderLibrary* m_library = nullptr;  // retained
    Ref* m_owner = nullptr;                   // during a read
    std::vector<Document*> m_stack;
    std::vector<LayoutAnimationManager*> m_managers;  // retained
    float m_resolutionScale = 1.0f;
    bool m_autoPlay = true;
};

}  // namespace engine
