// A process-wide observer of the handlers that menu items and controls call.
#pragma once

#include <functional>

namespace engine {

class Node;

// Tests and the runner see which node's handler ran: a menu item's (event 0) or a control's for one
// event bit, told just before the handlers run. One observer at a time; an empty one removes it.
namespace HandlerTrace {
using Observer = std::function<void(Node* sender, unsigned controlEvent)>;
void setObserver(Observer observer);
// Called by the widgets; does nothing without an observer.
void notify(Node* sender, unsigned controlEvent);
}  // namespace HandlerTrace

}  // namespace engine
