#include "engine/actions/Hide.h"

#include "engine/Node.h"

namespace engine {

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

}  // namespace engine
