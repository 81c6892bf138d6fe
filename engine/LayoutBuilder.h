// Builds a whole layout in code: the node graph and its timelines, as the dictionary a layout file
// holds; tests hand it to the reader or write it into a resource tree.
#pragma once

#include <string>

#include "engine/LayoutNodeBuilder.h"

namespace engine {

//   LayoutBuilder(LayoutNodeBuilder("Layer").child(...))
//       .sequence(0, "Default Timeline", 1.0f, true)
//       .writeTo(root + "ccbfiles/popup.ccbi");
class LayoutBuilder {
public:
    explicit LayoutBuilder(const LayoutNodeBuilder& root);

    // nextId: the timeline run when this one completes, or -1.
    LayoutBuilder& sequence(int id, const std::string& name, float length, bool autoPlay = false, int nextId = -1);
    // A callback keyframe of a timeline added before.
    LayoutBuilder& callback(int sequenceId, float time, const std::string& selector,
                            LayoutTarget target = LayoutTarget::Owner);

    PlistValue build() const;
    std::string toXml() const;
    // Atomically, folders made; false when it cannot.
    bool writeTo(const std::string& fullPath) const;

private:
    PlistValue m_graph;
    PlistValue m_sequences;
};

}  // namespace engine
