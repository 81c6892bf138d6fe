// Image files: pixel sizes from PNG and JPEG headers, PNG encoding and decoding with libpng.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class ImageFormat { Unknown, PNG, JPEG };

// Stateless helpers for the texture cache, the render texture and tests. Sizes are pixels.
class ImageUtils {
public:
    static ImageFormat detectFormat(const unsigned char* data, size_t size);

    // Reads width and height from a PNG (IHDR) or JPEG (first frame header) without decoding.
    // False for anything else, a cut header, or a zero or out-of-range size.
    static bool readImageSize(const unsigned char* data, size_t size, int& width, int& height);
    static bool readImageSize(const std::string& bytes, int& width, int& height);
    // The same for a file found through the file utilities' search order.
    static bool readImageFileSize(const std::string& name, int& width, int& height);
    // The pixel size of a zlib-packed PVR texture (".pvr.ccz": a "CCZ!" header, then the PVR file,
    // version 2 or 3, deflated); only the first bytes are inflated.
    static bool readPvrCczSize(const unsigned char* data, size_t size, int& width, int& height);

    // Encodes width x height RGBA pixels (4 bytes each, rows top first) as a PNG.
    static bool encodePNG(const unsigned char* rgba, int width, int height, std::string& out);
    // Encodes and writes atomically to a full path (folders created); false with a log line.
    static bool writePNG(const std::string& fullPath, const unsigned char* rgba, int width, int height);
    // Decodes any PNG to RGBA pixels; false for bad data or more than kMaxPixels pixels.
    static bool decodePNG(const unsigned char* data, size_t size, std::vector<unsigned char>& rgba, int& width,
                          int& height);
    static bool readPNGFile(const std::string& fullPath, std::vector<unsigned char>& rgba, int& width, int& height);

    static constexpr long long kMaxPixels = 4096LL * 4096LL;
};

}  // namespace engine
