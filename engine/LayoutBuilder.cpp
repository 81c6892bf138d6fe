/*
 * Assembles a layout dictionary from two parts: the node graph, taken from a LayoutNodeBuilder at
 * construction, and an array of timelines that grows by one with each sequence() call. callback()
 * edits timelines already in that array, so it has to come after the sequence() call for its id.
 * build() joins the two parts, and both toXml() and writeTo() go through it.
 */
#include "engine/LayoutBuilder.h"

#include "engine/PlistWriter.h"

namespace engine {

LayoutBuilder::LayoutBuilder(const LayoutNodeBuilder& root) : m_graph(root.build()), m_sequences(PlistValue::array()) {}

LayoutBuilder& LayoutBuilder::sequence(int id, const std::string& name, float length, bool autoPlay, int nextId) {
    m_sequences.append(PlistValue::dict()
                           .with("name", name)
                           .with("length", length)
                           .with("autoPlay", autoPlay)
                           .with("sequenceId", id)
                           .with("chainedSequenceId", nextId)
                           .with("callbacks", PlistValue::array()));
    return *this;
}

LayoutBuilder& LayoutBuilder::callback(int sequenceId, float time, const std::string& selector, LayoutTarget target) {
    PlistValue rebuilt = PlistValue::array();
    for (const PlistValue& s : m_sequences.items()) {
        PlistValue seq = s;
        // An id that matches no timeline changes nothing; timelines that share the id each get the
        // callback.
        if (seq["sequenceId"].asInt() == sequenceId) {
            PlistValue callbacks = seq["callbacks"];
            callbacks.append(PlistValue::dict().with("time", time).with("value", LayoutValues::ofBlock(selector, target)));
            seq.set("callbacks", callbacks);
        }
        rebuilt.append(seq);
    }
    m_sequences = rebuilt;
    return *this;
}

PlistValue LayoutBuilder::build() const {
    return PlistValue::dict().with("nodeGraph", m_graph).with("sequences", m_sequences);
}

std::string LayoutBuilder::toXml() const { return PlistWriter::write(build()); }

bool LayoutBuilder::writeTo(const std::string& fullPath) const { return PlistWriter::writeFile(build(), fullPath); }

}  // namespace engine
