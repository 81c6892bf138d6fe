// The click sound of a menu item or a control button: the game's sound delegates implement it.
#pragma once

#include "engine/Ref.h"

namespace engine {

// A menu item plays it after its callback has run; a control button when a touch ends inside it,
// before its touch-up-inside event. The widget holds its delegate with a counted reference.
class ClickSoundDelegate : public Ref {
public:
    virtual void play(Ref* sender) = 0;
};

}  // namespace engine
