// Pictures of text: the lines a label shows land in the boxes the text metric gives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FontTable.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TextRenderer.h"
#include "engine/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/PictureCheck.h"

using namespace engine;

namespace {

// Draws labels, a bitmap-font label and an edit box into a picture and checks where the ink falls,
// taking black as the empty background. The fixture sets up a small view and a running scene, its
// helpers add labels and turn node rectangles into picture rectangles, and the tests compare those
// with the bounds of the ink found. Other tests read a text texture's pixels directly, to check
// its colour, its handling of odd input and that it is rendered only once.
const Color4B kBlack(0, 0, 0, 255);

class TextPictureTest : public testsupport::EngineFixture {
protected:
    // Used for both the frame and the design resolution, so one point covers one picture pixel;
    // the conversion in pixels() depends on that.
    static constexpr int kWidth = 240, kHeight = 120;

    // The base set-up runs first, and the view gets its size before the scene is started in it.
    void SetUp() override {
        EngineFixture::SetUp();
        GLView* view = Director::getInstance()->getOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ShowAll);
        m_scene = runNewScene();
    }
    // A label with its lower-left corner at `at`.
    LabelTTF* label(const std::string& text, const std::string& font, float size, const Size& dims,
                    TextAlignment align, const Point& at) {
        LabelTTF* l = LabelTTF::create(text, font, size, dims, align);
        // A label's anchor is its centre by default; moving it to the corner makes the position
        // the lower-left corner that the callers compute with.
        l->setAnchorPoint(Point(0, 0));
        l->setPosition(at);
        m_scene->addChild(l);
        return l;
    }
    // A rectangle of the label's node space as picture pixels (rows from the top).
    Rect pixels(const LabelTTF* l, const Rect& r) const {
        // Only the origin is transformed and the size is taken as it is, so this holds for labels
        // that are neither scaled nor rotated. Node space counts up from the bottom and picture
        // rows down from the top: a box 25 high at y 60 in the 120-row picture starts at row 120 -
        // 60 - 25 = 35.
        Point lo = l->convertToWorldSpace(r.origin);
        return Rect(lo.x, kHeight - lo.y - r.size.height, r.size.width, r.size.height);
    }
    // Ink may pass each edge of the box by up to `slack` pixels. Being inside says nothing about
    // how much ink there is, so the tests pair this with a minimum ink size.
    static bool inside(const Rect& ink, const Rect& box, float slack = 1.0f) {
        return ink.getMinX() >= box.getMinX() - slack && ink.getMaxX() <= box.getMaxX() + slack &&
               ink.getMinY() >= box.getMinY() - slack && ink.getMaxY() <= box.getMaxY() + slack;
    }

    Scene* m_scene = nullptr;
};

TEST_F(TextPictureTest, ChineseLineFillsTheBoxTheMetricGivesIt) {
    LabelTTF* l = label("你好，世界", "Arial", 20, Size::ZERO, TextAlignment::Left, Point(10, 60));
    // Five full-width characters, the comma among them, at 20 points each.
    EXPECT_EQ(l->getContentSize(), Size(100, 25));
    auto canvas = testsupport::pictureOf(*m_scene);
    Rect box = pixels(l, Rect(Point::ZERO, l->getContentSize()));
    Rect ink = testsupport::inkBounds(*canvas, Rect(0, 0, kWidth, kHeight), kBlack);
    EXPECT_TRUE(inside(ink, box)) << "ink " << ink.origin.x << "," << ink.origin.y << " " << ink.size.width << "x"
                                  << ink.size.height;
    // Full-width characters are one font size each: the glyphs run nearly across the box.
    EXPECT_GT(ink.size.width, 0.8f * box.size.width);
    // More than half of the line height of 25.
    EXPECT_GT(ink.size.height, 0.5f * box.size.height);
}

// Every line of a wrapped text shows, each inside its own line's box, by the label's alignment.
TEST_F(TextPictureTest, WrappedLinesLandInTheirLineBoxes) {
    for (TextAlignment align : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        // Clears the label of the previous alignment, whose ink would otherwise show in this
        // round's picture.
        m_scene->removeAllChildren();
        LabelTTF* l = label("gold and silver for the brave 三国", "Helvetica", 16, Size(100, 0), align, Point(20, 10));
        std::vector<LabelTTF::PlacedLine> lines = l->placedLines();
        // At 16 points an ASCII character is 8 wide, so 12 of them fit in 100. "gold and" and
        // "silver for" fill the first two lines, and the rest needs at least one more.
        ASSERT_GE(lines.size(), 3u);
        auto canvas = testsupport::pictureOf(*m_scene);
        Rect all = pixels(l, Rect(Point::ZERO, l->getContentSize()));
        EXPECT_TRUE(inside(testsupport::inkBounds(*canvas, Rect(0, 0, kWidth, kHeight), kBlack), all));
        for (const auto& line : lines) {
            // The slot is as wide as this line's own text, not the whole label, so its place
            // shifts with the alignment.
            Rect slot = pixels(l, Rect(line.origin, Size(line.width, TextMetrics::lineHeight(16))));
            // The search covers only this slot, so the width check that follows shows that glyphs
            // really landed where the line was placed.
            Rect ink = testsupport::inkBounds(*canvas, slot, kBlack);
            EXPECT_GT(ink.size.width, 0.4f * line.width) << "\"" << line.text << "\"";
            EXPECT_TRUE(inside(ink, slot)) << "\"" << line.text << "\"";
        }
    }
}

