// A texture as the headless engine knows it: its pixel size, its size in points, its settings and,
// once something draws it, its pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/TextMetrics.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// An image texture has the pixel size of its file's header; a text texture has the size the text
// metric gives. Sizes in points are pixels / the content scale factor in force when the texture was
// made (or last reloaded). Pixels are made only when first asked for (a picture draws the texture,
// a test reads it): an image file is decoded then (PNG; another format has no pixels and draws as
// a labelled outline), a text is rendered then, white on transparent, for the sprite's tint to
// colour. Main thread only.
class Texture2D : public Ref {
public:
    // An image texture of the given pixel size under a name (what the texture cache makes).
    static Texture2D* createWithImageSize(const std::string& name, int pixelsWide, int pixelsHigh);
    // A text texture: the text laid out with fontSize and dimensions in pixels by the text metric.
    static Texture2D* createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextAlignment hAlignment = TextAlignment::Center,
                                       VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);
    // A texture of RGBA pixels (straight alpha, rows top first) under a name.
    static Texture2D* createWithRGBA(const std::string& name, const unsigned char* rgba, int pixelsWide,
                                     int pixelsHigh);
    ~Texture2D() override;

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

    // A new pixel size (reload), sizes in points recomputed with the factor now in force; decoded
    // pixels are dropped and read again when next needed.
    void updateImageSize(int pixelsWide, int pixelsHigh);
    // The file an image texture decodes its pixels from (set by the texture cache).
    void setFilePath(const std::string& fullPath) { m_filePath = fullPath; }
    const std::string& getFilePath() const { return m_filePath; }

    // --- pixels
    // The pixels as a cairo surface (32-bit premultiplied, or alpha only for text), made on first
    // call; none when the file cannot be decoded or the size is empty.
    cairo_surface_t* surface() const;
    // True for a text texture: its surface is coverage only.
    bool isAlphaOnly() const { return m_isText; }
    // The surface with every pixel's colour multiplied by the tint (the last tint asked for is kept).
    cairo_surface_t* tintedSurface(const Color3B& tint) const;
    // Straight-alpha RGBA rows top first (text: white with the coverage as alpha); false without pixels.
    bool readRGBA(std::vector<unsigned char>& rgba) const;
    // Pixels per point of this texture (its content scale when it was made).
    float pixelsPerPoint() const;

private:
    Texture2D() = default;
    void dropPixels() const;
    std::string m_name;
    std::string m_filePath;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_sizeInPixels;
    Size m_contentSize;
    bool m_isText = false;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0.0f;
    Size m_dimensions;  // pixels
    TextAlignment m_hAlignment = TextAlignment::Center;
    VerticalTextAlignment m_vAlignment = VerticalTextAlignment::Top;
    mutable cairo_surface_t* m_surface = nullptr;
    mutable bool m_surfaceTried = false;
    mutable cairo_surface_t* m_tinted = nullptr;
    mutable Color3B m_tint;
    bool m_aliased = false;
    int m_aliasCalls = 0;
};

}  // namespace engine
