// One cell of the shop's rotating carousel: a node holding one content node, an angle and the next
// cell of the ring.
#pragma once

#include "engine/Node.h"

// The next cell is not owned (a weak link). The container is the cell's child.
class QZ_CirlreCell : public engine::Node {
public:
    ENGINE_CREATE_FUNC(QZ_CirlreCell)

    float getAngle() const { return m_angle; }
    void setAngle(float radians) { m_angle = radians; }
    QZ_CirlreCell* getNextCirle() const { return m_next.get(); }
    void setNextCirle(QZ_CirlreCell* next) { m_next = next; }
    engine::Node* getContainer() const { return m_container.get(); }
    // A node given becomes the only content: a child at (0, 0), the cell at scale 1 with the node's
    // content size. The previous container is removed with cleanup; none leaves the cell without one.
    void setContainer(engine::Node* container);

private:
    engine::WeakRef<engine::Node> m_container;
    float m_angle = 0.0f;
    engine::WeakRef<QZ_CirlreCell> m_next;
};
