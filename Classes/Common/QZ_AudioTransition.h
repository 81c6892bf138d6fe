// Holds and steps the one volume transition of a music player.
#pragma once

#include "engine/Ref.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

// The transition runs on a host node of its own that is never put in a scene, so only step()
// advances it: the player calls step from its per-frame update.
class QZ_AudioTransition {
public:
    QZ_AudioTransition();
    ~QZ_AudioTransition();
    QZ_AudioTransition(const QZ_AudioTransition&) = delete;
    QZ_AudioTransition& operator=(const QZ_AudioTransition&) = delete;

    // Drops the current transition (released, not finished) and starts this one (retained).
    void run(engine::Action* action);
    void drop();
    // Advances the transition by dt; once it is done it is released.
    void step(float dt);
    bool isRunning() const { return m_action != nullptr; }

private:
    engine::Node* m_host;
    engine::Action* m_action = nullptr;
};
