/*
 * Reads pixel sizes straight from header bytes and converts between RGBA pixels and PNG through
 * libpng. The size readers first settle the format by its leading bytes, then hand over to a
 * parser that relies on that check and tests the remaining bounds itself. Width and height are
 * written only on success, so a caller's values survive a failure. The encoder and decoder share
 * one pixel limit and empty their output when they fail. The file variants add only loading or
 * saving around the in-memory ones.
 */
#include "engine/ImageUtils.h"

#include <png.h>
#include <zlib.h>

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Big-endian, as PNG stores numbers: 00 00 01 2C gives 300. Each byte becomes unsigned before the
// shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
unsigned readBE32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

unsigned readBE16(const unsigned char* p) { return (unsigned(p[0]) << 8) | unsigned(p[1]); }

// Expects the signature to be checked already. After its 8 bytes come the chunk length (13 for
// IHDR), the chunk name at 12, the width at 16 and the height at 20, so 24 bytes are enough.
bool pngSize(const unsigned char* d, size_t size, int& w, int& h) {
    if (size < 24 || readBE32(d + 8) != 13 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    unsigned pw = readBE32(d + 16), ph = readBE32(d + 20);
    // The upper bound keeps the casts to int below from turning negative.
    if (pw == 0 || ph == 0 || pw > 0x7FFFFFFFu || ph > 0x7FFFFFFFu) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Walks the JPEG marker segments up to the first start-of-frame and reads its size.
bool jpegSize(const unsigned char* d, size_t size, int& w, int& h) {
    // Skips the two start bytes FF D8, which detectFormat has matched before this is called.
    size_t pos = 2;
    while (pos < size) {
        if (d[pos] != 0xFF) return false;  // segments follow each other without gaps
        while (pos < size && d[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= size) return false;
        unsigned char marker = d[pos++];
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;  // end or scan data before any frame
        if (pos + 2 > size) return false;
        size_t len = readBE16(d + pos);
        // The length counts its own two bytes, so less than 2 is malformed. The second test keeps
        // the reads below and the jump to the next segment inside the data.
        if (len < 2 || pos + len > size) return false;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning), whose contents would be misread as a size.
        bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // Length (2), sample precision (1), height (2) and width (2) make 7 bytes. The height
            // comes first, at pos + 3, and the width follows at pos + 5.
            if (len < 7) return false;
            unsigned ph = readBE16(d + pos + 3), pw = readBE16(d + pos + 5);
            if (pw == 0 || ph == 0) return false;
            w = static_cast<int>(pw);
            h = static_cast<int>(ph);
            return true;
        }
        // pos stands on the length field, so adding len lands on the next segment's FF.
        pos += len;
    }
    return false;
}

// Little-endian, put together byte by byte, so the result depends neither on the host's byte order
// nor on alignment.
unsigned readLE32(const unsigned char* p) {
    return unsigned(p[0]) | (unsigned(p[1]) << 8) | (unsigned(p[2]) << 16) | (unsigned(p[3]) << 24);
}

// Inflates at most `want` bytes of a zlib stream; false when fewer come out.
bool inflateHead(const unsigned char* data, size_t size, unsigned char* out, unsigned want) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = const_cast<unsigned char*>(data);
    // avail_in is a 32-bit count, so larger input is clamped rather than wrapped; the few bytes
    // wanted here come from the start of the stream.
    zs.avail_in = static_cast<uInt>(size > 0xFFFFFFFFu ? 0xFFFFFFFFu : size);
    zs.next_out = out;
    zs.avail_out = want;
    int rc = Z_OK;
    while (zs.avail_out > 0 && rc == Z_OK) rc = inflate(&zs, Z_NO_FLUSH);
    // Success is judged by the filled output, not by rc: a long stream is still at Z_OK when the
    // wanted bytes are out. Cut or damaged input makes inflate return something else, which ends
    // the loop with space left over.
    bool ok = zs.avail_out == 0;
    inflateEnd(&zs);
    return ok;
}

}  // namespace

