// Moves a node to a position: a move by the distance measured when the action starts.
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(m_duration, m_end); }

private:
    MoveTo(float duration, const Point& position) : MoveBy(duration, Point::ZERO), m_end(position) {}
    Point m_end;
};

}  // namespace engine
