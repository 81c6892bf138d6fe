// The font label: text in a font name and size, optionally inside dimensions, with alignments.
//
// Sizes come from the deterministic metric (engine/TextMetrics.h, which states the advance, the
// half-width ranges, newlines, empty text and the wrapping rule). The content size is the measured
// text: with dimensions, each dimension above 0 is taken as it is (a width above 0 also wraps the
// text), so dimensions (w, 0) give w by the wrapped text's height; without, the longest line by the
// line count x fontSize x 1.25. Empty text measures 0 x 0.
#pragma once

#include <string>
#include <vector>

#include "engine/LabelProtocol.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"

namespace engine {

// A sprite whose texture is the text (a text texture of the metric's size); anchor (0.5, 0.5).
class LabelTTF : public Sprite, public LabelProtocol {
public:
    // Empty text in "Helvetica" 12.
    ENGINE_CREATE_FUNC(LabelTTF)
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions = Size::ZERO, TextAlignment hAlignment = TextAlignment::Center,
                                VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_string; }
    virtual void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    virtual void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    virtual void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    virtual void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    virtual void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }

    // Where each line is drawn: its text, width and lower-left corner in node space, placed by the
    // alignments inside the content size (the text texture holds the same lines in pixels).
    using PlacedLine = engine::PlacedLine;
    std::vector<PlacedLine> placedLines() const;

    void draw() override;
    std::string getDescription() const override;

protected:
    // Makes the text texture again and takes its size; subclasses that render otherwise override it.
    virtual void updateTexture();

    std::string m_string;
    std::string m_fontName;
    float m_fontSize = 0.0f;
    Size m_dimensions;
    TextAlignment m_hAlignment = TextAlignment::Center;
    VerticalTextAlignment m_vAlignment = VerticalTextAlignment::Top;
};

}  // namespace engine
