/*
 * Measures bitmap-font text and draws it through a cached text texture. The font size comes from
 * the font file by way of a cache shared by all labels. Changes of text, font or width measure the
 * content size again at once, while the texture is asked for only in draw, with the label's
 * current values. Sizes kept in the label are in points; the content scale factor is applied only
 * when the texture is requested.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
std::map<std::string, float>& fontSizes() {
    static std::map<std::string, float> sizes;
    return sizes;
}

// The size of the first "info" line's "size=" field, or 0.
float readFontSize(const std::string& text) {
    // Looks at line starts only, and the key must begin before that line's end, so a "size="
    // further down is not taken. For example, "info face=x size=-32" gives 32: the key is 6
    // characters long and the sign is dropped.
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        if (text.compare(pos, 5, "info ") == 0) {
            size_t key = text.find(" size=", pos);
            if (key != std::string::npos && key < end) return std::fabs(std::strtof(text.c_str() + key + 6, nullptr));
            return 0.0f;
        }
        pos = end + 1;
    }
    return 0.0f;
}

// Font files are read once per name.
float fontSizeOf(const std::string& fntFile) {
    // The fallback size is cached as well, so a missing or sizeless font file is read and logged
    // once, not for every label, until purgeFontCache.
    auto it = fontSizes().find(fntFile);
    if (it != fontSizes().end()) return it->second;
    std::string text;
    float size = 0.0f;
    if (!FileUtils::getInstance()->getContents(fntFile, text))
        log("LabelBMFont: font file \"%s\" not found", fntFile.c_str());
    else if ((size = readFontSize(text)) <= 0.0f)
        log("LabelBMFont: font file \"%s\" gives no size", fntFile.c_str());
    if (size <= 0.0f) size = LabelBMFont::kDefaultFontSize;
    fontSizes()[fntFile] = size;
    return size;
}
}  // namespace

void LabelBMFont::purgeFontCache() { fontSizes().clear(); }

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return create(text, fntFile, 0.0f, TextAlignment::Left);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    LabelBMFont* l = new LabelBMFont();
    return autoreleasedIfInit(l, l->initWithString(text, fntFile, width, alignment));
}

bool LabelBMFont::init() { return initWithString("", "", 0.0f, TextAlignment::Left); }

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_string = text;
    m_fntFile = fntFile;
    // An empty name means no font file yet: the default size is used without a lookup or a log
    // line.
    m_fontSize = fntFile.empty() ? kDefaultFontSize : fontSizeOf(fntFile);
    m_width = width;
    m_alignment = alignment;
    updateSize();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    m_string = text;
    updateSize();
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    // The same name returns early, so after purgeFontCache a label keeps its old size until it is
    // given a different font file.
    if (fntFile == m_fntFile) return;
    m_fntFile = fntFile;
    m_fontSize = fntFile.empty() ? kDefaultFontSize : fontSizeOf(fntFile);
    updateSize();
}

void LabelBMFont::setWidth(float width) {
    m_width = width;
    updateSize();
}

void LabelBMFont::updateSize() {
    std::vector<TextLine> lines = TextMetrics::layoutLines(m_string, m_fontSize, m_width);
    float longest = 0.0f;
    for (const auto& l : lines) longest = std::max(longest, l.width);
    setContentSize(Size(longest, TextMetrics::lineHeight(m_fontSize) * static_cast<float>(lines.size())));
}

// The lines sit at the top of the content, aligned inside the wrap width when there is one.
void LabelBMFont::draw() {
    // Recorded before the tests below, so a label is listed even without a drawing pass or with
    // empty text.
    if (DrawRecorder::isEnabled())
        DrawRecorder::record(formatString("BMFont \"%s\" %s %gx%g", m_string.c_str(), m_fntFile.c_str(),
                                          m_contentSize.width, m_contentSize.height));
    Renderer* pass = Renderer::current();
    if (!pass || m_string.empty()) return;
    float scale = Director::getInstance()->getContentScaleFactor();
    // Font size and wrap width are scaled together, so lines break in the same places at any scale
    // factor; the texture's content size is then used in points again.
    Texture2D* text = m_text.get(m_string, m_fntFile, m_fontSize * scale, m_width * scale, m_alignment);
    const Size& size = text->getContentSize();
    // y grows upwards in the node, so a texture 40 high in a content 50 high starts at y = 10 to
    // touch the top edge.
    pass->drawTexture(text, Rect(Point::ZERO, size), Rect(0.0f, m_contentSize.height - size.height, size.width, size.height),
                      false, false, false, m_blendFunc);
}

std::string LabelBMFont::getDescription() const { return Node::getDescription() + " text=\"" + m_string + "\""; }

}  // namespace engine
