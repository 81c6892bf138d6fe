/*
 * Swaps a carousel cell's content, attaching the new node before removing the old one.
 */
#include "Game/UI/QZ_CirlreCell.h"

void QZ_CirlreCell::setContainer(engine::Node* container) {
    engine::Node* previous = m_container.get();
    if (container && container != previous) {
        addChild(container);
        container->setPosition(engine::Point::ZERO);
        setScale(1.0f);
        setContentSize(container->getContentSize());
    }
    // Setting the same node again must not remove it.
    if (previous && previous != container) previous->removeFromParentAndCleanup(true);
    m_container = container;
}
