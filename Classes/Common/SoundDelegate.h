// The click sounds of menu items and buttons: the game's side of the engine's click-sound slot.
#pragma once

#include <string>

#include "engine/ClickSoundDelegate.h"

// Plays its target sound, or the configured click ("background_music.xml" entry 4, "filepath")
// when it has none, as an effect: silent while effects are off.
class SoundDelegate : public engine::ClickSoundDelegate {
public:
    static SoundDelegate* create();
    void execute(engine::Ref* sender) override;
    void setTargetSound(const std::string& path) override { m_targetSound = path; }
    const std::string& getTargetSound() const { return m_targetSound; }

    // Makes the engine's widgets create MenuSd, ButtonSd and ButtonFxSd delegates.
    static void installFactory();

protected:
    std::string m_targetSound;
};

// Every menu item's delegate.
class MenuSd : public SoundDelegate {
public:
    static MenuSd* create();
    void execute(engine::Ref* sender) override { SoundDelegate::execute(sender); }
};

// Every control button's delegate.
class ButtonSd : public SoundDelegate {
public:
    static ButtonSd* create();
    void execute(engine::Ref* sender) override { SoundDelegate::execute(sender); }
};

// The delegate of the game's button with sound and effects.
class ButtonFxSd : public SoundDelegate {
public:
    static ButtonFxSd* create();
    void execute(engine::Ref* sender) override { SoundDelegate::execute(sender); }
};
