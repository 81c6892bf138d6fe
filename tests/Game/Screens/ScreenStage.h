// What opening a screen table row and tapping its buttons needs, without a test framework: the
// data set, the frame sizes, the places a row's screen goes and the taps. The table's test and the
// screen fuzz targets share it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ScreenTable.h"
#include "engine/Geometry.h"

namespace testsupport {
class FrameDriver;
}

namespace screentest {

// A frame size of the start-up rule and the design size it takes.
struct FrameSize {
    const char* name;
    float width, height;
};

const std::vector<FrameSize>& frameSizes();

// The frame of the start-up rule: frame size, design size, content scale.
void useFrame(const FrameSize& frame);

// The data set every row starts from: a level-30 role with coins and gold, one general on the
// first position, one item in the bag, the server clock, and no tutorial step waiting.
void loadScreenData();

// A window or another of the game's layers.
bool isScreen(engine::Node* node);
// Shown: the node and every parent visible.
bool shownChain(const engine::Node* node);
// An item counts as enabled only while its menu is enabled and takes touches (an icon whose
// holder decides what a touch does switches its menu's touches off).
bool enabled(engine::Node* node);
// A menu item or control that its layout gave a selector.
bool isBoundButton(engine::Node* node);
// The button's centre in world space.
engine::Point centreOf(engine::Node* node);

// What a tap at a button's centre reached: its own handler, or the first other that ran.
struct Tap {
    bool ran = false;
    std::string other;  // the other handler's selector or class, "" when none ran
    engine::Point at;
};

// Began at the button's centre, then `between` (a frame, say), then ended, watched through
// engine::HandlerTrace.
Tap tap(engine::Node* button, const std::function<void()>& between);

// The row's places for its screen and its notes, over a frame driver.
class Stage : public Ctx {
public:
    explicit Stage(testsupport::FrameDriver& frames);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    engine::Scene* scene() override;
    engine::Node* push(QZ_LayerWindow* window) override;
    engine::Node* add(engine::Node* node) override;
    engine::Node* run(engine::Scene* scene) override;
    void note(const std::string& text) override { m_notes.push_back(text); }
    CallbackProbe* probe() override { return m_probe; }
    bool stepUntil(const std::function<bool()>& condition, double seconds) override;

    const std::vector<std::string>& notes() const { return m_notes; }
    void clearNotes() { m_notes.clear(); }

private:
    testsupport::FrameDriver& m_frames;
    CallbackProbe* m_probe;
    std::vector<std::string> m_notes;
};

}  // namespace screentest
