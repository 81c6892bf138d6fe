// Pictures of small scenes: draw order, transforms, visibility, cascading tint, blends and clipping,
// compared with expected images (tests/engine/pictures, drawn by make_expected.py) or read pixel by
// pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/FileUtils.h"
#include "engine/ImageUtils.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScissorState.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextRenderer.h"
#include "engine/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/PictureCheck.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Opaque black is also what an empty canvas shows, so measuring ink against kBlack finds whatever
// was drawn.
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kBlack(0, 0, 0, 255);

std::string expected(const std::string& name) { return std::string(QZ_SOURCE_DIR) + "/tests/engine/pictures/" + name; }

// Scenes drawn at 64 x 64 pixels, one pixel a point, over picture files in a temp resource folder.
class PictureTest : public testsupport::EngineFixture {
protected:
    static constexpr int kSize = 64;

    // The order matters: the base sets up the view, the view gets its 64 x 64 size, and the scene
    // is made last because a scene takes its size on creation.
    void SetUp() override {
        EngineFixture::SetUp();
        GLView* view = Director::getInstance()->getOpenGLView();
        view->setFrameSize(kSize, kSize);
        view->setDesignResolutionSize(kSize, kSize, ResolutionPolicy::ShowAll);
        FileUtils::getInstance()->setResourceRoot(m_dir.path());
        m_scene = runNewScene();
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }

    // A picture file of w x h pixels; columns from split on take the second colour.
    std::string picture(const std::string& name, int w, int h, const Color4B& c, int split = -1,
                        const Color4B& c2 = Color4B()) {
        std::vector<unsigned char> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A negative split means one colour throughout, and c2 is not used.
                const Color4B& p = split >= 0 && x >= split ? c2 : c;
                rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
            }
        std::string png;
        // An EXPECT and not an ASSERT, since gtest's ASSERT macros return without a value and this
        // helper returns a string. The same holds for the helper below.
        EXPECT_TRUE(ImageUtils::encodePNG(rgba.data(), w, h, png));
        m_dir.write(name, png);
        return name;
    }
    // Goes through a real file, so the sprite loads its picture by name as it would from the
    // resources.
    Sprite* sprite(const std::string& name, int w, int h, const Color4B& c) {
        Sprite* s = Sprite::create(picture(name, w, h, c));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Takes the picture straight from the scene without running a frame, so no engine time passes.
    // Canvas rows count from the top and world y from the bottom: world row y is canvas row kSize
    // - 1 - y, and a box whose top edge is at world y starts at canvas row kSize - y.
    std::unique_ptr<Canvas> draw() { return testsupport::pictureOf(*m_scene); }

    testsupport::TempDir m_dir;
    Scene* m_scene = nullptr;
};

// z-order before arrival; a child below z 0 draws under its parent.
TEST_F(PictureTest, ChildrenDrawByZThenArrivalAndNegativeZBeneathTheParent) {
    Sprite* red = sprite("red.png", 20, 20, kRed);
    red->setPosition(Point(34, 34));
    // Added first but with the higher z: red covers 24 to 44 and blue 16 to 36 on both axes, and
    // the shared part must be red.
    m_scene->addChild(red, 1);
    Sprite* blue = sprite("blue.png", 20, 20, kBlue);
    blue->setPosition(Point(26, 26));
    m_scene->addChild(blue, 0);
    LayerColor* yellow = LayerColor::create(Color4B(255, 255, 0, 255), 10, 10);
    yellow->setPosition(Point(2, 2));
    m_scene->addChild(yellow, 0);
    LayerColor* under = LayerColor::create(kGreen, 10, 10);
    under->setPosition(Point(5, 5));
    // The position is in yellow's space, so green covers 7 to 17 in the world. Yellow ends at 12
    // and must hide the part they share.
    yellow->addChild(under, -1);
    auto canvas = draw();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(testsupport::matchesPicture(*canvas, expected("draw_order.png")));
}

TEST_F(PictureTest, ChildTurnsClockwiseAboutItsAnchor) {
    Node* parent = Node::create();
    parent->setPosition(Point(12, 12));
    m_scene->addChild(parent);
    Sprite* bar = Sprite::create(picture("bar.png", 20, 10, kRed, 10, kGreen));
    ASSERT_NE(bar, nullptr);
    bar->setAnchorPoint(Point(0, 0));
    bar->setPosition(Point(20, 20));  // (32, 32) in the world
    // About the corner at (32, 32) the bar's length now points down: it covers x 32 to 42 and y 12
    // to 32, with red in the half next to the corner and green below it.
    bar->setRotation(90);
    parent->addChild(bar);
    auto canvas = draw();
    EXPECT_TRUE(testsupport::matchesPicture(*canvas, expected("rotated_child.png")));
}

