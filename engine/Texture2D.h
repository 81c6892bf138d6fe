// A texture as the headless engine knows it: its pixel size, its size in points and its settings.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/TextMetrics.h"

namespace engine {

// No pixels are kept. An image texture has the pixel size of its file's header; a text texture has
// the size the text metric gives. Sizes in points are pixels / the content scale factor in force
// when the texture was made (or last reloaded).
class Texture2D : public Ref {
public:
    // An image texture of the given pixel size under a name (what the texture cache makes).
    static Texture2D* createWithImageSize(const std::string& name, int pixelsWide, int pixelsHigh);
    // A text texture: the text laid out with fontSize and dimensions in pixels by the text metric.
    static Texture2D* createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextAlignment hAlignment = TextAlignment::Center,
                                       VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);

    // The name the texture was added under ("" for text textures).
    const std::string& getName() const { return m_name; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSizeInPixels() const { return m_sizeInPixels; }
    // Points.
    const Size& getContentSize() const { return m_contentSize; }

    bool isTextTexture() const { return m_isText; }
    const std::string& getText() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

    bool hasPremultipliedAlpha() const { return true; }
    // Nearest-pixel sampling; recorded (the flag and a count of calls) for tests.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isAliased() const { return m_aliased; }
    int getAliasCallCount() const { return m_aliasCalls; }

    // A new pixel size (reload), sizes in points recomputed with the factor now in force.
    void updateImageSize(int pixelsWide, int pixelsHigh);

private:
    Texture2D() = default;
    std::string m_name;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_sizeInPixels;
    Size m_contentSize;
    bool m_isText = false;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0.0f;
    bool m_aliased = false;
    int m_aliasCalls = 0;
};

}  // namespace engine
