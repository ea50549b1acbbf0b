/*
 * Builds one frame's list of UI quads and the text pictures they use. The walk over the shown UI
 * adds quads in drawing order, the focus outline follows, and the pictures are listed last. Text
 * rasters live in texts_ from frame to frame, keyed by component. The list refers to their pixels
 * without copying, so it must be used up before the next build.
 */
#include "platform/ui/ui_draw_list_builder.h"

#include "platform/input/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_walk.h"

namespace nf {
namespace {

Vec2 alignedMin(TextAlignment a, const UiRect& box, Vec2 size) {
    // Relies on TextAlignment being declared in rows of three: BottomRight is 8, so column 2 and
    // row 2.
    const int column = static_cast<int>(a) % 3; // left, centre, right
    const int row = static_cast<int>(a) / 3;    // top, middle, bottom
    const float x = column == 0   ? box.min.x
                    : column == 1 ? box.center().x - size.x * 0.5f
                                  : box.max().x - size.x;
    // y points up, so the top row hangs from the box's maximum.
    const float y = row == 0   ? box.max().y - size.y
                    : row == 1 ? box.center().y - size.y * 0.5f
                               : box.min.y;
    return {x, y};
}

// The rectangle `local` of `space` on the screen, with texture coordinates for a picture whose
// first row is its top (`flipped`, as text rasters) or its bottom (as GL stores camera pictures).
std::array<UiVertex, 4> cornersOf(const UiSpace& space, const UiRect& local, bool flipped) {
    const Vec2 lo = local.min;
    const Vec2 hi = local.max();
    const float bottomV = flipped ? 1.0f : 0.0f;
    const float topV = flipped ? 0.0f : 1.0f;
    // Bottom-left, bottom-right, top-left, top-right. The first pair after each position is the
    // place within the quad from 0 to 1, whichever way the picture is flipped; the second is the
    // texture coordinate.
    return {{{space.screenPoint(lo), {0, 0}, {0, bottomV}},
             {space.screenPoint({hi.x, lo.y}), {1, 0}, {1, bottomV}},
             {space.screenPoint({lo.x, hi.y}), {0, 1}, {0, topV}},
             {space.screenPoint(hi), {1, 1}, {1, topV}}}};
}

} // namespace

const UiDrawList& UiDrawListBuilder::build(Engine& engine) {
    // Read anew each frame, so a resized window takes effect on the next build.
    list_.screen = Screen::size();
    list_.quads.clear();
    walkShownUi(engine, [this](GameObject& object, const UiSpace& space) {
        for (const auto& c : object.components()) {
            if (!c->isActiveAndEnabled())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get()))
                addImage(*image, space);
            else if (const auto* text = dynamic_cast<const Text*>(c.get()))
                addText(*text, space);
        }
    });
    // Added after the walk so that it covers everything drawn before it.
    addFocusOutline(engine);
    // Has to follow the walk: addText may replace a raster, which would leave an earlier pointer
    // to its pixels dangling.
    listPictures();
    return list_;
}

void UiDrawListBuilder::addFocusOutline(Engine& engine) {
    const UiFocus* focus = engine.scene().findSystem<UiFocus>();
    const GameObject* focused = focus ? focus->focused() : nullptr;
    // Tested before uiSpaceOf is dereferenced below, which needs the object to have a space.
    if (!focused || !shownOnScreen(*focused))
        return;
    for (const UiQuad& q : focusOutline(uiSpaceOf(*focused)->screenBounds()))
        list_.quads.push_back(q);
}

