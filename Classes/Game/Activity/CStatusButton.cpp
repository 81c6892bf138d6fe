/*
 * Switches between two nodes by showing one and hiding the other. The setters only store the nodes
 * and leave visibility alone, so open or close must follow once both are set.
 */
#include "Game/Activity/CStatusButton.h"

#include "engine/Node.h"

CStatusButton* CStatusButton::create() {
    auto* button = new CStatusButton();
    button->init();
    button->autorelease();
    return button;
}

CStatusButton::~CStatusButton() {
    engine::safeRelease(m_onNode);
    engine::safeRelease(m_offNode);
}

void CStatusButton::hold(engine::Node*& slot, engine::Node* node) {
    if (slot == node) return;
    // Retained before the old node is released, since that release could otherwise destroy the new
    // one, for instance when it is a child of the old.
    engine::safeRetain(node);
    engine::safeRelease(slot);
    slot = node;
}

void CStatusButton::setOnNode(engine::Node* node) { hold(m_onNode, node); }
void CStatusButton::setOffNode(engine::Node* node) { hold(m_offNode, node); }

void CStatusButton::open() {
    if (!m_onNode || !m_offNode) return;
    m_onNode->setVisible(true);
    m_offNode->setVisible(false);
}

void CStatusButton::close() {
    if (!m_onNode || !m_offNode) return;
    m_onNode->setVisible(false);
    m_offNode->setVisible(true);
}
