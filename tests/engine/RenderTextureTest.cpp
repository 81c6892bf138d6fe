#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Reads a PNG with libpng itself, not through the engine, as RGBA.
bool readWithLibpng(const std::string& path, int& width, int& height, std::vector<unsigned char>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return ok;
}

class RenderTextureTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setWritablePath(m_dir.path());
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }
    // The saved file's pixels as libpng reads them; empty (with a failure) unless it has the size.
    std::vector<unsigned char> readSaved(const std::string& name, int width, int height) {
        int w = 0, h = 0;
        std::vector<unsigned char> px;
        EXPECT_TRUE(readWithLibpng(m_dir.path() + name, w, h, px)) << name;
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        if (w != width || h != height || px.size() != static_cast<size_t>(w) * h * 4) px.clear();
        return px;
    }
    testsupport::TempDir m_dir;
};

// The share card's path: render a node off screen, save it under the writable folder.
TEST_F(RenderTextureTest, SavedPngReadsBackWithTheAskedSize) {
    Scene* scene = runNewScene();
    LayerColor* card = LayerColor::create(Color4B(200, 30, 30, 255), 300, 180);
    scene->addChild(card);
    RenderTexture* rt = RenderTexture::create(300, 180);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 0, 1, 1);
    EXPECT_TRUE(rt->isDrawing());
    card->visit();
    rt->end();
    EXPECT_FALSE(rt->isDrawing());
    EXPECT_EQ(rt->getPassCount(), 1u);
    ASSERT_TRUE(rt->saveToFile("webchat.png"));

    std::vector<unsigned char> px = readSaved("webchat.png", 300, 180);
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255);
    EXPECT_EQ(px[3], 255);
}

TEST_F(RenderTextureTest, PixelSizeFollowsTheContentScaleFactor) {
    Director::getInstance()->setContentScaleFactor(2.0f);
    RenderTexture* rt = RenderTexture::create(20, 10);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getContentSize(), Size(20, 10));
    rt->begin();
    rt->end();
    ASSERT_TRUE(rt->saveToFile("shots/retina.png"));
    std::vector<unsigned char> px = readSaved("shots/retina.png", 40, 20);
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px[3], 0);  // never cleared: transparent
}

TEST_F(RenderTextureTest, BadSizesAndMisuseAreRefusedWithALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    EXPECT_EQ(RenderTexture::create(5000, 5000), nullptr);
    EXPECT_TRUE(log.contains("RenderTexture: bad size 5000x5000"));

    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->end();
    EXPECT_TRUE(log.contains("end without begin"));
    EXPECT_EQ(rt->getPassCount(), 0u);
    EXPECT_FALSE(rt->saveToFile("a.jpg", ImageFormat::JPEG));
    EXPECT_FALSE(m_dir.exists("a.jpg"));
}

}  // namespace