TEST_F(PictureTest, HiddenParentHidesItsChildren) {
    LayerColor* parent = LayerColor::create(kWhite, 20, 20);
    parent->setPosition(Point(10, 10));
    parent->setVisible(false);
    // This child is visible by its own flag; it must vanish because its parent's visit is skipped.
    parent->addChild(LayerColor::create(kWhite, 20, 20));
    m_scene->addChild(parent);
    // Something has to show, or an empty picture would pass as well.
    LayerColor* sibling = LayerColor::create(kWhite, 8, 8);
    sibling->setPosition(Point(40, 40));
    m_scene->addChild(sibling);
    EXPECT_TRUE(testsupport::matchesPicture(*draw(), expected("hidden_parent.png")));
}

// Both parents are red, but only the one that cascades passes its colour on. White times red gives
// a red square around (12, 12), while the one around (48, 48) stays white.
TEST_F(PictureTest, TintReachesTheChildrenOfAParentThatCascades) {
    const struct {
        bool cascades;
        Point at;
    } parents[] = {{true, Point(12, 12)}, {false, Point(48, 48)}};
    for (const auto& p : parents) {
        Node* parent = Node::create();
        parent->setColor(Color3B::RED);
        parent->setCascadeColorEnabled(p.cascades);
        Sprite* child = sprite("white.png", 16, 16, kWhite);
        child->setPosition(p.at);
        parent->addChild(child);
        m_scene->addChild(parent);
    }
    EXPECT_TRUE(testsupport::matchesPicture(*draw(), expected("cascade_tint.png")));
}

// Menus and their items cascade by default: a menu faded to half shows its item's picture at half.
TEST_F(PictureTest, MenuFadesItsItemsPictures) {
    MenuItemSprite* item = MenuItemSprite::create(sprite("item.png", 10, 10, kWhite), nullptr, nullptr);
    Menu* menu = Menu::createWithItem(item);
    menu->setOpacity(128);
    menu->setColor(Color3B(0, 255, 0));
    m_scene->addChild(menu);
    // The menu decides where the item sits, so the test asks for the world position of the item's
    // middle, (5, 5) of 10 x 10, instead of assuming it.
    Point centre = item->convertToWorldSpace(Point(5, 5));
    Color4B c = draw()->pixelAt(static_cast<int>(centre.x), kSize - 1 - static_cast<int>(centre.y));
    EXPECT_NEAR(c.r, 0, 2);
    // White tinted green and drawn at 128 of 255 over black leaves about 128 in green and nothing
    // in the other channels.
    EXPECT_NEAR(c.g, 128, 3);
    EXPECT_NEAR(c.b, 0, 2);
}

TEST_F(PictureTest, SkewSlantsTheContent) {
    LayerColor* layer = LayerColor::create(kWhite, 10, 20);
    // A layer ignores its anchor by default. Placing it by its lower-left corner keeps the bottom
    // edge at x 10, so the slant can be read off from there.
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Point(0, 0));
    layer->setPosition(Point(10, 10));
    layer->setSkewX(45);  // the top edge moves right by the height
    m_scene->addChild(layer);
    auto canvas = draw();
    // Near the bottom the layer covers x 10..20, near the top x 29..39.
    EXPECT_EQ(canvas->pixelAt(12, kSize - 11), kWhite);
    EXPECT_EQ(canvas->pixelAt(35, kSize - 11), kBlack);
    // Row kSize - 29 is world y 28, about 18.5 above the bottom edge. At 45 degrees the shift
    // equals that height, so the layer covers roughly 28.5 to 38.5 here.
    EXPECT_EQ(canvas->pixelAt(35, kSize - 29), kWhite);
    EXPECT_EQ(canvas->pixelAt(12, kSize - 29), kBlack);
}

