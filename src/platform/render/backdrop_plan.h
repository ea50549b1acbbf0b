#pragma once
// The still picture that a camera drawing the static scenery once (Camera::drawStaticOnce)
// keeps: an orthographic view along the camera's own orientation over every static renderer it
// draws, square, lit by the directional lights and the ambient light alone (flickering lamps
// would have it drawn again every frame), without fog or shadows. The view that shows it maps
// its own pixels onto the picture, so the camera may move freely; when it turns, the picture is
// drawn again.
#include "platform/render/frame_plan.h"

namespace nf {

// Fills the backdrop fields of `view` (an orthographic camera's, its lights chosen): the
// picture's place and its key. False (and no backdrop) when the camera draws nothing static.
bool fitBackdrop(const FramePlan& plan, CameraView& view);

// The view that draws the picture of `view`'s backdrop: every static item it covers, at the
// detail the camera's own view would draw it with, into a square of the backdrop's size.
void planBackdropView(const FramePlan& plan, const CameraView& view, CameraView& picture);

} // namespace nf
