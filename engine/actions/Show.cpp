/*
 * Makes the target visible when executed, and does nothing without a target.
 */
#include "engine/actions/Show.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

}  // namespace engine
