// The lite toast of the message service: a text on a strip that plays once and goes away.
#pragma once

#include <string>

#include "engine/Layer.h"

// TODO: read "ccbfiles/gui_warning_messagelite.ccbi" (text_message, colorLayer) and end with its
// "Default Timeline"; until then the toast keeps its text and goes after kShowSeconds.
class QZ_MessageBox4 : public engine::Layer {
public:
    static constexpr float kShowSeconds = 2.0f;

    ENGINE_CREATE_FUNC(QZ_MessageBox4)

    void set(const char* text);
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};
