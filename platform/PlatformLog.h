// The platform log (the shell's log with a tag and a level), written to the engine's log sink.
#pragma once

#include "engine/Log.h"

namespace platform {

void logPrint(int level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void logPrintV(int level, const char* tag, const char* format, va_list args);

}  // namespace platform
