/*
 * Compares a drawn canvas with a stored PNG, reads back what a canvas shows (where the ink lies,
 * its brightest pixel, how many colours), and draws a node into a canvas that the other functions
 * can examine. The functions share no state, and only a pixel mismatch leaves a file behind.
 */
#include "support/PictureCheck.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/ImageUtils.h"
#include "engine/ScreenPicture.h"

namespace testsupport {

namespace {
// The limit is inclusive: with tolerance 8, 100 and 108 match while 100 and 109 do not.
bool near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }
}  // namespace

::testing::AssertionResult matchesPicture(const engine::Canvas& canvas, const std::string& expectedPng,
                                          int tolerance) {
    std::vector<unsigned char> want;
    int w = 0, h = 0;
    if (!engine::ImageUtils::readPNGFile(expectedPng, want, w, h))
        return ::testing::AssertionFailure() << "cannot read " << expectedPng;
    // The pixel loop indexes both buffers with one offset, so unequal sizes must end here.
    if (w != canvas.getWidth() || h != canvas.getHeight())
        return ::testing::AssertionFailure() << "size " << canvas.getWidth() << "x" << canvas.getHeight()
                                             << ", expected " << w << "x" << h;
    std::vector<unsigned char> got;
    canvas.readRGBA(got);
    int differing = 0;
    size_t first = 0;
    for (size_t i = 0; i < got.size(); i += 4) {
        bool same = true;
        for (size_t c = 0; c < 4; ++c) same = same && near(got[i + c], want[i + c], tolerance);
        // The counter rises only for a differing pixel; its old value of 0 marks the first one,
        // whose byte offset is kept.
        if (!same && differing++ == 0) first = i;
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    std::string name = expectedPng.substr(expectedPng.find_last_of('/') + 1);
    canvas.savePNG(name + ".actual.png");
    // With four bytes per pixel and a picture 10 wide, byte offset 92 is pixel 23, reported as (3,
    // 2).
    size_t px = first / 4;
    return ::testing::AssertionFailure()
           << differing << " pixels differ from " << expectedPng << "; first at (" << px % w << ", " << px / w
           << "): got " << int(got[first]) << "," << int(got[first + 1]) << "," << int(got[first + 2]) << ","
           << int(got[first + 3]) << " expected " << int(want[first]) << "," << int(want[first + 1]) << ","
           << int(want[first + 2]) << "," << int(want[first + 3]) << " (drawn picture in " << name
           << ".actual.png)";
}

engine::Rect inkBounds(const engine::Canvas& canvas, const engine::Rect& area, const engine::Color4B& background,
                       int tolerance) {
    // Edges are cut to whole pixels inside the canvas and the far edge is exclusive: an area from
    // 2.7 to 10.5 covers columns 2 to 9.
    int x0 = std::max(0, static_cast<int>(area.getMinX())), x1 = std::min(canvas.getWidth(), static_cast<int>(area.getMaxX()));
    int y0 = std::max(0, static_cast<int>(area.getMinY())), y1 = std::min(canvas.getHeight(), static_cast<int>(area.getMaxY()));
    // Scanned coordinates are never negative, so maxX still at -1 after the scan means no ink.
    int minX = x1, minY = y1, maxX = -1, maxY = -1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            engine::Color4B c = canvas.pixelAt(x, y);
            if (near(c.r, background.r, tolerance) && near(c.g, background.g, tolerance) &&
                near(c.b, background.b, tolerance) && near(c.a, background.a, tolerance))
                continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return engine::Rect();
    // Both extremes are inclusive, hence the added 1: ink in columns 3 to 7 gives x 3 and width 5.
    return engine::Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                        static_cast<float>(maxY - minY + 1));
}

engine::Color4B brightestIn(const engine::Canvas& canvas, const engine::Rect& area) {
    engine::Color4B best(0, 0, 0, 0);
    // Starting below zero lets even a black pixel win; ties keep the earliest in row order, and an
    // area off the canvas yields all zeros.
    int bestSum = -1;
    for (int y = std::max(0, static_cast<int>(area.getMinY())); y < std::min<float>(canvas.getHeight(), area.getMaxY()); ++y)
        for (int x = std::max(0, static_cast<int>(area.getMinX())); x < std::min<float>(canvas.getWidth(), area.getMaxX()); ++x) {
            engine::Color4B c = canvas.pixelAt(x, y);
            int sum = c.r + c.g + c.b;
            if (sum > bestSum) bestSum = sum, best = c;
        }
    return best;
}

int distinctColors(const engine::Canvas& canvas, int limit) {
    std::set<uint32_t> seen;
    for (int y = 0; y < canvas.getHeight(); ++y) {
        for (int x = 0; x < canvas.getWidth(); ++x) {
            engine::Color4B c = canvas.pixelAt(x, y);
            seen.insert((uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a);
            // Stops the scan early, so a result equal to the limit means at least that many
            // colours.
            if (static_cast<int>(seen.size()) >= limit) return limit;
        }
    }
    return static_cast<int>(seen.size());
}

std::unique_ptr<engine::Canvas> pictureOf(engine::Node& node) {
    // The view is dereferenced, so the director must have one before this call.
    return engine::ScreenPicture::draw(node, *engine::Director::getInstance()->getOpenGLView());
}

}  // namespace testsupport
