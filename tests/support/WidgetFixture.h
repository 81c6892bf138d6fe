// Test fixture for widgets and layouts: the engine fixture plus a temp resource root with helpers
// that write images and sprite sheets into it.
#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace testsupport {

// Image files with real headers (nothing else is read of them).
std::string pngBytes(int width, int height);
std::string jpegBytes(int width, int height);
// A ".pvr.ccz" file: the "CCZ!" header and a deflated version 3 PVR header of that size.
std::string pvrCczBytes(int width, int height);

// A sprite sheet (format 2) whose frames are (name, x, y, w, h) in pixels.
struct SheetFrame {
    std::string name;
    int x, y, w, h;
};
std::string sheetPlist(const std::string& textureFile, const std::vector<SheetFrame>& frames);

// SetUp: the engine fixture's, then the file utilities pointed at a fresh temp resource root (and
// a temp writable folder). TearDown puts the file utilities back.
class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the resource root; returns its full path.
    std::string writeResource(const std::string& relative, const std::string& content) {
        return m_res.write(relative, content);
    }
    void writePng(const std::string& relative, int width, int height) { writeResource(relative, pngBytes(width, height)); }
    const std::string& resourceRoot() const { return m_res.path(); }

    TempDir m_res;
    TempDir m_writable;
    LogCapture m_log;
};

}  // namespace testsupport
