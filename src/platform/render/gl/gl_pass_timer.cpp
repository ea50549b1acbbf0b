/*
 * Measures GPU time per render pass with elapsed-time queries. beginFrame steps to the oldest slot
 * of a ring of frames, reads and empties it, and the begin and end pairs that follow fill it
 * again. Results are thus read kFramesInFlight frames late, which gives the GPU time to finish
 * them. Queries that were read go to a spare list for reuse.
 */
#include "platform/render/gl/gl_pass_timer.h"

#include "platform/render/gl/gl_context_loss.h"

namespace nf {

GlPassTimer::GlPassTimer() {
    if (epoxy_is_desktop_gl()) {
        supported_ = true; // timer queries are core in OpenGL 3.3
    } else {
        supported_ = epoxy_has_gl_extension("GL_EXT_disjoint_timer_query");
        disjointCheck_ = supported_;
    }
}

GlPassTimer::~GlPassTimer() {
    for (Frame& frame : frames_)
        for (const auto& [pass, query] : frame.queries)
            spare_.push_back(query);
    if (!spare_.empty() && !glObjectsLost())
        glDeleteQueries(static_cast<GLsizei>(spare_.size()), spare_.data());
}

GLuint GlPassTimer::takeQuery() {
    if (spare_.empty()) {
        GLuint query = 0;
        glGenQueries(1, &query);
        return query;
    }
    const GLuint query = spare_.back();
    spare_.pop_back();
    return query;
}

void GlPassTimer::readFrame(Frame& frame, std::vector<PassTimes>& finished) {
    if (frame.queries.empty())
        return;
    PassTimes times{};
    for (const auto& [pass, query] : frame.queries) {
        GLuint64 nanoseconds = 0;
        if (epoxy_is_desktop_gl())
            glGetQueryObjectui64v(query, GL_QUERY_RESULT, &nanoseconds);
        else
            glGetQueryObjectui64vEXT(query, GL_QUERY_RESULT, &nanoseconds);
        // Nanoseconds become milliseconds, and a pass timed twice in a frame adds up: 2,000,000
        // and 500,000 ns give 2.5 ms.
        times[static_cast<size_t>(pass)] += static_cast<float>(nanoseconds) * 1e-6f;
        spare_.push_back(query);
    }
    frame.queries.clear();
    GLint disjoint = 0;
    // A disjoint event makes the timings meaningless, so the whole frame is dropped.
    if (disjointCheck_)
        glGetIntegerv(GL_GPU_DISJOINT_EXT, &disjoint);
    if (!disjoint)
        finished.push_back(times);
}

void GlPassTimer::beginFrame(std::vector<PassTimes>& finished) {
    if (!supported_)
        return;
    current_ = (current_ + 1) % kFramesInFlight;
    readFrame(frames_[current_], finished);
}

void GlPassTimer::begin(RenderPass pass) {
    // GL allows one GL_TIME_ELAPSED query at a time, so a begin inside a running one is ignored.
    if (!supported_ || running_)
        return;
    const GLuint query = takeQuery();
    frames_[current_].queries.emplace_back(pass, query);
    glBeginQuery(GL_TIME_ELAPSED, query);
    running_ = true;
}

void GlPassTimer::end() {
    if (!running_)
        return;
    glEndQuery(GL_TIME_ELAPSED);
    running_ = false;
}

} // namespace nf