bool ImageUtils::readPvrCczSize(const unsigned char* data, size_t size, int& width, int& height) {
    constexpr size_t kHeader = 16;  // "CCZ!", type, version, reserved, length
    if (!data || size < kHeader || std::memcmp(data, "CCZ!", 4) != 0 || readBE16(data + 4) != 0) return false;
    // Both accepted PVR versions have a 52-byte header, so this is all that has to be inflated.
    unsigned char head[52];
    if (!inflateHead(data + kHeader, size - kHeader, head, sizeof head)) return false;
    unsigned pw = 0, ph = 0;
    // The first word tells the versions apart: version 3 starts with its own magic number, version
    // 2 with its header length, 52, and carries its tag at offset 44. Both store the height before
    // the width.
    if (readLE32(head) == 0x03525650u) {  // version 3: "PVR" 3
        ph = readLE32(head + 24);
        pw = readLE32(head + 28);
    } else if (readLE32(head) == 52 && std::memcmp(head + 44, "PVR!", 4) == 0) {  // version 2
        ph = readLE32(head + 4);
        pw = readLE32(head + 8);
    } else {
        return false;
    }
    if (pw == 0 || ph == 0 || pw > 0x7FFFFFFFu || ph > 0x7FFFFFFFu) return false;
    width = static_cast<int>(pw);
    height = static_cast<int>(ph);
    return true;
}

ImageFormat ImageUtils::detectFormat(const unsigned char* data, size_t size) {
    if (data && size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return ImageFormat::PNG;
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::JPEG;
    return ImageFormat::Unknown;
}

bool ImageUtils::readImageSize(const unsigned char* data, size_t size, int& width, int& height) {
    switch (detectFormat(data, size)) {
        case ImageFormat::PNG: return pngSize(data, size, width, height);
        case ImageFormat::JPEG: return jpegSize(data, size, width, height);
        default: return false;
    }
}

bool ImageUtils::readImageSize(const std::string& bytes, int& width, int& height) {
    return readImageSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), width, height);
}

bool ImageUtils::readImageFileSize(const std::string& name, int& width, int& height) {
    std::string bytes;
    if (!FileUtils::getInstance()->getContents(name, bytes)) return false;
    return readImageSize(bytes, width, height);
}

bool ImageUtils::encodePNG(const unsigned char* rgba, int width, int height, std::string& out) {
    out.clear();
    // Multiplied as long long because 65536 x 65536 would overflow an int and could slip under the
    // limit.
    if (!rgba || width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    // With a null buffer libpng only reports the size needed. The second call writes into a buffer
    // of that size and sets bytes to the length really used, to which the string is then trimmed.
    // The row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, rgba, 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.resize(bytes);
    bool ok = png_image_write_to_memory(&image, &out[0], &bytes, 0, rgba, 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok) out.clear();
    else out.resize(bytes);
    return ok;
}

bool ImageUtils::writePNG(const std::string& fullPath, const unsigned char* rgba, int width, int height) {
    std::string png;
    if (!encodePNG(rgba, width, height, png)) {
        log("ImageUtils: cannot encode a %dx%d PNG for %s", width, height, fullPath.c_str());
        return false;
    }
    if (!FileUtils::writeFileAtomically(fullPath, png)) {
        log("ImageUtils: cannot write %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool ImageUtils::decodePNG(const unsigned char* data, size_t size, std::vector<unsigned char>& rgba, int& width,
                           int& height) {
    rgba.clear();
    int w = 0, h = 0;
    if (detectFormat(data, size) != ImageFormat::PNG || !pngSize(data, size, w, h)) return false;
    // Tested on the header's size before libpng is started, so a small file claiming huge
    // dimensions cannot cause a huge allocation. At the limit, 4096 x 4096 pixels take 64 MiB as
    // RGBA.
    if (static_cast<long long>(w) * h > kMaxPixels) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return false;
    }
    // Set after the begin call, which fills in the file's own format; the finish call then
    // converts to 4 bytes per pixel, and PNG_IMAGE_SIZE below counts on it too.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok) {
        rgba.clear();
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

bool ImageUtils::readPNGFile(const std::string& fullPath, std::vector<unsigned char>& rgba, int& width, int& height) {
    std::string bytes;
    if (!FileUtils::getInstance()->getContents(fullPath, bytes)) return false;
    return decodePNG(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), rgba, width, height);
}

}  // namespace engine
