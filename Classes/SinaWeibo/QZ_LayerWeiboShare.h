// The share popup: posts a prepared text and asks the game server for the share reward.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; the microblog binding builds it from "ccbfiles/gui_warning_share.ccbi" with its
// confirm lock, WeChat post and reply 11813. Here it keeps its type and text.
class QZ_LayerWeiboShare : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_LayerWeiboShare)

    // Shows the text; the second text is ignored.
    void setString(const char* text, const char* second);
    void setType(uint16_t type) { m_type = type; }
    uint16_t getType() const { return m_type; }
    const std::string& getText() const { return m_text; }

private:
    uint16_t m_type = 0;
    std::string m_text;
};
