/*
 * Counts one timer down through alternating quiet and event phases and switches the soldiers,
 * clock colour, alarm and banner at each change. The field time holds whichever phase is running,
 * and isTime tells which one it is. All phase changes happen inside update, through startEvent and
 * endEvent, each of which loads time with the next phase's length.
 */
#include "enemies/SkeletonTime.h"

#include "enemies/EnemyController.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace {

constexpr nf::Color kQuietClock{1, 1, 1, 1};
constexpr nf::Color kEventClock{1, 0, 0, 1};

} // namespace

std::string SkeletonTime::clockText(float seconds) {
    const int s = static_cast<int>(seconds); // truncated, towards 0
    return std::to_string(s / 60) + ":" + std::to_string(s % 60);
}

void SkeletonTime::start() {
    nf::Time::setVSyncCount(0);
    nf::Time::setTargetFrameRate(kTargetFrameRate);
    // Must be read before the countdown changes time, because every later quiet phase is built on
    // it.
    SAVEtime = time;
    if (skeletonTimeText)
        skeletonTimeText->transform().setLocalScale(nf::Vec3(0));
    if (alarms)
        alarms->stop();
}

void SkeletonTime::growBanner(float by) {
    if (!skeletonTimeText)
        return;
    nf::Transform& banner = skeletonTimeText->transform();
    banner.setLocalScale(banner.localScale() + nf::Vec3(by));
}

void SkeletonTime::startEvent() {
    isTime = true;
    time = timeOfSkeletonTime;
    for (EnemyController* soldier : EnemyController::all())
        soldier->activeSkeletonTime();
    if (timeText)
        timeText->color = kEventClock;
    if (alarms) {
        alarms->loop = false;
        alarms->play();
    }
    nf::logDebug("skeleton time!");
}

void SkeletonTime::endEvent() {
    // Built on SAVEtime, not on the last quiet phase, so quiet phases do not keep growing: a base
    // of 60 gives 90 to 109 s.
    time = SAVEtime + static_cast<float>(nf::random().range(kQuietExtraFrom, kQuietExtraTo));
    // This one does accumulate: 15 s becomes 35 to 44 s for the second event, and longer after
    // each one.
    timeOfSkeletonTime += static_cast<float>(nf::random().range(kEventGrowthFrom, kEventGrowthTo));
    for (EnemyController* soldier : EnemyController::all())
        soldier->deactivateSkeletonTime();
    if (timeText)
        timeText->color = kQuietClock;
    isTime = false;
    nf::logDebug("skeleton time end");
    if (skeletonTimeText)
        skeletonTimeText->transform().setLocalScale(nf::Vec3(0));
}

void SkeletonTime::update() {
    const float dt = nf::Time::deltaTime();
    time -= dt;
    // Written before the phase test, so the frame that ends a phase shows its small overshoot;
    // -0.01 truncates to "0:0".
    if (timeText)
        timeText->setText(clockText(time));
    if (isTime) {
        if (time <= 0)
            endEvent();
        // Growth is one scale unit per second, so the banner takes about a second to open. In the
        // frame of endEvent this also adds one step to the scale just set to 0.
        if (skeletonTimeText && skeletonTimeText->transform().localScale().x < 1)
            growBanner(dt);
        return;
    }
    if (time <= 0)
        startEvent();
    if (!skeletonTimeText)
        return;
    // Shrinks whatever scale is left after an event. A step may land below 0, and the next frame
    // brings it back to exactly 0.
    if (skeletonTimeText->transform().localScale().x <= 0)
        skeletonTimeText->transform().setLocalScale(nf::Vec3(0));
    else
        growBanner(-dt);
}

NF_COMPONENT(SkeletonTime) {
    t.field("time", &SkeletonTime::time);
    t.field("timeOfSkeletonTime", &SkeletonTime::timeOfSkeletonTime);
    t.field("skeletonTimeText", &SkeletonTime::skeletonTimeText);
    t.field("isTime", &SkeletonTime::isTime);
    t.field("timeText", &SkeletonTime::timeText);
    t.field("alarms", &SkeletonTime::alarms);
}
