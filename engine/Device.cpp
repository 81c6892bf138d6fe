#include "engine/Device.h"

namespace engine {

namespace {
int g_dpi = 160;
}

int Device::getDPI() { return g_dpi; }

// A non-positive value restores the default rather than give divisions by zero later.
void Device::setDPI(int dpi) { g_dpi = dpi > 0 ? dpi : 160; }

}  // namespace engine
