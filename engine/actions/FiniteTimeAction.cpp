#include "engine/actions/FiniteTimeAction.h"

#include "engine/Array.h"

namespace engine {

// Entries that are not finite actions end the list, as a null does for the composites.
std::vector<FiniteTimeAction*> FiniteTimeAction::listFromArray(const Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions)
        for (Ref* r : *actions) list.push_back(dynamic_cast<FiniteTimeAction*>(r));
    return list;
}

}  // namespace engine
