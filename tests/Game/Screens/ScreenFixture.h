// The fixture of the screen table: the shipped resources, a small consistent data set in the
// managers, a frame size, and the runner that opens a row's screen and presses its selectors.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "ScreenTable.h"
#include "support/GameScreenFixture.h"

namespace screentest {

class ScreenFixture : public testsupport::GameScreenFixture {
public:
    static const std::vector<FrameSize>& frameSizes() { return screentest::frameSizes(); }

    struct Outcome {
        std::string transcript;           // one line per selector
        std::vector<std::string> faults;  // each names the screen and, for a press, the selector
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // The frame of the start-up rule: design size, content scale.
    void useFrame(const FrameSize& frame);
    // Opens the row, checks what it bound, then for each selector opens it anew and presses it.
    Outcome play(const ScreenRow& row);

private:
    struct Button {
        engine::Node* node;
        std::string label;  // the selector, "#n" added from its second use on
    };
    // A fresh running scene with every record cleared.
    void reset();
    // What a press is seen by: the message service's calls, placeholders, requests, shell calls, notes.
    void clearRecords();
    engine::Node* open(const ScreenRow& row, Outcome& out, bool checkRead);
    std::vector<Button> buttons(engine::Node* root);
    std::string press(const ScreenRow& row, const Button& button, Outcome& out);

    // Where the rows put their screens and notes.
    std::unique_ptr<Stage> m_stage;
};

}  // namespace screentest
