#pragma once
// Graphics quality for the whole game: the level chosen in the settings panel and the shadow
// switch that the game world turns off and the lobby turns on again. A level sets the shadows
// to its own choice; setShadows changes them until the next level change.
#include <string>
#include <vector>

namespace nf {

enum class ShadowQuality {
    Disable,  // no shadows
    HardOnly, // sharp-edged shadows
    All,      // hard and soft: soft edges where the level has them
};

struct QualityLevel {
    std::string name;
    ShadowQuality shadows;
    bool softShadows;     // filtered edges when shadows are All
    int shadowResolution; // [Units: px] side of the sun's shadow map
    float shadowDistance; // [Units: m] from the camera, how far shadows reach
    float drawDistance;   // [Units: m] cameras draw no farther than this
    int particleBudget;   // most particles drawn in one frame, all systems together
    // [Limit: 0.25 to 1] of the screen's width and height that the cameras drawing to the
    // screen draw at; the picture is stretched over the screen and the UI drawn at full size.
    float renderScale;
    // [Limit: > 0] A fraction of the view's height: a mesh is drawn by its simplest form whose
    // error (Mesh::formError) looks no larger than this, so far meshes lose triangles before
    // they lose their shape.
    float detailError;
    // [Limit: >= 0] A fraction of the view's height: a mesh whose bounding sphere looks smaller
    // across than this is not drawn (nor its shadow).
    float smallestSize;
    // [Units: px] side of the still picture a camera keeps of the static scenery
    // (Camera::drawStaticOnce): the whole of it, drawn once.
    int backdropSize;
    // Lit per pixel; else at the vertices, with only colour, shadow and fog per pixel.
    bool perPixelLighting;
    // [Limit: 1 or 4] filtered shadow-map lookups per pixel for soft edges: 1 already blends
    // 2 x 2 texels, 4 spread over a wider edge.
    int softShadowTaps;
    // [Limit: 0 to kMaxPointLightsPerView] lamps lighting one view, the nearest of those in it.
    int maxPointLights;
    // Lamps glint on shiny surfaces (else they only light them).
    bool lampHighlights;
};

class QualitySettings {
public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra", in that order.
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    static int qualityLevel();
    static const QualityLevel& current() { return levels()[static_cast<size_t>(qualityLevel())]; }
    // Switches to a level (clamped to the valid indices) with its shadows. Shadow-map size and
    // the rest apply on the next frame either way, so `applyExpensiveChanges` changes nothing.
    static void setQualityLevel(int index, bool applyExpensiveChanges = true);

    static ShadowQuality shadows();
    static void setShadows(ShadowQuality shadows);
    // true: ShadowQuality::All; false: ShadowQuality::Disable.
    static void setShadows(bool enabled);
    static bool shadowsEnabled() { return shadows() != ShadowQuality::Disable; }
    // Whether the sun's shadows are drawn with soft edges now.
    static bool softShadows() { return shadows() == ShadowQuality::All && current().softShadows; }
};

} // namespace nf
