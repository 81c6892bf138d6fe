// The bitmap-font label: text in a font file (".fnt"), measured with the text metric.
#pragma once

#include <string>

#include "engine/BlendProtocol.h"
#include "engine/CachedText.h"
#include "engine/LabelProtocol.h"
#include "engine/Node.h"
#include "engine/TextMetrics.h"

namespace engine {

// The font size is the "size=" of the font file's "info" line (its absolute value); a file that is
// missing or has none gives 20 and a log line. Lines wrap at the width when it is above 0; the
// content size is the longest line by the line count x the line height (TextMetrics rules).
// Anchor (0.5, 0.5). Without the font's glyph pictures, a drawing pass shows the text in the
// installed font (engine/FontTable.h) at the font size, its lines where the metric places them.
class LabelBMFont : public Node, public LabelProtocol, public BlendProtocol {
public:
    static constexpr float kDefaultFontSize = 20.0f;

    ENGINE_CREATE_FUNC(LabelBMFont)
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                               TextAlignment alignment = TextAlignment::Left);
    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fntFile, float width = 0.0f,
                                TextAlignment alignment = TextAlignment::Left);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_string; }
    virtual void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    float getFontSize() const { return m_fontSize; }
    void setWidth(float width);
    float getWidth() const { return m_width; }
    void setAlignment(TextAlignment alignment) { m_alignment = alignment; }
    TextAlignment getAlignment() const { return m_alignment; }
    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    // Forgets the font sizes read from font files (tests that rewrite a file).
    static void purgeFontCache();

    void draw() override;
    std::string getDescription() const override;

private:
    void updateSize();
    CachedText m_text;
    std::string m_string;
    std::string m_fntFile;
    float m_fontSize = kDefaultFontSize;
    float m_width = 0.0f;
    TextAlignment m_alignment = TextAlignment::Left;
    BlendFunc m_blendFunc;
};

}  // namespace engine
