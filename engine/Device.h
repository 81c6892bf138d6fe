// Facts about the device the engine runs on (screen density).
#pragma once

namespace engine {

class Device {
public:
    // Dots per inch of the screen; 160 until the shell or a test sets it.
    static int getDPI();
    static void setDPI(int dpi);
};

}  // namespace engine
