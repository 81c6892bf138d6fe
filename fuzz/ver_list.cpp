// Fuzzes the resource updater's version-list reader with arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "Common/VerFileInfo.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static local is initialised a single time, so the comma expression mutes the log on the
    // first input alone.
    static bool muted = (engine::setConsoleLogging(false), true);
    (void)muted;
    VerFileInfo* list = VerFileInfo::formatWithVerData(reinterpret_cast<const char*>(data), size, "fuzz");
    if (list) {
        long long total = 0;
        for (const FileInfo* f : list->getFileInfo()) total += f->getSize() + static_cast<long long>(f->getName().size());
        (void)total;
    }
    // Objects autoreleased while reading this input go here, so they don't pile up over the runs.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
