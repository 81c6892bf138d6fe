// The click-sound slot of menu items and control buttons: the game plays its sound through it.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"

namespace engine {

// A menu item plays its delegate after its callback has run; a control button when a touch ends
// inside it, before its touch-up-inside event. The widget makes its delegate through the factory
// the game installs, the first time it plays a sound or is given a sound file; without a factory
// widgets are silent.
class ClickSoundDelegate : public Ref {
public:
    enum class Kind { MenuItem, ControlButton, EffectButton };
    // Makes a new, autoreleased delegate of a kind (nullptr when the game installed none).
    using Factory = std::function<ClickSoundDelegate*(Kind)>;

    // Plays the click for the widget that was pressed.
    virtual void execute(Ref* sender) = 0;
    // A sound file of the widget's own, played instead of the default click.
    virtual void setTargetSound(const std::string& path) = 0;

    static void setFactory(Factory factory);
    static ClickSoundDelegate* create(Kind kind);
};

}  // namespace engine
