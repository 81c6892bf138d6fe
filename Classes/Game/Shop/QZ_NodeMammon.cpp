/*
 * Turns a digit wheel by playing the layout's named timelines through the animation manager the
 * layout read returns.
 */
#include "Game/Shop/QZ_NodeMammon.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_wealth_unit_1.ccbi";
const char* const kDigits[] = {"Num0", "Num1", "Num2", "Nmu3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9"};
}

QZ_NodeMammon::~QZ_NodeMammon() { engine::safeRelease(m_animation); }

bool QZ_NodeMammon::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    return true;
}

void QZ_NodeMammon::play(const char* timeline) {
    // Recorded even without an animation manager, so getShown tells the timeline last asked for,
    // which may not have run.
    m_shown = timeline;
    if (m_animation) m_animation->runAnimationsForSequenceNamed(timeline);
}

void QZ_NodeMammon::runChange() { play("Change"); }

void QZ_NodeMammon::stopByNum(int n) {
    if (n >= 0 && n <= 9) play(kDigits[n]);
}
