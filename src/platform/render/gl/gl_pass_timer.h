#pragma once
// The GPU time of each pass of a frame, by timer queries: GL_TIME_ELAPSED on desktop GL 3.3, and
// on ES the same through GL_EXT_disjoint_timer_query where the driver has it (none otherwise).
// A frame's results are read when its slot comes round again, kFramesInFlight frames later, so
// timing never makes the CPU wait for the GPU of the frame it has just sent.
//   timer.beginFrame();  timer.begin(RenderPass::Shadow);  ...draw...  timer.end();  ...
// Owns GL query objects: destroy it while its context is still current.
#include "platform/render/render_record.h"

#include <array>
#include <epoxy/gl.h>
#include <utility>
#include <vector>

namespace nf {

class GlPassTimer {
public:
    GlPassTimer();
    ~GlPassTimer();
    GlPassTimer(const GlPassTimer&) = delete;
    GlPassTimer& operator=(const GlPassTimer&) = delete;

    bool supported() const { return supported_; }

    // Starts a frame; the results of the frame that last used its slot are read now (waiting
    // for them only if the GPU is still that far behind) and added to `finished`. A frame in
    // which nothing was timed adds nothing.
    void beginFrame(std::vector<PassTimes>& finished);
    // Times what is drawn until end() as part of `pass`; a pass may be timed in several pieces
    // in one frame. Queries do not nest: end one before beginning the next.
    void begin(RenderPass pass);
    void end();

private:
    static constexpr size_t kFramesInFlight = 4;
    struct Frame {
        std::vector<std::pair<RenderPass, GLuint>> queries;
    };
    GLuint takeQuery();
    void readFrame(Frame& frame, std::vector<PassTimes>& finished);

    bool supported_ = false;
    bool disjointCheck_ = false; // ES: a disjoint event (a clock change) spoils the results
    std::array<Frame, kFramesInFlight> frames_;
    size_t current_ = 0;
    bool running_ = false;
    std::vector<GLuint> spare_;
};

} // namespace nf
