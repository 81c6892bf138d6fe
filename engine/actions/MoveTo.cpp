#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

}  // namespace engine
