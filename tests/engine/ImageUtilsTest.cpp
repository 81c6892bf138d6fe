#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/ImageUtils.h"
#include "support/TempDir.h"

using engine::ImageFormat;
using engine::ImageUtils;

namespace {

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

// SOI, an APP0 segment, a DHT segment, then a baseline frame header of the given size.
std::string jpegHeader(int width, int height, int frameMarker = 0xC0) {
    return bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xFF, 0xC4, 0x00, 0x03, 0x00, 0xFF,
                  frameMarker, 0x00, 0x11, 0x08, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 0x03}) +
           std::string(9, '\0');
}

std::vector<unsigned char> gradient(int w, int h) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 7 + 3);
    return px;
}

TEST(ImageUtilsTest, PngWrittenWithLibpngReadsBackWithItsSizeAndPixels) {
    testsupport::TempDir dir;
    auto px = gradient(5, 3);
    std::string path = dir.path() + "shots/render.png";
    ASSERT_TRUE(ImageUtils::writePNG(path, px.data(), 5, 3));
    int w = 0, h = 0;
    ASSERT_TRUE(ImageUtils::readImageFileSize(path, w, h));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    std::vector<unsigned char> back;
    ASSERT_TRUE(ImageUtils::readPNGFile(path, back, w, h));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(back, px);
    EXPECT_EQ(ImageUtils::detectFormat(reinterpret_cast<const unsigned char*>(dir.read("shots/render.png").data()), 8),
              ImageFormat::PNG);
}

TEST(ImageUtilsTest, JpegSizeComesFromTheFirstFrameHeader) {
    int w = 0, h = 0;
    ASSERT_TRUE(ImageUtils::readImageSize(jpegHeader(640, 1136), w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1136);
    ASSERT_TRUE(ImageUtils::readImageSize(jpegHeader(33, 17, 0xC2), w, h));  // progressive
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, 17);
}

struct BadImage {
    const char* name;
    std::string data;
    bool headerReadable = false;  // the size is there, but the pixels are not decodable
};

class ImageUtilsRejects : public ::testing::TestWithParam<BadImage> {};

TEST_P(ImageUtilsRejects, SizeOrPixelsReadFalse) {
    int w = -1, h = -1;
    EXPECT_EQ(ImageUtils::readImageSize(GetParam().data, w, h), GetParam().headerReadable);
    w = h = -1;
    std::vector<unsigned char> px;
    EXPECT_FALSE(ImageUtils::decodePNG(reinterpret_cast<const unsigned char*>(GetParam().data.data()),
                                       GetParam().data.size(), px, w, h));
    EXPECT_EQ(w, -1);
    EXPECT_TRUE(px.empty());
}

std::string pngWith(unsigned w, unsigned h) {
    return bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', int(w >> 24),
                  int((w >> 16) & 0xFF), int((w >> 8) & 0xFF), int(w & 0xFF), int(h >> 24), int((h >> 16) & 0xFF),
                  int((h >> 8) & 0xFF), int(h & 0xFF), 8, 6, 0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImageUtilsRejects,
    ::testing::Values(BadImage{"Empty", ""}, BadImage{"Text", "not an image at all"},
                      BadImage{"CutPngHeader", pngWith(4, 4).substr(0, 20)},
                      BadImage{"ZeroWidthPng", pngWith(0, 4)}, BadImage{"HugePng", pngWith(0x80000000u, 1)},
                      BadImage{"TooManyPixelsPng", pngWith(100000, 100000), true},
                      BadImage{"PngWithoutImageData", pngWith(4, 4), true},
                      BadImage{"CutJpeg", jpegHeader(10, 10).substr(0, 21)},
                      BadImage{"JpegScanBeforeFrame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02})},
                      BadImage{"JpegGarbageBetweenSegments", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0x12})},
                      BadImage{"JpegSegmentPastTheEnd", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 0x00})},
                      BadImage{"JpegZeroSize", jpegHeader(0, 10)}),
    [](const ::testing::TestParamInfo<BadImage>& info) { return std::string(info.param.name); });

TEST(ImageUtilsTest, EncodeRefusesEmptyOrOversizedImages) {
    std::string out;
    auto px = gradient(1, 1);
    EXPECT_FALSE(ImageUtils::encodePNG(px.data(), 0, 1, out));
    EXPECT_FALSE(ImageUtils::encodePNG(nullptr, 1, 1, out));
    EXPECT_FALSE(ImageUtils::encodePNG(px.data(), 5000, 5000, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
