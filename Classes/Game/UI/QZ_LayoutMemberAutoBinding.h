// A window whose layout members are named by numbers and kept in a map by number, so that a
// screen needs no field per member.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_RefMap.h"
#include "Game/UI/QZ_LayerWindow.h"

// Its member hook replaces the window base's (no "tutorial" nodes are collected): for this window
// as target the name is read as a decimal number (its leading digits; none reads as 0); a non-zero
// number stores the node under it (one counted reference; a node stored before under it is
// released). Every member of this window counts as bound, number 0 and names without digits too,
// so a subclass's own binding never sees them. Operations on a number without a node do nothing
// (looking a number up leaves an empty entry behind).
class QZ_LayoutMemberAutoBinding : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayoutMemberAutoBinding)

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // When the node is a text label, sets its text.
    virtual void setItemText(uint32_t number, const std::string& text);
    virtual void visiableItem(uint32_t number, bool visible);
    virtual void itemAddChild(uint32_t number, engine::Node* child);
    // With z-order 0 and the tag.
    virtual void itemAddChild(uint32_t number, engine::Node* child, int tag);

    // The node under the number, or none (no entry is left behind).
    engine::Node* getItem(uint32_t number) const { return m_items.get(number); }
    size_t getItemEntryCount() const { return m_items.size(); }
    // The number a member name stands for: its leading decimal digits (cut to 32 bits), 0 for none.
    static uint32_t numberOf(const std::string& memberName);

protected:
    QZ_RefMap<uint32_t, engine::Node> m_items;
};
