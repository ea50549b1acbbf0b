#pragma once
// The night event's countdown, on the world object "SkeletonTime". Quiet phases alternate with
// skeleton time, an event during which every soldier notices the player from much farther away.
// It shows the time left as a clock ("m:s", no leading zeros), turns the clock red and sounds
// the alarm when the event starts, and grows a banner while the event lasts.
//
// Schedule: 60 s quiet, 15 s event, then quiet phases of SAVEtime + 30..49 s, each followed by
// an event 20..29 s longer than the one before. A phase ends in the frame in which `time` first
// reaches 0 or less.
#include "platform/scene/component.h"

#include <string>

namespace nf {
class AudioSource;
class GameObject;
class Text;
} // namespace nf

class SkeletonTime : public nf::Component {
public:
    static constexpr int kTargetFrameRate = 120; // [Units: frames/s] asked for at start
    // Draws after an event: the next quiet phase lasts SAVEtime + random [30, 50) and the next
    // event random [20, 30) longer than this one.
    static constexpr int kQuietExtraFrom = 30, kQuietExtraTo = 50;
    static constexpr int kEventGrowthFrom = 20, kEventGrowthTo = 30;

    float time = 60;               // [Units: s] left in the current phase
    float SAVEtime = 60;           // [Units: s] `time` at start; the base of every quiet phase
    float timeOfSkeletonTime = 15; // [Units: s] length of the next event
    nf::Ref<nf::GameObject> skeletonTimeText; // (editor) the banner, scaled between 0 and 1
    bool isTime = false;                      // (editor) true while the event lasts
    nf::Ref<nf::Text> timeText;               // (editor) the clock
    nf::Ref<nf::AudioSource> alarms;          // (editor) the alarm, played once per event

    // No vertical sync and kTargetFrameRate; keeps `time` as SAVEtime; banner hidden; alarm off.
    void start() override;
    // Runs the clock and the phases; grows or shrinks the banner.
    void update() override;

    // The clock text for `seconds` left: whole minutes ":" whole seconds (65.7 gives "1:5").
    static std::string clockText(float seconds);

private:
    void startEvent();
    void endEvent();
    void growBanner(float by);
};
