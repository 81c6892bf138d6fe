// One digit wheel of the mammon draw.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

namespace engine {
class LayoutAnimationManager;
}

// Layout "ccbfiles/obj_wealth_unit_1.ccbi"; its timelines "Change" (spinning) and "Num0" to
// "Num9" (stopped on a digit; the file spells digit 3's "Nmu3").
class QZ_NodeMammon : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_NodeMammon)
    ~QZ_NodeMammon() override;
    bool init() override;

    void runChange();
    // Plays the timeline of digit n; any other value leaves the wheel as it is.
    void stopByNum(int n);
    // The timeline last played, "" before any.
    const std::string& getShown() const { return m_shown; }

    void stopZero() { stopByNum(0); }
    void stopOne() { stopByNum(1); }
    void stopTwo() { stopByNum(2); }
    void stopThree() { stopByNum(3); }
    void stopFour() { stopByNum(4); }
    void stopFive() { stopByNum(5); }
    void stopSix() { stopByNum(6); }
    void stopSeven() { stopByNum(7); }
    void stopEight() { stopByNum(8); }
    void stopNine() { stopByNum(9); }

private:
    void play(const char* timeline);

    engine::LayoutAnimationManager* m_animation = nullptr;  // owned (readInto hands it retained)
    std::string m_shown;
};
