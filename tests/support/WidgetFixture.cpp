/*
 * Builds small image files and sprite-sheet texts in memory, and points the FileUtils singleton at
 * the fixture's temp folders around each test. The byte builders touch no disk; the fixture's
 * write helpers put their results below the resource root.
 */
#include "support/WidgetFixture.h"

#include <zlib.h>

#include "engine/FileUtils.h"
#include "engine/ImageUtils.h"
#include "engine/Log.h"

namespace testsupport {

std::string pngBytes(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0x80);
    std::string out;
    engine::ImageUtils::encodePNG(pixels.data(), width, height, out);
    return out;
}

std::string jpegBytes(int width, int height) {
    std::string s = {'\xFF', '\xD8'};
    // An APP0 segment first, so the reader has to walk to the frame header.
    s += std::string{'\xFF', '\xE0', 0, 4, 'J', 'F'};
    // The segment length 11 counts itself (2), the precision (1), height and width (4), the
    // component count (1) and one component (3). Height comes before width, high byte first: 300
    // is written as 1, 44.
    s += std::string{'\xFF', '\xC0', 0, 11, 8};
    s += static_cast<char>(height >> 8);
    s += static_cast<char>(height & 0xFF);
    s += static_cast<char>(width >> 8);
    s += static_cast<char>(width & 0xFF);
    s += std::string{1, 1, 0x11, 0};
    s += std::string{'\xFF', '\xD9'};
    return s;
}

std::string pvrCczBytes(int width, int height) {
    unsigned char head[52] = {};
    // Stores a value lowest byte first whatever the host's order: 258 becomes 2, 1, 0, 0.
    auto le32 = [&head](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) head[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    le32(0, 0x03525650u);
    le32(24, static_cast<unsigned>(height));
    le32(28, static_cast<unsigned>(width));
    uLongf packedSize = compressBound(sizeof head);
    std::string packed(packedSize, '\0');
    // compress overwrites packedSize with the real length, so the resize below cuts the unused
    // tail of the worst-case buffer.
    compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, head, sizeof head);
    packed.resize(packedSize);
    std::string out = "CCZ!";
    // The last four bytes are the unpacked size, big-endian: 52, the size of head.
    out += std::string{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 52};
    return out + packed;
}

std::string sheetPlist(const std::string& textureFile, const std::vector<SheetFrame>& frames) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& f : frames) {
        // Names go in unescaped, so they must be valid XML text. A 10 by 20 frame at 2, 4 gives
        // "{{2,4},{10,20}}".
        s += "<key>" + f.name + "</key><dict><key>frame</key><string>" +
             engine::formatString("{{%d,%d},{%d,%d}}", f.x, f.y, f.w, f.h) +
             "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>" +
             engine::formatString("{%d,%d}", f.w, f.h) + "</string></dict>";
    }
    s += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
         textureFile + "</string></dict></dict></plist>\n";
    return s;
}

void WidgetFixture::SetUp() {
    // The paths are set on a new instance before the engine fixture starts, so its setup already
    // finds the temp folders.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(m_res.path());
    files->setWritablePath(m_writable.path());
    EngineFixture::SetUp();
}

void WidgetFixture::TearDown() {
    EngineFixture::TearDown();
    // Dropped last, so the engine's teardown still has its files and no later test inherits paths
    // to deleted folders.
    engine::FileUtils::destroyInstance();
}

}  // namespace testsupport