// The base lies under both halves. On the left the colours add up: 100 + 100 = 200 in red and 0 +
// 50 in green. On the right an alpha of 128 keeps about half of the base, 100 to 50, and brings in
// about half of the blue, 200 to 100.
TEST_F(PictureTest, AdditiveBlendAddsAndAlphaBlendCovers) {
    LayerColor* base = LayerColor::create(Color4B(100, 0, 0, 255), 20, 10);
    m_scene->addChild(base);
    LayerColor* added = LayerColor::create(Color4B(100, 50, 0, 255), 10, 10);
    added->setBlendFunc(BlendFunc::additive());
    m_scene->addChild(added);
    LayerColor* covered = LayerColor::create(Color4B(0, 0, 200, 128), 10, 10);
    covered->setPosition(Point(10, 0));
    m_scene->addChild(covered);
    auto canvas = draw();
    Color4B sum = canvas->pixelAt(5, kSize - 5);
    EXPECT_NEAR(sum.r, 200, 2);
    EXPECT_NEAR(sum.g, 50, 2);
    Color4B half = canvas->pixelAt(15, kSize - 5);
    EXPECT_NEAR(half.r, 50, 2);
    EXPECT_NEAR(half.b, 100, 2);
}

// A frame of a sheet whose picture file is missing still shows where it is and what it is.
TEST_F(PictureTest, MissingArtDrawsALabelledOutlineOfItsSize) {
    SpriteFrame* frame = SpriteFrame::create("sheet_missing.png", Rect(0, 0, 40, 20));
    frame->setName("btn_close.png");
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->artName(), "btn_close.png");
    s->setPosition(Point(32, 32));
    m_scene->addChild(s);
    // The counter is a running total over the whole program, so a test compares it with its value
    // from before the drawing.
    unsigned long runs = TextRenderer::runsDrawn();
    auto canvas = draw();
    Rect ink = testsupport::inkBounds(*canvas, Rect(0, 0, kSize, kSize), kBlack, 8);
    // Centred on (32, 32), the 40 x 20 frame covers x 12 to 52 and world y 22 to 42, and its top
    // edge is at row 64 - 42 = 22.
    EXPECT_EQ(ink, Rect(12, 22, 40, 20));
    EXPECT_GT(TextRenderer::runsDrawn(), runs);  // the label
    EXPECT_GT(testsupport::distinctColors(*canvas), 3);
}

// Layouts made without art still show their buttons: the outline of the size, named by the handler.
TEST_F(PictureTest, ButtonsWithoutArtDrawTheirOutlines) {
    ControlButton* button = ControlButton::create();
    ASSERT_NE(button, nullptr);
    // With no art to take a size from, this size is what the outline shows. Centred on (20, 20) it
    // starts at x 5 and reaches up to world y 30, which is row 34.
    button->setPreferredSize(Size(30, 20));
    button->setLayoutSelector("onOk");
    button->setPosition(Point(20, 20));
    m_scene->addChild(button);
    unsigned long runs = TextRenderer::runsDrawn();
    auto canvas = draw();
    EXPECT_EQ(testsupport::inkBounds(*canvas, Rect(0, 0, kSize, kSize), kBlack, 8), Rect(5, 34, 30, 20));
    EXPECT_EQ(TextRenderer::runsDrawn(), runs + 1);  // "onOk"
}

TEST_F(PictureTest, NineSliceKeepsItsCornersAndStretchesTheMiddle) {
    // A 9 x 9 picture: a 3-pixel red border around a green middle.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            bool border = x < 3 || x >= 6 || y < 3 || y >= 6;
            rgba.insert(rgba.end(), {static_cast<unsigned char>(border ? 255 : 0),
                                     static_cast<unsigned char>(border ? 0 : 255), 0, 255});
        }
    Texture2D* t = Texture2D::createWithRGBA("frame", rgba.data(), 9, 9);
    // The rectangle marks the green middle as the part that stretches. The 3 pixels left on each
    // side make the border that keeps its thickness.
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(t), Rect(3, 3, 3, 3));
    ASSERT_NE(box, nullptr);
    // The middle grows from 3 x 3 to 34 x 14, since 40 - 6 = 34 and 20 - 6 = 14. The box covers x
    // 10 to 50 and y 10 to 30.
    box->setPreferredSize(Size(40, 20));
    box->setAnchorPoint(Point(0, 0));
    box->setPosition(Point(10, 10));
    m_scene->addChild(box);
    auto canvas = draw();
    auto at = [&](int x, int y) { return canvas->pixelAt(x, kSize - 1 - y); };  // world points
    EXPECT_EQ(at(11, 11), kRed);    // corner
    EXPECT_EQ(at(30, 11), kRed);    // bottom edge, 3 high
    EXPECT_EQ(at(30, 14), kGreen);  // middle
    // The right border begins at 10 + 40 - 3 = 47, so 47 is red and its neighbour 46 is still
    // green.
    EXPECT_EQ(at(47, 20), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(46, 20), kGreen);
    EXPECT_EQ(testsupport::inkBounds(*canvas, Rect(0, 0, kSize, kSize), kBlack), Rect(10, 34, 40, 20));
}

