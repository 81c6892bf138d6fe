/*
 * Holds one callback and passes handler events to it.
 */
#include "engine/HandlerTrace.h"

#include <utility>

namespace engine {
namespace HandlerTrace {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
Observer& observer() {
    static Observer s_observer;
    return s_observer;
}
}  // namespace

void setObserver(Observer o) { observer() = std::move(o); }

void notify(Node* sender, unsigned controlEvent) {
    if (observer()) observer()(sender, controlEvent);
}

}  // namespace HandlerTrace
}  // namespace engine
