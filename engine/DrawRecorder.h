// A switchable record of what the nodes would draw, for tests that check what is on screen.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Off by default: then a node's draw costs one flag test. When on, sprites, labels, nine-slice
// sprites and colour layers append one line each per visit ("Sprite a.png 0,0 64x64").
class DrawRecorder {
public:
    static bool isEnabled() { return s_enabled; }
    static void setEnabled(bool enabled);
    static void record(std::string line);
    static const std::vector<std::string>& lines();
    // The lines joined by newlines.
    static std::string transcript();
    static void clear();

private:
    static bool s_enabled;
};

}  // namespace engine
