// A general's small head in a slot row (line-up, lieutenants, assistants, strips of heads).
#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// TODO: stand-in; the generals' subsystem draws the face, frame and slot states and the other
// types' taps. Here: the head's general, type, index and selection frame, and the arena head's tap
// (type 16), which selects its holder's tag on the arena main screen that contains it.
class QZ_NodeGerAid : public engine::Node {
public:
    static constexpr float kSize = 60.0f;
    static constexpr uint8_t kTypeArena = 16;

    // A head of an owned general (its id as data).
    static QZ_NodeGerAid* create(uint64_t data, uint8_t type, bool windowMembers);
    // A head of a general type (data 0).
    static QZ_NodeGerAid* createType(uint16_t typeID);

    uint64_t getData() const { return m_data; }
    uint16_t getGerType() const { return m_typeID; }
    uint8_t getType() const { return m_type; }
    void setType(uint8_t type) { m_type = type; }
    uint8_t getIndex() const { return m_index; }
    void setIndex(uint8_t index) { m_index = index; }
    bool getIsSelect() const { return m_selected; }
    // Shows or hides the selection frame.
    void setIsSelect(bool selected);
    void onIconClick(engine::Ref* sender);

private:
    QZ_NodeGerAid() = default;
    bool initHead();

    uint64_t m_data = 0;
    uint16_t m_typeID = 0;
    uint8_t m_type = 0;
    uint8_t m_index = 0;
    bool m_selected = false;
    engine::Sprite* m_frame = nullptr;  // a child
};
