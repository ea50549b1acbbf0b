#pragma once
// The two control sensitivities as the save record holds them (fire and look; a turn is drag
// pixels x sensitivity x frame time x 9 degrees). 0 means never set. A value that is not a
// finite number is only ever in a damaged or hand-edited save file; used as it is, it would
// turn the camera rig, and the body after it, into NaN on the first frame, so it reads as never
// set too. A sensitivity never set reads as 1.
#include <cmath>

namespace progress {

inline constexpr float kSensitivityNeverSet = 1; // what a sensitivity never set reads as

// `stored` when it is a finite number, otherwise kSensitivityNeverSet.
inline float finiteSensitivity(float stored) {
    return std::isfinite(stored) ? stored : kSensitivityNeverSet;
}

// The sensitivity the controls turn by: `stored`, or kSensitivityNeverSet when it is 0 or not
// finite.
inline float usableSensitivity(float stored) {
    return stored != 0 && std::isfinite(stored) ? stored : kSensitivityNeverSet;
}

} // namespace progress
