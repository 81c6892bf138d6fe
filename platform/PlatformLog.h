// The platform log (the shell's log with a tag and a level), written to the engine's log sink.
#pragma once

#include "engine/Log.h"

namespace platform {

void logPrint(int level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void logPrintV(int level, const char* tag, const char* format, va_list args);

// Tag of the assertion lines in the platform log.
extern const char* const kAssertTag;
// The game's assertion line: "<source> function:<function> line:<line>" at error level under
// kAssertTag (a missing layout member, a failed check). Never aborts.
void logAssertPlace(const char* source, const char* function, int line);
// A failed assertion: "Assert failed: <message>" in the engine's log, then the assertion line.
void assertFailedAt(const char* message, const char* source, const char* function, int line);

}  // namespace platform
