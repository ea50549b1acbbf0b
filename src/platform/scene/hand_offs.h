#pragma once
// What code outside the components hands the engine's frame at a named point of it (see
// Engine::frame). The list is kept in the engine's context, beside its clock: code that holds
// the engine adds its steps with Engine::addHandOff, and a facade that holds none (a web request
// made by game code) adds them through the running context.
#include <functional>
#include <vector>

namespace nf {

//   Input     first: the UI's pointer events from touches and the mouse, and the desktop
//             bindings' virtual fingers from keys, at the same point;
//   Services  before update: what the services' workers finished (adverts, web requests);
//   FrameEnd  after timed destruction: the stores hand this frame's changes to their writer;
//   SceneLoad between the old scene's going and the new one's reading: the stores put on disk
//             what the old scene saved (a load is a pause anyway).
enum class HandOffPoint { Input, Services, FrameEnd, SceneLoad };

class HandOffs {
public:
    // `realSeconds` is the frame's real time, so steps go on at time scale 0.
    using Step = std::function<void(float realSeconds)>;

    // Steps of a point run in the order they were added; `owner` is the key that removes them.
    void add(HandOffPoint point, const void* owner, Step step);
    void remove(const void* owner);
    // Runs the steps of `point`. A step may add or remove steps (a pressed button loads a
    // scene): those added run from the next time on, and those removed still run this time.
    void run(HandOffPoint point, float realSeconds) const;

private:
    struct Entry {
        HandOffPoint point;
        const void* owner;
        Step step;
    };
    std::vector<Entry> entries_;
};

} // namespace nf
