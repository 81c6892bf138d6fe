// The story scenes between login and the game: part 1 before role creation, part 2 before the
// first-general choice.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

// TODO: stand-in of the story scene; the login subsystem builds its dialogues from
// "xml/tutorial/tutorial_init.xml". Here a part ends once the scene has entered: part 1 gives way
// to role creation, part 2 to the first-general choice.
class QZ_SceneStory : public engine::Layer {
public:
    static QZ_SceneStory* create(int part);
    // A new scene holding a story layer of that part.
    static engine::Scene* scene(int part);
    void onEnterTransitionDidFinish() override;
    void storyEnd(float dt);
    int getPart() const { return m_part; }

private:
    int m_part = 1;
};
