// Hands the touches a popup swallows on to its own buttons and menus.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace engine {
class Event;
class Layer;
class Node;
class Touch;
}

// A popup that claims every touch at its own priority offers each touch's beginning to its
// visible targets (buttons, menus) and passes the moves and the end to those that took it while
// they are still visible. The targets are given in the same order at every call (at most four);
// a missing one is null. Touch handlers may close the popup: the relay stops once the owner has
// left its parent.
class QZ_TouchRelay {
public:
    static constexpr size_t kMaxTargets = 4;

    void began(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event);
    void moved(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event,
               engine::Node* owner);
    void ended(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event,
               engine::Node* owner);
    void cancelled(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event,
                   engine::Node* owner);
    // Forgets which targets took the touch.
    void clear() { m_taken.fill(false); }

private:
    enum class Phase { Moved, Ended, Cancelled };
    void forward(Phase phase, std::initializer_list<engine::Layer*> targets, engine::Touch* touch,
                 engine::Event* event, engine::Node* owner);

    std::array<bool, kMaxTargets> m_taken{};
};
