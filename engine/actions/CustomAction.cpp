#include "engine/actions/CustomAction.h"

namespace engine {

CustomAction* CustomAction::create(float duration, UpdateFunction update) {
    return autoreleased(new CustomAction(duration, std::move(update)));
}

void CustomAction::update(float t) {
    if (m_function && m_target) m_function(m_target, t);
}

}  // namespace engine
