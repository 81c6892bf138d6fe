/*
 * Stores the one process-wide factory that create() calls; with none installed create() gives
 * null.
 */
#include "engine/ClickSoundDelegate.h"

namespace engine {

namespace {
// The function-local static is built on first use, so a factory can be installed even during
// static initialisation.
ClickSoundDelegate::Factory& factory() {
    static ClickSoundDelegate::Factory f;
    return f;
}
}  // namespace

void ClickSoundDelegate::setFactory(Factory f) { factory() = std::move(f); }

ClickSoundDelegate* ClickSoundDelegate::create(Kind kind) { return factory() ? factory()(kind) : nullptr; }

}  // namespace engine
