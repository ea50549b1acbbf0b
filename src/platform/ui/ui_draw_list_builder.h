#pragma once
// Lays out the UI of a frame into a draw list: every shown canvas of the engine's scenes, in
// drawing order (see ui_walk.h), as screen quads for the current Screen size. Needs no GPU, so
// tests read the list headless; the window front end hands it to the GL UI pass:
//   UiDrawListBuilder builder;                    // kept from frame to frame
//   each frame, after the 3D scene:  uiPass.draw(builder.build(engine));
// Texts are drawn into pictures on the CPU that are kept until the text or its style changes
// (or the text goes), so an unchanged label costs a string compare a frame. The outline of the
// controller's focus (ui_focus.h) comes last, on top.
#include "platform/render/ui_draw_list.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "platform/ui/text_raster.h"

#include <map>
#include <string>

namespace nf {

class Engine;
class Image;
struct UiSpace;

class UiDrawListBuilder {
public:
    // The list for this frame; valid until the next build.
    const UiDrawList& build(Engine& engine);

private:
    // A text's picture and what it was drawn from.
    struct TextPicture {
        Ref<const Text> owner;
        std::string text;
        int rasterSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        TextAlignment alignment = TextAlignment::Center;
        TextRaster raster;
        std::uint64_t id = 0;
    };

    void addImage(const Image& image, const UiSpace& space);
    void addText(const Text& text, const UiSpace& space);
    void addFocusOutline(Engine& engine);
    const TextPicture& pictureOf(const Text& text, int rasterSize, int wrapWidth);
    void listPictures();

    std::map<const Text*, TextPicture> texts_;
    std::uint64_t lastPictureId_ = 0;
    UiDrawList list_;
};

} // namespace nf
