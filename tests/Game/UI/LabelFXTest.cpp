// LabelFX: every redraw in "Arial" tinted with the fill colour; shadow settings stored scaled; the
// layout loader's properties.
#include "Game/UI/LabelFX.h"
#include "UIFixture.h"
#include "engine/Director.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/Texture2D.h"

namespace uitest {
namespace {

using engine::Color3B;
using engine::LayoutBuilder;
using engine::LayoutNodeBuilder;

class LabelFXTest : public UIFixture {
protected:
    // Puts the label as the only child under a plain root, reads it through the layout loader and
    // hangs the root on the scene, which keeps the label alive. The result is null when reading
    // fails or when the loader made some other class, so callers check it first.
    LabelFX* read(const LayoutNodeBuilder& label) {
        engine::LayoutReader* reader = engine::LayoutReader::create();
        engine::Node* root = reader->readNodeGraphFromDocument(LayoutBuilder(LayoutNodeBuilder("Node").child(label)).build());
        if (!root || root->getChildrenCount() != 1) return nullptr;
        scene()->addChild(root);
        return dynamic_cast<LabelFX*>(root->getChildren()->objectAtIndex(0));
    }
    // The font the current texture was drawn with, which can differ from the label's own
    // getFontName(); empty while there is no texture.
    static std::string font(const LabelFX* l) { return l->getTexture() ? l->getTexture()->getFontName() : ""; }
};

TEST_F(LabelFXTest, LayoutFontName_IsArialOnceARedrawRan) {
    LabelFX* l = read(LayoutNodeBuilder("LabelTTF").customClass("LabelFX").string("hi").fontName("Marker Felt"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getFontName(), "Marker Felt");
    EXPECT_EQ(font(l), "Marker Felt");
    // Setting the colour is enough to cause a redraw. Only the texture moves to Arial, while the
    // name stored in the label stays as the layout gave it.
    l->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(font(l), "Arial");
    EXPECT_EQ(l->getFontName(), "Marker Felt");
    l->setFontName("Other");  // the font label's own path renders in its font again
    l->setShadowBlur(1);
    EXPECT_EQ(font(l), "Arial");
}

TEST_F(LabelFXTest, FillColourAlone_ShowsAtTheNextRedraw) {
    LabelFX* l = LabelFX::create("x", "Helvetica", 12);
    EXPECT_EQ(l->getColor(), Color3B::WHITE);
    // Stores the colour without redrawing, so the visible tint stays white until something else
    // redraws the label.
    l->setFillColor(Color3B(10, 20, 30));
    EXPECT_EQ(l->getColor(), Color3B::WHITE);
    EXPECT_EQ(l->getFillColor(), Color3B(10, 20, 30));
    // The same string again still redraws, and that redraw copies the fill colour into the tint.
    l->setString("x");
    EXPECT_EQ(l->getColor(), Color3B(10, 20, 30));
    // The other direction has no delay: setColor() also overwrites the fill colour, so a later
    // redraw keeps 7, 7, 7.
    l->setColor(Color3B(7, 7, 7));
    EXPECT_EQ(l->getFillColor(), Color3B(7, 7, 7));
}

TEST_F(LabelFXTest, ShadowValues_AreStoredInPixelsAndANegativeBlurIsZero) {
    // With two pixels to a point, a blur of 3 is stored as 6 and an offset of (2, -3) as (4, -6).
    // A negative blur becomes zero, but the offset keeps its sign.
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    LabelFX* l = LabelFX::create();
    l->setShadowBlur(-3);
    EXPECT_EQ(l->getShadowBlur(), 0.0f);
    l->setShadowBlur(3);
    EXPECT_EQ(l->getShadowBlur(), 6.0f);
    l->setShadowOffset(engine::Size(2, -3));
    EXPECT_EQ(l->getShadowOffset(), engine::Size(4, -6));
    l->setShadowColor(Color3B(0, 0, 9));
    EXPECT_EQ(l->getShadowColor(), Color3B(0, 0, 9));
    l->setFontSize(12);
    l->setString("ab");
    // The texture is drawn at 12 x 2 = 24 pixels, while the content size stays in points: two
    // characters of 6 make 12.
    EXPECT_EQ(l->getTexture()->getFontSize(), 24.0f);
    EXPECT_EQ(l->getContentSize(), engine::Size(12, 15));  // the metric's size in points
}

TEST_F(LabelFXTest, CreateWithString_DefaultsAndGivenColours) {
    LabelFX* plain = LabelFX::createWithString("t", "Helvetica", 10, engine::Size(1, 1), 2.0f);
    EXPECT_EQ(plain->getShadowColor(), Color3B::BLACK);
    EXPECT_EQ(plain->getFillColor(), Color3B::WHITE);
    EXPECT_EQ(font(plain), "Arial");
    // The shadow colour comes before the fill colour in the argument list, as the two checks at
    // the end show.
    LabelFX* boxed = LabelFX::createWithString("t", engine::Size(100, 0), engine::TextAlignment::Left, "Helvetica", 10,
                                               engine::Size::ZERO, 0.0f, Color3B(1, 1, 1), Color3B(2, 2, 2));
    EXPECT_EQ(boxed->getDimensions(), engine::Size(100, 0));
    EXPECT_EQ(boxed->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(boxed->getColor(), Color3B(2, 2, 2));
    EXPECT_EQ(boxed->getShadowColor(), Color3B(1, 1, 1));
}

TEST_F(LabelFXTest, LayoutColour_TintsOnlyAndFillColourIsTheLoadersOwn) {
    // The layout gives both a plain colour and a fill colour. The plain one tints the label at
    // first, but each shadow property that follows redraws with the fill colour known by then,
    // which is still white.
    LabelFX* l = read(LayoutNodeBuilder("LabelTTF")
                          .customClass("LabelFX")
                          .color(Color3B(200, 0, 0))
                          .prop("shadowColor", "Color3", engine::LayoutValues::ofColor(Color3B(0, 0, 50)))
                          .prop("shadowBlur", "FloatScale", 2.0)
                          .prop("shadowoffset", "Size", engine::LayoutValues::ofSize(1, 2))
                          .prop("fillColor", "Color3", engine::LayoutValues::ofColor(Color3B(0, 99, 0))));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getFillColor(), Color3B(0, 99, 0));
    EXPECT_EQ(l->getShadowColor(), Color3B(0, 0, 50));
    EXPECT_EQ(l->getShadowBlur(), 2.0f);
    EXPECT_EQ(l->getShadowOffset(), engine::Size(1, 2));
    // The shadow setters redrew with the fill colour of their time: the layout's tint is gone only
    // at the next redraw after fillColor.
    EXPECT_EQ(l->getColor(), Color3B::WHITE);
    l->setString("x");
    EXPECT_EQ(l->getColor(), Color3B(0, 99, 0));
}

// The texture holds the text's pixels (white: the fill colour tints it), the size the metric gives
// in pixels; the shadow settings redraw but add nothing to them.
TEST_F(LabelFXTest, SetString_RendersTheTextAndNoShadow) {
    // At scale 2 the 14 point font is drawn at 28 pixels, which the width below counts in.
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    LabelFX* plain = LabelFX::create("赵云 Lv.30", "Helvetica", 14);
    // Created empty and given its text afterwards, so the compared texture comes from a
    // setString() made with the shadow settings already in place.
    LabelFX* shadowed = LabelFX::createWithString("", "Helvetica", 14, engine::Size(2, -2), 3.0f, Color3B::BLACK,
                                                  Color3B(255, 220, 0));
    shadowed->setString("赵云 Lv.30");
    std::vector<unsigned char> a, b;
    ASSERT_TRUE(plain->getTexture()->readRGBA(a));
    ASSERT_TRUE(shadowed->getTexture()->readRGBA(b));
    // 56 + 84 = 140 pixels, which is 70 points at scale 2.
    EXPECT_EQ(plain->getTexture()->getPixelsWide(), 2 * 28 + 6 * 14);  // two full-width, six half-width
    EXPECT_EQ(plain->getContentSize(), engine::Size(70, 17.5f));
    size_t covered = 0;
    // Starts at the fourth byte of each RGBA pixel, the alpha, and counts pixels that are not
    // fully transparent. More than a tenth must be covered, so an empty texture fails.
    for (size_t i = 3; i < a.size(); i += 4) covered += a[i] > 0;
    EXPECT_GT(covered, a.size() / 4 / 10);
    // Byte for byte equal: neither the shadow nor the yellow fill reaches the pixels, and the
    // colour is applied only as a tint.
    EXPECT_EQ(a, b);
    EXPECT_EQ(shadowed->getColor(), Color3B(255, 220, 0));
}

}  // namespace
}  // namespace uitest
