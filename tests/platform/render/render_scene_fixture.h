#pragma once
// A scene to draw in tests: an engine, a headless renderer and helpers that place cameras,
// renderers and lights. Quality settings are put back after each test.
#include "platform/app/platform_setup.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace nf::testing {

class RenderSceneTest : public ::testing::Test {
protected:
    Camera& addCamera(const std::string& name, Vec3 position, Vec3 euler, float depth = 0) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        Camera& c = o.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    MeshRenderer& addRenderer(const std::string& name, Vec3 position,
                              const std::string& mesh = "box") {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = findMesh(mesh);
        return r;
    }
    Light& addSun(Vec3 euler = Vec3(50, 30, 0)) {
        GameObject& o = engine.scene().createObject("Sun");
        o.transform().setEulerAngles(euler);
        return o.addComponent<Light>();
    }
    const FramePlan& render(int width = 800, int height = 600) {
        renderer->renderScene(engine.scene(), engine.persistentScene(), width, height);
        return renderer->lastFrame();
    }
    // The names of the objects a view draws, solids then see-through ones.
    static std::vector<std::string> drawnNames(const FramePlan& plan, const CameraView& view) {
        std::vector<std::string> names;
        for (const auto* list : {&view.opaque, &view.transparent})
            for (const ViewItem& i : *list)
                names.push_back(plan.items[i.item].renderer->gameObject().name);
        return names;
    }

    Engine engine{platformSetup()}; // with quality settings of its own, at their defaults
    std::unique_ptr<Renderer> renderer = makeHeadlessRenderer();
};

} // namespace nf::testing
