#pragma once
// A GL context that is gone took every object made in it along (a phone drops its context in
// the background). The names those objects had mean nothing, or another object, in the context
// made after it, so the renderer made in the old one is let go without deleting anything:
//
//   { GlContextLost lost; ui.reset(); renderer.reset(); }   // the new context current
//   renderer = makeGlRenderer(); ...                         // made again from their sources
//
// Every holder of GL names skips its deletes while a GlContextLost lives (main thread only).
namespace nf {

class GlContextLost {
public:
    GlContextLost();
    ~GlContextLost();
    GlContextLost(const GlContextLost&) = delete;
    GlContextLost& operator=(const GlContextLost&) = delete;
};

// True while the objects being let go were made in a context that is gone.
bool glObjectsLost();

} // namespace nf
