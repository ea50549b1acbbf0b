#pragma once
// Game time. Frame ticks follow the display; physics ticks come at a fixed step from an
// accumulator of scaled frame time. At time scale 0 physics ticks, delayed calls and timed waits
// stop; frame ticks and UI events go on.
#include <cstdint>

namespace nf {

// Frame times are floats summed into a double clock: a due time within this of the clock counts
// as reached, so five 0.02 s frames reach 0.1 s. [Units: s]
inline constexpr double kTimeEpsilon = 1e-5;

struct TimeState {
    float timeScale = 1;         // [0, 100]
    float fixedStep = 0.02f;     // [Units: s] [Limit: > 0] game time of one physics tick
    int maxStepsPerFrame = 8;    // catch-up cap: a slow frame never runs more physics ticks
    int targetFrameRate = -1;    // frames per second the game asks for; -1 = the display's
    int vSyncCount = 1;          // 0 = no vertical sync
    float unscaledDeltaTime = 0; // [Units: s] real time of this frame
    float deltaTime = 0;         // [Units: s] scaled time of this frame
    double time = 0;             // [Units: s] game time since the engine started
    double unscaledTime = 0;     // [Units: s] real time since the engine started
    double accumulator = 0;      // [Units: s] scaled time not yet stepped by physics
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the running engine's time, for components.
class Time {
public:
    // Inside fixedUpdate: the physics step; elsewhere: the scaled frame time. Seconds.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void setVSyncCount(int count);
    static std::int64_t frameCount();
    static TimeState& state();
};

} // namespace nf
