// Test objects that write widget callbacks into a transcript: menu and control handlers, click
// sounds.
#pragma once

#include <string>

#include "engine/ClickSoundDelegate.h"
#include "engine/Control.h"
#include "engine/Log.h"
#include "support/Transcript.h"

namespace testsupport {

// Handlers for menu_selector / control_selector; each call writes "<name>.<handler>".
class HandlerProbe : public engine::Ref {
public:
    HandlerProbe(Transcript* t, std::string name) : m_transcript(t), m_name(std::move(name)) {}
    static HandlerProbe* create(Transcript* t, const std::string& name) {
        return engine::autoreleased(new HandlerProbe(t, name));
    }
    void onMenu(engine::Ref*) { rec("onMenu"); }
    void onOther(engine::Ref*) { rec("onOther"); }
    void onControl(engine::Ref*, unsigned event) { rec(engine::formatString("event(%u)", event)); }
    void onCallback(engine::Node*) { rec("callback"); }
    void rec(const std::string& what) { m_transcript->add(m_name + "." + what); }

    Transcript* m_transcript;
    std::string m_name;
};

// A click-sound delegate that writes "sound(<name>)".
class SoundProbe : public engine::ClickSoundDelegate {
public:
    SoundProbe(Transcript* t, std::string name) : m_transcript(t), m_name(std::move(name)) {}
    static SoundProbe* create(Transcript* t, const std::string& name) {
        return engine::autoreleased(new SoundProbe(t, name));
    }
    void execute(engine::Ref*) override { m_transcript->add("sound(" + m_name + ")"); }
    void setTargetSound(const std::string&) override {}

    Transcript* m_transcript;
    std::string m_name;
};

}  // namespace testsupport
