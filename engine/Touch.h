// One finger on the screen: id, location, previous location and start location in world space.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch(int id, const Point& location) : m_id(id), m_location(location), m_previous(location), m_start(location) {}

    int getID() const { return m_id; }
    // World space: origin bottom left, y up, design points.
    const Point& getLocation() const { return m_location; }
    const Point& getPreviousLocation() const { return m_previous; }
    const Point& getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    // A move: the current location becomes the previous one.
    void moveTo(const Point& location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Point m_location;
    Point m_previous;
    Point m_start;
};

}  // namespace engine