TEST_F(PictureTest, ProgressBarShowsItsShareAndRadialItsSweep) {
    ProgressTimer* bar = ProgressTimer::create(sprite("bar_fill.png", 40, 10, kWhite));
    bar->setType(kProgressTimerTypeBar);
    // The midpoint on the left edge is where the bar grows from, and the change rate lets the
    // percentage act on the width and leave the height whole.
    bar->setMidpoint(Point(0, 0.5f));
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(25);
    bar->setPosition(Point(32, 50));
    m_scene->addChild(bar);
    ProgressTimer* pie = ProgressTimer::create(sprite("pie.png", 20, 20, kWhite));
    pie->setPercentage(25);  // twelve to three o'clock
    pie->setPosition(Point(32, 20));
    m_scene->addChild(pie);
    auto canvas = draw();
    // The bar and the pie are measured in separate bands of the canvas, rows 0 to 24 and the rest,
    // so neither box takes in the other's ink.
    Rect barInk = testsupport::inkBounds(*canvas, Rect(0, 0, kSize, 24), kBlack);
    // The full bar spans x 12 to 52; a quarter of 40 is 10, counted from the left. Its top at
    // world y 55 is row 9.
    EXPECT_EQ(barInk, Rect(12, 9, 10, 10));
    Rect pieInk = testsupport::inkBounds(*canvas, Rect(0, 24, kSize, 40), kBlack);
    EXPECT_EQ(pieInk, Rect(32, 34, 10, 10));  // the upper-right quarter
}

TEST_F(PictureTest, DrawPrimitivesDrawInTheNodesSpaceWithPixelWidths) {
    struct Lines : Node {
        void draw() override {
            DrawPrimitives::setDrawColor4B(0, 255, 0, 255);
            DrawPrimitives::setLineWidth(3);
            // The node stands at y 30, so the middle of the line is at 30.5 and its 3 pixels cover
            // world rows 29 to 31.
            DrawPrimitives::drawLine(Point(0, 0.5f), Point(20, 0.5f));  // a 3-pixel line on rows 32 to 34
            DrawPrimitives::drawSolidRect(Point(0, 10), Point(5, 15), Color4F(1, 0, 0, 1));
        }
    };
    Lines* lines = new Lines();
    lines->autorelease();
    lines->setPosition(Point(10, 30));
    m_scene->addChild(lines);
    auto canvas = draw();
    // The band of rows 30 to 40 leaves out the solid rectangle, which lies higher up in rows 19 to
    // 24.
    EXPECT_EQ(testsupport::inkBounds(*canvas, Rect(0, 30, kSize, 10), kBlack), Rect(10, 32, 20, 3));
    EXPECT_EQ(canvas->pixelAt(12, kSize - 1 - 42), kRed);
    // Colour and line width are shared static state, so they are put back for whatever draws next.
    DrawPrimitives::restoreDefaults();
}

TEST_F(PictureTest, ParticlesShowAsPointsWhileAlive) {
    ParticleSystem* p = ParticleSystem::createWithTotalParticles(50);
    ParticleSystem::Look look;
    // Equal start and finish values keep colour and size constant, so the ink box depends on where
    // the particles are and not on their age.
    look.startColor = look.finishColor = Color4F(1, 1, 0, 1);
    look.positionVar = Point(10, 10);
    look.startSize = look.finishSize = 2;
    p->setLook(look);
    p->setLife(1.0f);
    p->setPosition(Point(32, 32));
    p->setBlendFunc(BlendFunc::additive());
    m_scene->addChild(p);
    // No frame has run since the system was added, so nothing has been emitted and the ink box is
    // empty.
    EXPECT_EQ(testsupport::inkBounds(*draw(), Rect(0, 0, kSize, kSize), kBlack), Rect());  // none out yet
    frames().runFor(0.5f);
    auto canvas = draw();
    Rect ink = testsupport::inkBounds(*canvas, Rect(0, 0, kSize, kSize), kBlack);
    EXPECT_GT(ink.size.width, 10);
    // Births spread by 10 around (32, 32), so the ink begins near 22; the box starts at 20 to
    // leave room for the size of the points.
    EXPECT_TRUE(Rect(20, 20, 24, 24).containsPoint(ink.origin)) << ink.origin.x << "," << ink.origin.y;
    p->stopSystem();
    // Longer than the life of 1 s, so the particles still out at the stop have gone.
    frames().runFor(1.5f);
    EXPECT_EQ(testsupport::inkBounds(*draw(), Rect(0, 0, kSize, kSize), kBlack), Rect());
}

