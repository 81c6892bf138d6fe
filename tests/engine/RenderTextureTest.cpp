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

// The share card's path: render a node off screen over the clear, save it under the writable folder.
TEST_F(RenderTextureTest, SavedPngHoldsTheNodesDrawnOverTheClear) {
    Scene* scene = runNewScene();
    LayerColor* card = LayerColor::create(Color4B(200, 30, 30, 255), 100, 180);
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
    const unsigned char card0[4] = {200, 30, 30, 255}, clear[4] = {0, 0, 255, 255};
    EXPECT_EQ(std::memcmp(&px[0], card0, 4), 0);                      // top left: the card
    EXPECT_EQ(std::memcmp(&px[(179 * 300 + 99) * 4], card0, 4), 0);  // its bottom-right pixel
    EXPECT_EQ(std::memcmp(&px[(179 * 300 + 100) * 4], clear, 4), 0);  // the clear beside it
    EXPECT_EQ(rt->getPixels(), px);
}

// The image's pixels are points times the content scale; the nodes' world points map onto them
// and a pass nested in another one draws only into its own image.
TEST_F(RenderTextureTest, NodesDrawAtTheContentScaleAndPassesNest) {
    Director::getInstance()->setContentScaleFactor(2.0f);
    RenderTexture* outer = RenderTexture::create(10, 10);
    RenderTexture* inner = RenderTexture::create(10, 10);
    LayerColor* dot = LayerColor::create(Color4B(0, 255, 0, 255), 2, 3);
    dot->setPosition(Point(1, 1));
    LayerColor* other = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    outer->begin();
    inner->begin();
    dot->visit();
    inner->end();
    other->visit();
    outer->end();
    std::vector<unsigned char> in = inner->getPixels();
    ASSERT_EQ(in.size(), 20u * 20u * 4u);
    auto at = [&](const std::vector<unsigned char>& p, int x, int y) { return p[(y * 20 + x) * 4 + 1]; };
    EXPECT_EQ(at(in, 2, 17), 255);  // world (1, 1) is pixel (2, 18) and up
    EXPECT_EQ(at(in, 5, 12), 255);
    EXPECT_EQ(at(in, 6, 12), 0);
    EXPECT_EQ(at(in, 5, 11), 0);
    EXPECT_EQ(in[(0 * 20 + 0) * 4 + 0], 0);  // nothing of the outer pass
    std::vector<unsigned char> out = outer->getPixels();
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(at(out, 2, 17), 0);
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
