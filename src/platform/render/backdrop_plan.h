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

// The view that draws band `band` of `bands` of the picture of `view`'s backdrop, counted from
// the picture's bottom: every static item the band covers, at the detail the camera's own view
// would draw it with, into a target as wide as the picture and one band high. The picture is
// drawn band by band so that the GL never holds the work of the whole of it at once.
void planBackdropView(const FramePlan& plan, const CameraView& view, int band, int bands,
                      CameraView& picture);
// [Units: px] the first row of a band of the picture, and its height (the last band takes what
// is left).
int backdropBandStart(const CameraView& view, int band, int bands);
int backdropBandHeight(const CameraView& view, int band, int bands);

} // namespace nf
