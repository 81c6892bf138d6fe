/*
 * Files a layout's nodes under the number their member name begins with, and lets callers reach
 * them by that number. The reader's hook fills the map during the read, so the item operations
 * have an effect only afterwards.
 */
#include "Game/UI/QZ_LayoutMemberAutoBinding.h"

#include "engine/LabelProtocol.h"

// "12abc" gives 12 and "007" gives 7, so names that differ only in leading zeros or in what
// follows the digits share one entry, and the last one read wins.
uint32_t QZ_LayoutMemberAutoBinding::numberOf(const std::string& memberName) {
    uint32_t number = 0;
    for (char c : memberName) {
        if (c < '0' || c > '9') break;
        number = number * 10u + static_cast<uint32_t>(c - '0');
    }
    return number;
}

bool QZ_LayoutMemberAutoBinding::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    if (target != this) return false;
    uint32_t number = numberOf(memberName);
    if (number != 0) m_items.set(number, node);
    return true;
}

void QZ_LayoutMemberAutoBinding::setItemText(uint32_t number, const std::string& text) {
    // The cast gives null both for a number without a node and for a node that is not a label, so
    // either case is skipped.
    if (engine::LabelProtocol* label = dynamic_cast<engine::LabelProtocol*>(m_items.at(number))) label->setString(text);
}

void QZ_LayoutMemberAutoBinding::visiableItem(uint32_t number, bool visible) {
    if (engine::Node* node = m_items.at(number)) node->setVisible(visible);
}

void QZ_LayoutMemberAutoBinding::itemAddChild(uint32_t number, engine::Node* child) {
    if (engine::Node* node = m_items.at(number)) node->addChild(child);
}

void QZ_LayoutMemberAutoBinding::itemAddChild(uint32_t number, engine::Node* child, int tag) {
    if (engine::Node* node = m_items.at(number)) node->addChild(child, 0, tag);
}
