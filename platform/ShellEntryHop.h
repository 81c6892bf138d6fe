// The hop of the shell's entry points onto the main thread.
#pragma once

#include <functional>

namespace platform {

// Thread-safe. The call runs on the main thread at the next frame, in arrival order with the
// other entries, when a scene is running then; otherwise it is dropped with a log line naming
// the entry.
void postToMainThread(const char* entry, std::function<void()> call);

}  // namespace platform
