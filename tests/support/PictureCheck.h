// Comparing drawn pictures with expected images kept in the source tree, and reading what they show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {
class Canvas;
class Node;
}

namespace testsupport {

// Compares the canvas with a PNG pixel by pixel: every channel within tolerance. On a mismatch
// the message names the first differing pixel and how many differ, and the picture drawn is
// written beside the test binary's working folder as "<name>.actual.png" for a look.
::testing::AssertionResult matchesPicture(const engine::Canvas& canvas, const std::string& expectedPng,
                                          int tolerance = 8);

// The smallest rectangle (picture pixels, rows from the top) holding every pixel that differs
// from the background by more than the tolerance in some channel; empty when none does.
engine::Rect inkBounds(const engine::Canvas& canvas, const engine::Rect& area, const engine::Color4B& background,
                       int tolerance = 24);

// The brightest pixel (largest sum of red, green and blue) of the area.
engine::Color4B brightestIn(const engine::Canvas& canvas, const engine::Rect& area);

// How many distinct colours the canvas holds (up to the limit).
int distinctColors(const engine::Canvas& canvas, int limit = 16);

// The node visited alone into a picture of the frame size through the director's view (black beneath).
std::unique_ptr<engine::Canvas> pictureOf(engine::Node& node);

}  // namespace testsupport