// A scroll view clips to its view; the scissor of a window is kept the same way.
TEST_F(PictureTest, ScrollViewClipsItsContentAndTheOffsetMovesIt) {
    LayerColor* content = LayerColor::create(kWhite, 40, 40);
    ScrollView* view = ScrollView::create(Size(20, 20), content);
    ASSERT_NE(view, nullptr);
    view->setPosition(Point(10, 10));
    m_scene->addChild(view);
    view->setContentOffset(Point(0, 0));
    // The content is 40 x 40, but only the view's 20 x 20 at (10, 10) may show, with its top at
    // row 64 - 30 = 34.
    EXPECT_EQ(testsupport::inkBounds(*draw(), Rect(0, 0, kSize, kSize), kBlack), Rect(10, 34, 20, 20));
    LayerColor* marker = LayerColor::create(kRed, 4, 4);  // at the container's corner: world 10..14
    content->addChild(marker);
    Rect viewPixels(10, 34, 20, 20);
    // Measured against white and inside the view, so the content does not count and the red marker
    // is the only ink. Its top at world y 14 is row 50.
    EXPECT_EQ(testsupport::inkBounds(*draw(), viewPixels, kWhite, 8), Rect(10, 50, 4, 4));
    view->setContentOffset(Point(-2, -3));  // the marker moves to 8..12 x 7..11, cut at 10
    // What is left after the cut is x 10 to 12 and y 10 to 11, so 2 x 1 pixels at row 64 - 11 =
    // 53. The moved content still fills the view, so no black shows up as ink.
    EXPECT_EQ(testsupport::inkBounds(*draw(), viewPixels, kWhite, 8), Rect(10, 53, 2, 1));
    // The clip areas opened while drawing have been closed again; one left open would cut whatever
    // is drawn afterwards.
    EXPECT_EQ(ScissorState::depth(), 0);
}

TEST_F(PictureTest, ShowAllPictureHasTheFrameSizeAndBordersOutsideTheDesign) {
    GLView* view = Director::getInstance()->getOpenGLView();
    view->setFrameSize(64, 96);
    // ShowAll takes the smaller of 64 / 32 = 2 and 96 / 32 = 3. The picture is then 64 high, and
    // the remaining 32 rows are split evenly.
    view->setDesignResolutionSize(32, 32, ResolutionPolicy::ShowAll);  // scale 2, 16 rows above and below
    // Reaches past the design area on every side, so the black borders show that drawing is cut
    // there and not that the layer ends.
    LayerColor* all = LayerColor::create(kWhite, 100, 100);
    all->setPosition(Point(-10, -10));
    m_scene->addChild(all);
    auto canvas = draw();
    ASSERT_EQ(canvas->getWidth(), 64);
    ASSERT_EQ(canvas->getHeight(), 96);
    EXPECT_EQ(testsupport::inkBounds(*canvas, Rect(0, 0, 64, 96), kBlack), Rect(0, 16, 64, 64));
}

// The frame's own visit takes the picture: once, when asked, and frames without a request draw
// nothing (no text is rendered however many labels change).
TEST_F(PictureTest, DirectorDrawsOnlyTheFrameAPictureWasAskedFor) {
    LayerColor* layer = LayerColor::create(kBlue, 10, 10);
    m_scene->addChild(layer);
    // A sprite without art renders a label when it is drawn, so the counter of text runs reveals
    // whether a frame really drew.
    Sprite* missing = Sprite::createWithSpriteFrame(SpriteFrame::create("none.png", Rect(0, 0, 20, 20)));
    missing->setPosition(Point(40, 40));
    m_scene->addChild(missing);
    unsigned long runs = TextRenderer::runsDrawn();
    step(5);
    EXPECT_EQ(TextRenderer::runsDrawn(), runs);
    int pictures = 0;
    Color4B corner;
    // The callback runs later, inside step, and refers to local variables, so the frames must run
    // before this test returns.
    Director::getInstance()->requestPicture([&](const Canvas* c) {
        ++pictures;
        // Inside the lambda a failing ASSERT leaves just the callback, which is enough to protect
        // the pixel read below.
        ASSERT_NE(c, nullptr);
        corner = c->pixelAt(1, kSize - 2);
    });
    EXPECT_TRUE(Director::getInstance()->isPictureRequested());
    step(3);
    // Three frames ran after one request, and the first to serve it used it up.
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(corner, kBlue);
    EXPECT_FALSE(Director::getInstance()->isPictureRequested());
}

}  // namespace
