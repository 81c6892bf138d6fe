// Fuzzes the settings store's file reader: any text reads without a crash, and what it reads
// writes back to a text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setConsoleLogging(false);
    std::string text(reinterpret_cast<const char*>(data), size);
    auto values = engine::SettingsStore::parse(text);
    bool complete = false;
    auto again = engine::SettingsStore::parse(engine::SettingsStore::serialize(values), &complete);
    if (!complete || again != values) std::abort();
    return 0;
}
