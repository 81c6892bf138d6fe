#include "platform/ShellEntryHop.h"

#include <string>

#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "platform/PlatformLog.h"

namespace platform {

// Whether a scene runs is read on the main thread, at the frame the call was due: the shell's
// threads never look at the director.
void postToMainThread(const char* entry, std::function<void()> call) {
    std::string name = entry ? entry : "?";
    engine::MainThreadQueue::getInstance()->post([name, call = std::move(call)]() {
        if (!engine::Director::getInstance()->getRunningScene()) {
            logPrint(engine::LOG_WARN, "shell", "%s dropped: no running scene", name.c_str());
            return;
        }
        call();
    });
}

}  // namespace platform
