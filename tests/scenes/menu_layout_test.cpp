// The lobby's and the shop's buttons on the phone shapes the game is made for: each one on the
// screen, clear of the advert banner at the bottom centre and clear of every other button, in
// every tab of the lobby.
#include "lobby/buttonUpController.h"
#include "platform/app/platform_setup.h"
#include "platform/input/screen.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_raster.h"
#include "shipped_run.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nf::test::kScenes;
using MenuLayout = nf::test::ShippedRun;

struct ScreenShape {
    const char* name;
    nf::Vec2 size; // [Units: px]
};
const ScreenShape kShapes[] = {
    {"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}}, {"4:3", {1440, 1080}}};

// [Units: reference px] the simulated banner, bottom centre; the canvases scale as the
// geometric mean of width and height against 1920 x 1080.
constexpr nf::Vec2 kBanner{960, 150};

bool overlap(const nf::UiRect& a, const nf::UiRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

std::string describe(const nf::UiRect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") size (" +
           std::to_string(r.size.x) + ", " + std::to_string(r.size.y) + ")";
}

// Every shown button of the scene clear of the screen's edges, the banner and each other.
void expectButtonsClear(nf::Engine& engine, const ScreenShape& shape, const std::string& state) {
    const float scale = std::sqrt(shape.size.x / 1920 * shape.size.y / 1080);
    const nf::UiRect banner{{shape.size.x / 2 - kBanner.x * scale / 2, 0}, kBanner * scale};
    struct Placed {
        std::string path;
        nf::UiRect rect;
    };
    std::vector<Placed> placed;
    for (nf::Button* button : engine.scene().findAll<nf::Button>())
        if (auto* rect = button->getComponent<nf::RectTransform>())
            placed.push_back({button->transform().path(), rect->rect()});
    ASSERT_FALSE(placed.empty());
    const std::string where = std::string(shape.name) + ", " + state + ": ";
    for (size_t i = 0; i < placed.size(); ++i) {
        const nf::UiRect& r = placed[i].rect;
        EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= shape.size.x &&
                    r.max().y <= shape.size.y)
            << where << placed[i].path << " leaves the screen at " << describe(r);
        EXPECT_FALSE(overlap(r, banner)) << where << placed[i].path << " is under the banner";
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlap(r, placed[j].rect))
                << where << placed[i].path << " and " << placed[j].path << " overlap";
    }
}

TEST_F(MenuLayout, LobbyButtonsAreClearInEveryTab) {
    const std::pair<const char*, void (buttonUpController::*)()> tabs[] = {
        {"play tab", &buttonUpController::play},
        {"upgrade tab", &buttonUpController::upgrade},
        {"wheel tab", &buttonUpController::spin},
        {"skins tab", &buttonUpController::skins}};
    for (const ScreenShape& shape : kShapes) {
        nf::Engine engine{nf::platformSetup()};
        nf::Screen::setSize(shape.size);
        nf::loadSceneFile(engine.scene(), kScenes / "lobby.json");
        engine.frame(1.0f / 60);
        auto* row = engine.scene().findFirst<buttonUpController>();
        ASSERT_TRUE(row);
        for (const auto& [state, open] : tabs) {
            (row->*open)();
            engine.frame(1.0f / 60);
            expectButtonsClear(engine, shape, state);
        }
    }
}

TEST_F(MenuLayout, ShopButtonsAreClear) {
    for (const ScreenShape& shape : kShapes) {
        nf::Engine engine{nf::platformSetup()};
        nf::Screen::setSize(shape.size);
        nf::loadSceneFile(engine.scene(), kScenes / "shop.json");
        engine.frame(1.0f / 60);
        expectButtonsClear(engine, shape, "shop");
    }
}

// The lobby's notices (free coins, multiplayer, play first) each over the lobby, one at a time:
// the message, wrapped to its box, fits in it and is clear of the notice's own buttons.
TEST_F(MenuLayout, NoticeMessagesFitAndAreClearOfTheirButtons) {
    for (const ScreenShape& shape : kShapes) {
        nf::Engine engine{nf::platformSetup()};
        nf::Screen::setSize(shape.size);
        nf::loadSceneFile(engine.scene(), kScenes / "lobby.json");
        engine.frame(1.0f / 60);
        for (const char* name : {"FreeCoinsPanel", "MultiplayerPanel", "ShopNoticePanel"}) {
            nf::GameObject* notice = engine.scene().findPath(std::string("Menu/") + name);
            ASSERT_TRUE(notice) << name;
            notice->setActive(true);
            engine.frame(1.0f / 60);
            const std::string where = std::string(shape.name) + ", " + name + ": ";
            nf::Transform& message = *notice->transform().find("Message");
            const nf::UiRect box = message.gameObject().getComponent<nf::RectTransform>()->rect();
            const auto* text = message.gameObject().getComponent<nf::Text>();
            const float scale = box.size.x / 760; // the message box is 760 reference px wide
            const nf::TextRaster drawn =
                nf::rasterizeText(text->text, static_cast<int>(text->fontSize * scale), text->bold,
                                  static_cast<int>(box.size.x), text->alignment);
            EXPECT_LE(static_cast<float>(drawn.height), box.size.y)
                << where << "the message is taller than its box";
            const std::string inside = notice->transform().path() + "/";
            for (nf::Button* button : engine.scene().findAll<nf::Button>()) {
                const nf::UiRect rect = button->getComponent<nf::RectTransform>()->rect();
                if (!button->transform().path().starts_with(inside))
                    continue;
                EXPECT_FALSE(overlap(box, rect))
                    << where << "the message overlaps " << button->transform().path() << " at "
                    << describe(rect);
            }
            notice->setActive(false);
        }
    }
}

// The in-game gun buttons' labels ("1 Glock-17" to "7 RPG7") each on one line of their button.
TEST_F(MenuLayout, GunButtonLabelsStayOnOneLine) {
    nf::Engine engine{nf::platformSetup()};
    nf::Screen::setSize({1920, 1080});
    nf::loadSceneFile(engine.scene(), kScenes / "world.json");
    engine.frame(1.0f / 60);
    for (int i = 1; i <= 7; ++i) {
        const std::string path = "HUD/ChangeGun/Gun " + std::to_string(i) + "/Label";
        nf::GameObject* label = engine.scene().findPath(path);
        ASSERT_TRUE(label) << path;
        const auto* text = label->getComponent<nf::Text>();
        const nf::UiRect box = label->getComponent<nf::RectTransform>()->rect();
        const int font = static_cast<int>(text->fontSize);
        const nf::TextRaster drawn = nf::rasterizeText(
            text->text, font, text->bold, static_cast<int>(box.size.x), text->alignment);
        EXPECT_LT(drawn.height, font * 2) << text->text << " breaks onto a second line";
    }
}

} // namespace
