// Test set-up for code that calls the shell: a temp writable folder, fresh settings with the
// package path, and a recording shell installed as the library's shell.
#pragma once

#include <memory>

#include "engine/Clock.h"
#include "platform/RecordingShell.h"
#include "support/TempDir.h"

namespace testsupport {

// Owns a RecordingShell and a ManualClock (wall time pinned to wallStart) for its lifetime,
// and resets the singletons it touched (settings, shell helper, clock) when it goes.
class ShellHarness {
public:
    explicit ShellHarness(double wallStart = 1700000000.0);
    ~ShellHarness();
    ShellHarness(const ShellHarness&) = delete;
    ShellHarness& operator=(const ShellHarness&) = delete;

    platform::RecordingShell& shell() { return m_shell; }
    engine::ManualClock& clock() { return m_clock; }
    const TempDir& dir() const { return m_dir; }
    // Ships "background_music.xml" (lobby music "music/lobby.mp3" at 0, click "sound/click.mp3"
    // at 4) in the resources and drops the loaded description tables, so the next look-up reads it.
    void shipSoundTable() const;
    // The path of a writable file.
    std::string writable(const std::string& name) const { return m_dir.path() + "writable/" + name; }

private:
    TempDir m_dir;
    platform::RecordingShell m_shell;
    engine::ManualClock m_clock;
};

}  // namespace testsupport
