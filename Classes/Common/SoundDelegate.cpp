/*
 * Plays one effect per click and registers the factory that gives the engine a delegate for each
 * widget kind. The three subclasses all run SoundDelegate's execute, so they differ only in type.
 */
#include "Common/SoundDelegate.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"

SoundDelegate* SoundDelegate::create() { return engine::autoreleased(new SoundDelegate()); }
MenuSd* MenuSd::create() { return engine::autoreleased(new MenuSd()); }
ButtonSd* ButtonSd::create() { return engine::autoreleased(new ButtonSd()); }
ButtonFxSd* ButtonFxSd::create() { return engine::autoreleased(new ButtonFxSd()); }

void SoundDelegate::execute(engine::Ref*) {
    // The configured path is looked up at each click, not stored; if that is empty too, nothing
    // plays.
    std::string sound =
        m_targetSound.empty() ? QZ_GameInfo::GetConfigValue("background_music.xml", 4, "filepath") : m_targetSound;
    if (!sound.empty()) QZ_Audio::getInstance()->playEffect(sound.c_str(), false);
}

void SoundDelegate::installFactory() {
    engine::ClickSoundDelegate::setFactory([](Kind kind) -> engine::ClickSoundDelegate* {
        switch (kind) {
            case Kind::MenuItem: return MenuSd::create();
            case Kind::ControlButton: return ButtonSd::create();
            case Kind::EffectButton: return ButtonFxSd::create();
        }
        return nullptr;
    });
}
