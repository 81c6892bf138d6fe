// The screen table: every class with a layout, opened headless on its shipped layout and every
// selector of that layout pressed through the touch dispatcher, as a player would.
//
// A row names the class, how to make it (with the data it needs beyond the fixture's data set)
// and the expected transcript: one line per selector pressed, "<selector>: <what happened>".
// Rows live in the Rows*.cpp files of this folder, one block per area:
//
//   QZ_SCREEN_ROWS(ui) = {
//       {"QZ_LayerRewardOne", "share", [](Ctx& c) { return c.push(QZ_LayerRewardOne::create(1, 30001, 2)); },
//        "onCommitClicked: -QZ_LayerRewardOne\n"
//        "onShareClicked: +QZ_LayerWeiboShare, -QZ_LayerRewardOne\n"},
//   };
//
// What a press may show, comma-separated in this order: "QZ_Other's" (a selector of the other
// class of a shared layout, not pressed), "hidden" or "disabled" (not pressed), "NOT REACHED"
// (the touch at the button's centre never reached its handler: a fault), then the windows that
// came (+Class) and went (-Class), "scene Class" for a new running scene, "send N" per request,
// the message service's calls, "shell Class.method" per shell call, the row's own notes; "ran"
// when the handler ran and nothing of that was seen. docs/architecture.md, "The screen table".
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class QZ_LayerWindow;

namespace screentest {

class Ctx;

struct ScreenRow {
    std::string className;  // as its file names it
    std::string variant;    // the layout or mode of this row; "" for a class's only row
    std::function<engine::Node*(Ctx&)> open;
    std::string expected;
    // Seconds stepped after opening, so entry animations and timers have run.
    float settle = 1.5f;
    // A layout shared with another class: "QZ_Other: onA onB" names that class's selectors, which
    // this class does not resolve; they are listed as "onA: QZ_Other's" and not pressed.
    std::string foreign{};
    // The Rows*.cpp file the row is in (set by its block), which groups the rows of the fuzz targets.
    std::string file{};

    std::string name() const { return variant.empty() ? className : className + "/" + variant; }
};

// A class with a layout that has no row, and why.
struct Omission {
    std::string className;
    std::string reason;
};

std::vector<ScreenRow>& rows();
std::vector<Omission>& omissions();

struct RowBlock {
    // The file is the block's own (the default argument is read where the block is).
    RowBlock(std::initializer_list<ScreenRow> block, const char* file = __builtin_FILE());
};
struct OmissionBlock {
    OmissionBlock(std::initializer_list<Omission> block) { omissions().insert(omissions().end(), block); }
};

#define QZ_SCREEN_ROWS(area) static const ::screentest::RowBlock qz_screen_rows_##area
#define QZ_SCREEN_OMISSIONS(area) static const ::screentest::OmissionBlock qz_screen_omissions_##area

// A target for the callbacks a row hands to a screen: each call notes "callback".
class CallbackProbe : public engine::Ref {
public:
    explicit CallbackProbe(Ctx* ctx) : m_ctx(ctx) {}
    void calledO(engine::Ref*);
    void calledN(engine::Node*);
    void called();

private:
    Ctx* m_ctx;
};

// What a row's open function gets: places for the screen and the row's own notes.
class Ctx {
public:
    virtual ~Ctx() = default;
    virtual engine::Scene* scene() = 0;
    // Pushes the window on a plain window on the running scene, as callers push popups.
    virtual engine::Node* push(QZ_LayerWindow* window) = 0;
    // Adds the node to the running scene.
    virtual engine::Node* add(engine::Node* node) = 0;
    // Runs the scene in place of the running one.
    virtual engine::Node* run(engine::Scene* scene) = 0;
    // A line of the row's own that joins the press's transcript.
    virtual void note(const std::string& text) = 0;
    // A callback target (noting "callback"), alive while the row runs.
    virtual CallbackProbe* probe() = 0;
    // Steps frames until the condition holds, at most the seconds of real time (an answer that
    // comes from another thread, such as HTTP); false when it did not.
    virtual bool stepUntil(const std::function<bool()>& condition, double seconds) = 0;
};

// The classes of the library that name a layout, found in the sources: a class file (one class per
// file; a file named after a class and more, like QZ_LayerMainDots, is that class's) whose code
// names a layout path or reads one. Sorted, no duplicates.
std::vector<std::string> classesWithLayouts(const std::string& classesDir);

}  // namespace screentest
