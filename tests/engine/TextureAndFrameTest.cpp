// Texture cache, sprite-frame cache, frame animations from files and sprites.
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/WidgetFixture.h"

using namespace engine;

namespace {

// Follows images from resource files through the texture cache into sprite frames, animations and
// sprites. Each test writes the small files it needs, loads them through the shared caches and
// checks the sizes, the identity of the objects returned and what is logged on failure. Sizes in
// files are pixels while frames and sprites report points, so some tests set a content scale
// factor of 2. The clean-up tests depend on order: they retain one sprite, run a step to drain the
// autorelease pool and only then ask a cache to drop what is unused.
class TextureCacheTest : public testsupport::WidgetFixture {
protected:
    TextureCache* cache() { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, MissingImageGivesNoneAndOneLogLine) {
    EXPECT_EQ(cache()->addImage("ui/none.png"), nullptr);
    EXPECT_EQ(cache()->addImage("ui/none.png"), nullptr);
    // Two failed adds leave one log line, so a missing file is reported once and not on every try.
    EXPECT_EQ(m_log.count("image \"ui/none.png\" not found"), 1);
    EXPECT_EQ(Sprite::create("ui/none.png"), nullptr);
    // Failed loads leave no entry behind in the cache.
    EXPECT_EQ(cache()->count(), 0u);
}

// One image file to write and the pixel size its header states.
struct HeaderCase {
    const char* file;
    // A std::string because image data may contain zero bytes, at which a plain C string would
    // end.
    std::string bytes;
    int w, h;
};

class TextureHeaderTest : public TextureCacheTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(TextureHeaderTest, PixelSizeComesFromTheHeaderAndPointsFromTheScaleFactor) {
    const HeaderCase& c = GetParam();
    writeResource(c.file, c.bytes);
    Director::getInstance()->setContentScaleFactor(2.0f);
    Texture2D* t = cache()->addImage(c.file);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), c.w);
    EXPECT_EQ(t->getPixelsHigh(), c.h);
    // At scale factor 2, the 64x32 image is 32x16 points.
    EXPECT_EQ(t->getContentSize(), Size(c.w / 2.0f, c.h / 2.0f));
    EXPECT_EQ(cache()->addImage(c.file), t) << "a second add finds the same texture";
    EXPECT_EQ(cache()->textureForKey(c.file), t);
}

// The name function below goes by position, so a case added or moved here needs a matching change
// there: whatever follows the first two is named "PvrCcz", and gtest requires names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Formats, TextureHeaderTest,
                         ::testing::Values(HeaderCase{"a.png", testsupport::pngBytes(64, 32), 64, 32},
                                           HeaderCase{"b.jpg", testsupport::jpegBytes(300, 200), 300, 200},
                                           HeaderCase{"sheet.pvr.ccz", testsupport::pvrCczBytes(1024, 512), 1024, 512}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) {
                             return std::string(info.index == 0 ? "Png" : info.index == 1 ? "Jpeg" : "PvrCcz");
                         });

// Unlike a missing file, which gives null, a file that exists with an unreadable header gives a
// texture of size zero and a log line. Callers therefore can't take a non-null texture to mean a
// known size.
TEST_F(TextureCacheTest, UnreadableHeaderStillLoadsAtZeroSize) {
    writeResource("broken.pvr.ccz", "CCZ!not really");
    Texture2D* t = cache()->addImage("broken.pvr.ccz");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 0);
    EXPECT_TRUE(m_log.contains("cannot read the size of \"broken.pvr.ccz\""));
}

TEST_F(TextureCacheTest, ReloadReadsSizesAgainAndIsCounted) {
    writeResource("a.png", testsupport::pngBytes(8, 8));
    Texture2D* t = cache()->addImage("a.png");
    // The same path now holds another image; the cached texture keeps the old size until the
    // reload.
    writeResource("a.png", testsupport::pngBytes(16, 4));
    cache()->reloadAllTextures();
    cache()->reloadAllTextures();
    // Counts the calls to reload, not the textures reloaded.
    EXPECT_EQ(cache()->getReloadCount(), 2);
    // Read through the pointer from before the reload: the texture is updated in place, so its
    // holders need not fetch it again.
    EXPECT_EQ(t->getPixelsWide(), 16);
    EXPECT_EQ(t->getContentSize(), Size(16, 4));
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesInUse) {
    writeResource("a.png", testsupport::pngBytes(8, 8));
    writeResource("b.png", testsupport::pngBytes(8, 8));
    Sprite* s = Sprite::create("a.png");
    // The sprite has no parent, so this reference is what carries it, and with it its hold on
    // a.png, past the pool drain below.
    s->retain();
    cache()->addImage("b.png");
    // Until the pool is drained, temporary references could still make b.png look used.
    step();  // drains the pool
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->count(), 1u);
    EXPECT_NE(cache()->textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache()->textureForKey("b.png"), nullptr);
    // Balances the retain above.
    s->release();
}

