#pragma once
// What a window run drew, frame by frame, for the --stats "render:" line: the draw calls,
// triangles and objects of each frame and the GPU time of each of its passes. GPU times come
// from timer queries read a few frames after the frame was drawn, so they are a list of their
// own; a GL without timer queries leaves it empty.
#include <array>
#include <vector>

namespace nf {

// The passes of a frame, in drawing order.
enum class RenderPass {
    Shadow,   // the sun's shadow map
    Textures, // cameras that draw into RenderTextures (the minimap)
    Scene,    // cameras that draw to the screen, at the render scale
    ScaleUp,  // the scaled 3D view stretched over the screen
    Ui,       // the UI over it, at full resolution
};
inline constexpr int kRenderPassCount = 5;

// "shadow", "textures", "scene", "scaleUp", "ui".
const char* renderPassName(RenderPass pass);

// [Units: ms] of GPU time per pass of one frame, by RenderPass; 0 for a pass the frame did not
// draw.
using PassTimes = std::array<float, kRenderPassCount>;

struct RenderRecord {
    std::vector<float> drawCalls; // per frame, every pass but the UI
    std::vector<float> triangles; // per frame, every pass but the UI
    std::vector<float> objects;   // mesh renderers drawn per frame, summed over the cameras
    std::vector<PassTimes> gpuMs; // per timed frame
    bool gpuTimed = false;        // the GL has timer queries (else gpuMs stays empty)
};

} // namespace nf
