#include "engine/actions/Place.h"

#include "engine/Node.h"

namespace engine {

Place* Place::create(const Point& position) {
    return autoreleased(new Place(position));
}

void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

}  // namespace engine