class SpriteFrameCacheTest : public testsupport::WidgetFixture {
protected:
    // Writes a sheet of two frames side by side for every test of this fixture. None of them is
    // loaded yet, so each test chooses when to load it and at what scale factor.
    void SetUp() override {
        WidgetFixture::SetUp();
        writePng("ui/icons.png", 128, 64);
        // The list names its image without a folder; the frames later report "ui/icons.png", so
        // the name is taken relative to the list's own folder.
        writeResource("ui/icons.plist", testsupport::sheetPlist("icons.png", {{"sword.png", 0, 0, 32, 32},
                                                                               {"shield.png", 32, 0, 32, 48}}));
    }
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, SheetFramesCarryRectSizeAndTexture) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/icons.plist"));
    SpriteFrame* f = frames()->spriteFrameByName("shield.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), Rect(32, 0, 32, 48));
    EXPECT_EQ(f->getOriginalSize(), Size(32, 48));
    EXPECT_EQ(f->getTextureName(), "ui/icons.png");
    // The frame shares the cache's texture object instead of loading its own copy.
    EXPECT_EQ(f->getTexture(), TextureCache::getInstance()->textureForKey("ui/icons.png"));
    // An unknown name gives null and a log line, so callers must check the result.
    EXPECT_EQ(frames()->spriteFrameByName("bow.png"), nullptr);
    EXPECT_TRUE(m_log.contains("frame \"bow.png\" not found"));
}

TEST_F(SpriteFrameCacheTest, SheetRectsArePixelsAndFramesPoints) {
    Director::getInstance()->setContentScaleFactor(2.0f);
    frames()->addSpriteFramesWithFile("ui/icons.plist");
    // The sheet's (32, 0, 32, 48) in pixels is halved in every part, the offset included.
    EXPECT_EQ(frames()->spriteFrameByName("shield.png")->getRect(), Rect(16, 0, 16, 24));
}

TEST_F(SpriteFrameCacheTest, CustomNamesRemoveUnusedAndReloadOfASheet) {
    frames()->addSpriteFramesWithFile("ui/icons.plist");
    Texture2D* texture = TextureCache::getInstance()->addImage("ui/icons.png");
    // A frame made from a texture alone covers all of it, 128x64 here, and can be cached under a
    // name no sheet contains.
    frames()->addSpriteFrame(SpriteFrame::createWithTexture(texture), "whole_icons");
    EXPECT_EQ(frames()->spriteFrameByName("whole_icons")->getRect(), Rect(0, 0, 128, 64));
    // This sprite shows "sword.png" and is retained, so that frame alone is still in use when the
    // unused ones are removed.
    Sprite* kept = Sprite::createWithSpriteFrameName("sword.png");
    kept->retain();
    // Drains the pool so that the cache is left as the only holder of the other two frames.
    step();
    frames()->removeUnusedSpriteFrames();
    EXPECT_NE(frames()->findSpriteFrame("sword.png"), nullptr);
    EXPECT_EQ(frames()->findSpriteFrame("shield.png"), nullptr);
    EXPECT_EQ(frames()->findSpriteFrame("whole_icons"), nullptr);
    // Losing one frame is enough for the sheet to count as not loaded, even though "sword.png" is
    // still cached. Without that, the next add could skip the file and "shield.png" would stay
    // missing.
    EXPECT_FALSE(frames()->isSheetLoaded("ui/icons.plist"));
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("ui/icons.plist"));
    EXPECT_NE(frames()->findSpriteFrame("shield.png"), nullptr);
    kept->release();
}

// The test never loads the sheet itself: the file's list of sprite sheets makes the animation
// cache load it before the frame names are looked up.
TEST_F(SpriteFrameCacheTest, AnimationsFileResolvesFramesThroughTheCache) {
    writeResource("anim/icons_anim.plist",
                  "<plist><dict><key>animations</key><dict><key>blink</key><dict>"
                  "<key>frames</key><array><dict><key>spriteframe</key><string>sword.png</string>"
                  "<key>delayUnits</key><real>2</real></dict><dict><key>spriteframe</key><string>gone.png</string></dict>"
                  "<dict><key>spriteframe</key><string>shield.png</string><key>delayUnits</key><real>1</real></dict></array>"
                  "<key>delayPerUnit</key><real>0.1</real><key>loops</key><integer>3</integer></dict></dict>"
                  "<key>properties</key><dict><key>spritesheets</key><array><string>ui/icons.plist</string></array>"
                  "<key>format</key><integer>2</integer></dict></dict></plist>");
    ASSERT_TRUE(AnimationCache::getInstance()->addAnimationsWithFile("anim/icons_anim.plist"));
    Animation* a = AnimationCache::getInstance()->animationByName("blink");
    ASSERT_NE(a, nullptr);
    // Three frames are listed, but "gone.png" is in no sheet; it is skipped with a log line and
    // the rest of the animation stays usable.
    EXPECT_EQ(a->getFrames().size(), 2u);
    // Only the frames that were found count: 2 for the sword and 1 for the shield.
    EXPECT_FLOAT_EQ(a->getTotalDelayUnits(), 3);
    EXPECT_EQ(a->getLoops(), 3u);
    EXPECT_TRUE(m_log.contains("unknown frame \"gone.png\""));
    EXPECT_FALSE(AnimationCache::getInstance()->addAnimationsWithFile("anim/none.plist"));
}

