// Puts a node at a position (instant).
#pragma once

#include "engine/Geometry.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    Place* clone() const override { return create(m_position); }

protected:
    void execute() override;

private:
    explicit Place(const Point& position) : m_position(position) {}
    Point m_position;
};

}  // namespace engine
