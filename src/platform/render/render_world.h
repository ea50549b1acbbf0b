#pragma once
// The render components of one scene that are active and enabled: cameras, mesh renderers,
// lights, particle systems and the scene's render settings. They list themselves in onEnable and
// leave in onDisable, so inactive prefab templates are never drawn.
#include "platform/scene/scene.h"
#include "platform/scene/scene_system.h"

#include <cstddef>
#include <vector>

namespace nf {

class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;
class RenderSettings;
class RenderWorld;

// Where a render component is listed: which world, and its place in that world's list.
struct RenderSlot {
    RenderWorld* world = nullptr;
    size_t index = 0;
};

class RenderWorld : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    ~RenderWorld() override;

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<RenderSettings*>& settings() const { return settings_; }

    template <class T> void add(T& item) {
        auto& items = list(static_cast<T*>(nullptr));
        item.renderSlot() = RenderSlot{this, items.size()};
        items.push_back(&item);
    }
    template <class T> void remove(T& item) {
        removeAt<T>(item.renderSlot().index);
        item.renderSlot() = RenderSlot{};
    }
    // Takes out the item at `at` without touching it (it may be part way through destruction).
    template <class T> void removeAt(size_t at) {
        auto& items = list(static_cast<T*>(nullptr));
        if (at + 1 != items.size()) {
            items[at] = items.back();
            items[at]->renderSlot().index = at;
        }
        items.pop_back();
    }

    // Hands components whose objects moved to another scene (objects kept through scene loads)
    // to that scene's world.
    void relocateMoved();

private:
    std::vector<Camera*>& list(Camera*) { return cameras_; }
    std::vector<MeshRenderer*>& list(MeshRenderer*) { return renderers_; }
    std::vector<Light*>& list(Light*) { return lights_; }
    std::vector<ParticleSystem*>& list(ParticleSystem*) { return particles_; }
    std::vector<RenderSettings*>& list(RenderSettings*) { return settings_; }
    template <class T> void relocate(std::vector<T*>& items, bool dying);

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particles_;
    std::vector<RenderSettings*> settings_;
};

// Base of the render components: lists itself (as a Self) in its scene's world while it is
// active and enabled.
template <class Self> class RenderListed : public Component {
public:
    ~RenderListed() override {
        if (slot_.world)
            slot_.world->template removeAt<Self>(slot_.index);
    }
    void onEnable() override {
        if (!slot_.world)
            gameObject().scene().template system<RenderWorld>().add(static_cast<Self&>(*this));
    }
    void onDisable() override {
        if (slot_.world)
            slot_.world->remove(static_cast<Self&>(*this));
    }
    RenderSlot& renderSlot() { return slot_; }

private:
    RenderSlot slot_;
};

} // namespace nf
