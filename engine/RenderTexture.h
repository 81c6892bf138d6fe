// An off-screen drawing target whose pixels can be saved as an image file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ImageUtils.h"
#include "engine/Node.h"

namespace engine {

class Canvas;
class Renderer;

// Drawing goes between begin() and end(): the nodes visited there draw into the texture's image
// (engine/Renderer.h), world points mapped onto its pixels (the point size times the content scale
// factor, the world origin at the bottom left). The image starts transparent black; clears fill
// it. The passes are counted for tests.
class RenderTexture : public Node {
public:
    // Width and height in points; none when either is not positive or the image would be larger
    // than ImageUtils::kMaxPixels.
    static RenderTexture* create(int width, int height);
    RenderTexture();
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    // Starts a drawing pass into the image (a begin while drawing is logged and ignored).
    void begin();
    // begin() and a clear to the colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    // Ends the pass; the drawing pass in force before begin() is back.
    void end();
    bool isDrawing() const { return m_pass != nullptr; }
    // Completed begin/end passes.
    unsigned getPassCount() const { return m_passes; }

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // RGBA in straight alpha, rows top first, as the image is now.
    const std::vector<unsigned char>& getPixels() const;

    // Writes the image under the writable folder (sub-folders of the name are made); PNG is the only
    // format written. False with a log line when it cannot be written.
    bool saveToFile(const std::string& fileName) { return saveToFile(fileName, ImageFormat::PNG); }
    bool saveToFile(const std::string& fileName, ImageFormat format);

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<Renderer> m_pass;
    mutable std::vector<unsigned char> m_pixels;
    unsigned m_passes = 0;
};

}  // namespace engine
