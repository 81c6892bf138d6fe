// An off-screen drawing target whose pixels can be saved as an image file.
#pragma once

#include <string>
#include <vector>

#include "engine/ImageUtils.h"
#include "engine/Node.h"

namespace engine {

// Drawing goes between begin() and end(): visit the nodes to render there. Headless there is no
// rasteriser, so the pixels are what the clears made (transparent black at first); the passes are
// counted for tests. The pixel size is the point size times the content scale factor.
class RenderTexture : public Node {
public:
    // Width and height in points; none when either is not positive or the image would be larger
    // than ImageUtils::kMaxPixels.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);

    void begin();
    // begin() and a clear to the colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return m_drawing; }
    // Completed begin/end passes.
    unsigned getPassCount() const { return m_passes; }

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // RGBA, rows top first.
    const std::vector<unsigned char>& getPixels() const { return m_pixels; }

    // Writes the image under the writable folder (sub-folders of the name are made); PNG is the only
    // format written. False with a log line when it cannot be written.
    bool saveToFile(const std::string& fileName) { return saveToFile(fileName, ImageFormat::PNG); }
    bool saveToFile(const std::string& fileName, ImageFormat format);

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    std::vector<unsigned char> m_pixels;
    unsigned m_passes = 0;
    bool m_drawing = false;
};

}  // namespace engine