using SpriteTest = SpriteFrameCacheTest;

// SpriteTest is another name for the sheet fixture, so its files are written here too, and gtest
// reports these tests as a suite of their own.
TEST_F(SpriteTest, FromFileAndFrameNameWithCentredAnchor) {
    Sprite* fromFile = Sprite::create("ui/icons.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(128, 64));
    EXPECT_EQ(fromFile->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(fromFile->displayFrame()->getRect(), Rect(0, 0, 128, 64));
    frames()->addSpriteFramesWithFile("ui/icons.plist");
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("shield.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), Size(32, 48));
    // The sprite gives back the very frame object held by the cache, not an equal copy.
    EXPECT_EQ(fromFrame->displayFrame(), frames()->spriteFrameByName("shield.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("bow.png"), nullptr);
}

TEST_F(SpriteTest, DisplayFrameThroughTheNodeHookChangesTextureRectAndSize) {
    frames()->addSpriteFramesWithFile("ui/icons.plist");
    Sprite* s = Sprite::create("ui/icons.png");
    // Calls go through the base class to show that code holding only a Node reaches the sprite's
    // own version.
    Node* asNode = s;
    asNode->setDisplayFrame(frames()->spriteFrameByName("sword.png"));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(s->getContentSize(), Size(32, 32));
    EXPECT_TRUE(s->isFrameDisplayed(frames()->spriteFrameByName("sword.png")));
    EXPECT_FALSE(s->isFrameDisplayed(frames()->spriteFrameByName("shield.png")));
    EXPECT_EQ(asNode->displayFrame(), frames()->spriteFrameByName("sword.png"));
    // A frame of the whole texture set back.
    s->setDisplayFrame(SpriteFrame::createWithTexture(s->getTexture()));
    // The content size follows the frame both ways: down to 32x32 for the sword and back to the
    // full 128x64.
    EXPECT_EQ(s->getContentSize(), Size(128, 64));
}

TEST_F(SpriteTest, TextureRectFlipAliasAndBlendAreKept) {
    Sprite* s = Sprite::create("ui/icons.png");
    // Setting the rectangle also sets the content size, so the sprite becomes 20x30.
    s->setTextureRect(Rect(10, 10, 20, 30));
    EXPECT_EQ(s->getTextureRect(), Rect(10, 10, 20, 30));
    EXPECT_EQ(s->getContentSize(), Size(20, 30));
    s->setFlipX(true);
    s->setFlipY(true);
    EXPECT_TRUE(s->isFlipX());
    EXPECT_TRUE(s->isFlipY());
    // This is a setting of the texture, which the cache shares, so it affects other sprites using
    // the same image.
    s->getTexture()->setAliasTexParameters();
    EXPECT_TRUE(s->getTexture()->isAliased());
    EXPECT_EQ(s->getTexture()->getAliasCallCount(), 1);
    // The blend function a new sprite starts with, checked before it is replaced below.
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::alphaPremultiplied());
    s->setBlendFunc(BlendFunc::additive());
    EXPECT_EQ(s->getBlendFunc(), BlendFunc(BlendFunc::kSrcAlpha, BlendFunc::kOne));
}

TEST_F(SpriteTest, DrawIsRecordedOnlyWhenTheRecorderIsOn) {
    Scene* scene = runNewScene();
    Sprite* s = Sprite::create("ui/icons.png");
    scene->addChild(s);
    step();
    // The first step ran with the recorder off and must leave nothing behind.
    EXPECT_TRUE(DrawRecorder::lines().empty());
    DrawRecorder::setEnabled(true);
    step();
    // One step after switching on gives exactly one line for the one sprite; a further step before
    // this check could add more.
    EXPECT_EQ(DrawRecorder::transcript(), "Sprite ui/icons.png 0,0 128x64");
}

}  // namespace
