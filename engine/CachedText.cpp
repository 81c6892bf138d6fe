/*
 * Keeps one retained text texture together with the inputs it was made from, and makes a new one
 * only when an input differs or the cache was cleared.
 */
#include "engine/CachedText.h"

#include "engine/Texture2D.h"

namespace engine {

CachedText::~CachedText() { clear(); }

void CachedText::clear() { safeRelease(m_texture); }

// The returned pointer is the cache's own reference: a later call with other inputs, clear() or
// the destructor releases it, so a caller that keeps it longer must retain it.
Texture2D* CachedText::get(const std::string& text, const std::string& fontName, float sizePx, float wrapPx,
                           TextAlignment alignment) {
    if (m_texture && text == m_text && fontName == m_fontName && sizePx == m_sizePx && wrapPx == m_wrapPx &&
        alignment == m_alignment)
        return m_texture;
    clear();
    m_text = text;
    m_fontName = fontName;
    m_sizePx = sizePx;
    m_wrapPx = wrapPx;
    m_alignment = alignment;
    m_texture = Texture2D::createWithString(text, fontName, sizePx, Size(wrapPx, 0.0f), alignment,
                                            VerticalTextAlignment::Top);
    m_texture->retain();
    return m_texture;
}

}  // namespace engine
