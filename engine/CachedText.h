// A text texture kept by a node that draws text itself, made again only when what it shows changes.
#pragma once

#include <string>

#include "engine/TextMetrics.h"

namespace engine {

class Texture2D;

// Owned by value by the node (bitmap-font labels, edit boxes); the texture is made when a drawing
// pass first asks for it, so a node that is never drawn never renders its text.
class CachedText {
public:
    CachedText() = default;
    ~CachedText();
    CachedText(const CachedText&) = delete;
    CachedText& operator=(const CachedText&) = delete;

    // The text texture (sizes in pixels; wrapPx 0: no wrap), the one made last time when nothing changed.
    Texture2D* get(const std::string& text, const std::string& fontName, float sizePx, float wrapPx,
                   TextAlignment alignment);
    void clear();

private:
    Texture2D* m_texture = nullptr;  // retained
    std::string m_text;
    std::string m_fontName;
    float m_sizePx = 0.0f;
    float m_wrapPx = 0.0f;
    TextAlignment m_alignment = TextAlignment::Left;
};

}  // namespace engine
