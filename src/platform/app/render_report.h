#pragma once
// The --stats "render:" line of a window run: one line of JSON with the median frame's draw
// calls, triangles and objects, and the median GPU time of each pass in milliseconds (null
// for each when the GL has no timer queries):
//   render: {"frames":601,"drawCalls":61,"triangles":98304,"objects":480,
//            "gpuMs":{"shadow":0.0,"textures":0.21,"scene":4.87,"scaleUp":0.35,"ui":0.62}}
// The keys stay stable; later ones may be added.
#include "platform/render/render_record.h"

#include <string>

namespace nf {

// "render: {...}\n"; empty when no frame was drawn (a headless run).
std::string renderReport(const RenderRecord& record);

} // namespace nf