// The text texture is made when a picture first needs it, once, and it is white: the label's
// colour tints it.
TEST_F(TextPictureTest, TextIsRenderedOnceWhenFirstDrawnAndTintedByTheLabel) {
    LabelTTF* l = label("Lv.12", "Arial", 24, Size::ZERO, TextAlignment::Left, Point(10, 10));
    l->setColor(Color3B(255, 200, 0));
    // The counter is shared by all text rendering, so the test compares with a starting value
    // instead of zero.
    unsigned long runs = TextRenderer::runsDrawn();
    // The text changes before anything is drawn, so the first string must never be rendered: the
    // count rises by one at the first picture, not by two.
    l->setString("Lv.13");
    // Running frames alone must not render the text; taking a picture does.
    step(3);
    EXPECT_EQ(TextRenderer::runsDrawn(), runs);
    auto first = testsupport::pictureOf(*m_scene);
    EXPECT_EQ(TextRenderer::runsDrawn(), runs + 1);
    testsupport::pictureOf(*m_scene);
    EXPECT_EQ(TextRenderer::runsDrawn(), runs + 1);

    std::vector<unsigned char> rgba;
    ASSERT_TRUE(l->getTexture()->readRGBA(rgba));
    bool white = true;
    // Four bytes a pixel, with alpha last. Fully transparent pixels are skipped because their
    // colour never shows.
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i + 3] > 0) white = white && rgba[i] == 255 && rgba[i + 1] == 255 && rgba[i + 2] == 255;
    EXPECT_TRUE(white);
    Color4B brightest = testsupport::brightestIn(*first, Rect(0, 0, kWidth, kHeight));
    // A bright pixel is needed first, since the green ratio below means little on a faint glyph
    // edge.
    EXPECT_GT(brightest.r, 200);
    // White times the label's colour keeps the ratio of 200 to 255: with red at 255, green must be
    // within 4 of 200.
    EXPECT_NEAR(brightest.g, brightest.r * 200 / 255, 4);
    EXPECT_EQ(brightest.b, 0);
}

// Any font name draws in the one installed family; bold names in its bold face.
TEST_F(TextPictureTest, EveryFontNameMapsToTheInstalledFamily) {
    for (const char* name : {"Arial", "Helvetica", "Marker Felt", "NoSuchFont"}) {
        EXPECT_STREQ(FontTable::faceFor(name).family, FontTable::kFamily) << name;
        EXPECT_FALSE(FontTable::faceFor(name).bold) << name;
    }
    EXPECT_TRUE(FontTable::faceFor("Arial-BoldMT").bold);
    // The same text in two names gives the same pixels.
    std::vector<unsigned char> a, b;
    // Both calls must also report success, or two empty buffers would compare equal.
    ASSERT_TRUE(Texture2D::createWithString("关羽 Lv.3", "Arial", 18)->readRGBA(a));
    ASSERT_TRUE(Texture2D::createWithString("关羽 Lv.3", "Helvetica", 18)->readRGBA(b));
    EXPECT_EQ(a, b);
}

TEST_F(TextPictureTest, BadUtf8AndEmptyTextDrawWithoutHarm) {
    std::vector<unsigned char> rgba;
    // Empty text still gives a texture object, but one with no pixels to read.
    EXPECT_FALSE(Texture2D::createWithString("", "Arial", 18)->readRGBA(rgba));
    // The explicit length of 6 keeps the zero byte and the "z" after it; without it the string
    // would end at the zero.
    Texture2D* bad = Texture2D::createWithString(std::string("ok\xff\xfe\0z", 6), "Arial", 18);
    ASSERT_TRUE(bad->readRGBA(rgba));
    // The buffer must match the texture's own pixel size at four bytes a pixel, whatever the bad
    // bytes were drawn as.
    EXPECT_EQ(rgba.size(), static_cast<size_t>(bad->getPixelsWide() * bad->getPixelsHigh() * 4));
}

TEST_F(TextPictureTest, BitmapFontLabelAndEditBoxShowTheirText) {
    LabelBMFont* bm = LabelBMFont::create("12345", "");
    bm->setAnchorPoint(Point(0, 0));
    bm->setPosition(Point(10, 70));
    m_scene->addChild(bm);
    EditBox* box = EditBox::create(Size(120, 30), nullptr);
    ASSERT_NE(box, nullptr);
    box->setAnchorPoint(Point(0, 0));
    box->setPosition(Point(10, 10));
    box->setPlaceHolder("账号");
    box->setPlaceholderFontColor(Color3B(0, 255, 0));
    m_scene->addChild(box);
    auto canvas = testsupport::pictureOf(*m_scene);
    // The picture is searched in halves so that the two widgets' ink stays apart: the label stands
    // above y 70, in rows before 50, and the box from y 10 to 40, in rows 80 to 110.
    Rect bmInk = testsupport::inkBounds(*canvas, Rect(0, 0, kWidth, 60), kBlack);
    EXPECT_TRUE(inside(bmInk, Rect(10, kHeight - 70 - bm->getContentSize().height, bm->getContentSize().width,
                                   bm->getContentSize().height)));
    EXPECT_GT(bmInk.size.width, 20);
    Rect boxInk = testsupport::inkBounds(*canvas, Rect(0, 60, kWidth, 60), kBlack);
    EXPECT_TRUE(inside(boxInk, Rect(10, kHeight - 40, 120, 30)));
    EXPECT_GT(boxInk.size.width, 20);
    int green = 0;  // the placeholder's colour, over the outline of the box without a background
    for (int y = static_cast<int>(boxInk.getMinY()); y < boxInk.getMaxY(); ++y)
        for (int x = static_cast<int>(boxInk.getMinX()); x < boxInk.getMaxX(); ++x) {
            Color4B c = canvas->pixelAt(x, y);
            // Adds one for each clearly green pixel. The limits leave room for blended glyph edges
            // but shut out white or grey ones.
            green += c.g > 150 && c.r < 90 && c.b < 100;
        }
    EXPECT_GT(green, 10);
}

}  // namespace