void UiDrawListBuilder::addImage(const Image& image, const UiSpace& space) {
    const Color color = image.drawnColor();
    if (color.w <= 0)
        return; // a transparent area that only catches pointers
    const Vec2 ppu = space.pixelsPerUnit();
    UiQuad& q = list_.quads.emplace_back();
    q.corners = cornersOf(space, space.rect, false);
    q.color = color;
    q.sizePixels = space.rect.size * ppu;
    q.shape = static_cast<int>(image.shape);
    // The smaller scale is used for both directions, so corners stay circular under uneven
    // scaling: radius 16 at (2, 1.5) px per unit gives 24 px.
    q.radiusPixels = image.cornerRadius * std::min(ppu.x, ppu.y);
    q.fillMethod = static_cast<int>(image.fillMethod);
    q.fillAmount = image.fillAmount;
    q.fillOrigin = image.fillOrigin;
    q.fillClockwise = image.fillClockwise;
    // A borrowed pointer: the image keeps the texture alive, so the list must not outlive it.
    q.cameraPicture = image.texture.get();
}

void UiDrawListBuilder::addText(const Text& text, const UiSpace& space) {
    const Vec2 ppu = space.pixelsPerUnit();
    const float pixels = text.fontSize * ppu.y;
    // Less than one pixel high cannot be read, and leaving here also keeps a zero vertical scale
    // out of the divisions below.
    if (text.text.empty() || pixels < 1)
        return;
    // Font size 36 at 1.5 px per unit is 54 px: the raster is drawn at 56 and shrink is 54 / 56,
    // about 0.964.
    const int rasterSize = rasterFontSize(pixels);
    const float shrink = pixels / static_cast<float>(rasterSize); // raster px to screen px
    // Wrapping happens in raster pixels, so the width is divided by shrink: 200 units at 1.5 are
    // 300 screen px, or 311 raster px. 0 turns wrapping off.
    const int wrapWidth = text.wrap ? static_cast<int>(space.rect.size.x * ppu.x / shrink) : 0;
    const TextPicture& picture = pictureOf(text, rasterSize, wrapWidth);
    if (picture.raster.width <= 0 || picture.raster.height <= 0)
        return;
    const Vec2 rasterPixels(static_cast<float>(picture.raster.width),
                            static_cast<float>(picture.raster.height));
    // Back from raster pixels to the rectangle's units, so the block can be aligned inside it and
    // then follow its turn and scale.
    const Vec2 localSize = rasterPixels * shrink / ppu;
    const UiRect box{alignedMin(text.alignment, space.rect, localSize), localSize};
    UiQuad& q = list_.quads.emplace_back();
    q.corners = cornersOf(space, box, true);
    q.color = text.drawnColor();
    q.sizePixels = rasterPixels * shrink;
    q.pictureId = picture.id;
}

const UiDrawListBuilder::TextPicture& UiDrawListBuilder::pictureOf(const Text& text, int rasterSize,
                                                                   int wrapWidth) {
    TextPicture& entry = texts_[&text];
    // The owner is checked as well as the key, because a new Text may be created at the address of
    // one that is gone. Colour is not compared: rasters are white and the quad carries the colour,
    // so a fading label is not drawn again.
    if (entry.owner.get() == &text && entry.text == text.text && entry.rasterSize == rasterSize &&
        entry.bold == text.bold && entry.wrapWidth == wrapWidth &&
        entry.alignment == text.alignment)
        return entry;
    // A fresh id goes with each new raster, so an id never stands for two different sets of
    // pixels. Ids start at 1.
    entry = TextPicture{&text,
                        text.text,
                        rasterSize,
                        text.bold,
                        wrapWidth,
                        text.alignment,
                        rasterizeText(text.text, rasterSize, text.bold, wrapWidth, text.alignment),
                        ++lastPictureId_};
    return entry;
}

// Lets go of the pictures of texts that are gone and lists the others.
void UiDrawListBuilder::listPictures() {
    list_.pictures.clear();
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Tests whether the component still exists, not whether it was drawn: a hidden text keeps
        // its raster and need not be drawn again when it returns.
        if (!it->second.owner) {
            it = texts_.erase(it);
            continue;
        }
        const TextRaster& r = it->second.raster;
        // An empty raster stays in the cache, so a text that failed to draw is not tried again
        // each frame, but it has no pixels to list.
        if (r.width > 0 && r.height > 0)
            list_.pictures.push_back(UiPicture{it->second.id, r.width, r.height, r.rgba.data()});
        ++it;
    }
}

} // namespace nf
