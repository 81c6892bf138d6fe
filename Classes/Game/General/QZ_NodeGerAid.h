// The general slot node of the line-up strips.
#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Menu;
class Ref;
}  // namespace engine

// TODO: stand-in until the generals' subsystem builds the node (face, frame, add marker, closed
// slot, its layout and the taps of every kind). Here: a general head of a template id with a
// tappable area of kSize, the kind, index, position, selection and highlight; a tap of kind 18
// (the rune screen's strip) calls moveToIndex of the enclosing rune screen with the index.
class QZ_NodeGerAid : public engine::Node {
public:
    static constexpr float kSize = 60.0f;
    static constexpr uint8_t kTypeRune = 18;

    // None when the init fails (never, for the stand-in).
    static QZ_NodeGerAid* createType(uint16_t gerTypeID);

    void setType(uint8_t type) { m_type = type; }
    uint8_t getType() const { return m_type; }
    void setMenuTouch(bool on);
    bool getMenuTouch() const { return m_touch; }
    void setIndex(uint8_t index) { m_index = index; }
    uint8_t getIndex() const { return m_index; }
    void setGerPos(uint8_t pos) { m_gerPos = pos; }
    uint8_t getGerPos() const { return m_gerPos; }
    uint16_t getGerType() const { return m_gerType; }
    void setIsSelect(bool on) { m_select = on; }
    bool getIsSelect() const { return m_select; }
    void setActive(bool on) { m_active = on; }
    bool getActive() const { return m_active; }

    void onIconClick(engine::Ref* sender);

private:
    bool initType(uint16_t gerTypeID);

    engine::Menu* m_menu = nullptr;  // a child
    uint16_t m_gerType = 0;
    uint8_t m_type = 0;
    uint8_t m_index = 0;
    uint8_t m_gerPos = 0;
    bool m_touch = false;
    bool m_select = false;
    bool m_active = false;
};
