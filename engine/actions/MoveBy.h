// Moves a node by an offset from where it is when the action starts.
#pragma once

#include "engine/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(m_duration, m_delta); }

protected:
    MoveBy(float duration, const Point& delta) : ActionInterval(duration), m_delta(delta) {}
    Point m_delta;
    Point m_start;
};

}  // namespace engine
