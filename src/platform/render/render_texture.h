#pragma once
// A picture that a camera draws into instead of the screen (the minimap) and that the UI shows
// in an image. A shared asset, named in scene files by cameras ("targetTexture") and images:
//   "renderTextures": { "MiniMap": { "width": 256, "height": 256 } }
#include <string>

namespace nf {

class RenderTexture {
public:
    // [Limit: 1 to 4096 each] [Units: px]
    RenderTexture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The GL texture (RGBA, 8 bits a channel, first row at the bottom as GL stores it) holding
    // the last picture drawn into it; 0 until a GL renderer has drawn it, and always 0 headless.
    unsigned glTexture() const { return glTexture_; }
    // Set by the renderer that owns the GL texture (0 when it lets it go).
    void setGlTexture(unsigned texture) { glTexture_ = texture; }

private:
    std::string name_;
    int width_;
    int height_;
    unsigned glTexture_ = 0;
};

// Registers the "renderTextures" asset section; returns true (for static registration).
bool installRenderTextureSection();

} // namespace nf
