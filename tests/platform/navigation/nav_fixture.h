#pragma once
// A running engine with an empty scene and helpers that lay out a small walled level with
// box colliders, and place agents on it.
#include "platform/app/platform_setup.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/shape_triangles.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>
#include <string>

namespace nf::testing {

inline constexpr float kTick = 0.02f; // one physics tick per frame of this length

// Level triangles without colliders: a slab of ground, its top at height 0 and `half` metres
// each way from the origin, and solid boxes standing on it.
struct LevelTriangles {
    NavBuildInput input;

    explicit LevelTriangles(float half) { box({-half, -1, -half}, {half, 0, half}); }
    LevelTriangles& box(Vec3 min, Vec3 max) {
        const size_t first = input.vertices.size();
        appendBoxTriangles((max - min) * 0.5f, input.vertices, input.indices);
        for (size_t i = first; i < input.vertices.size(); ++i)
            input.vertices[i] += (min + max) * 0.5f;
        return *this;
    }
};

class NavigationTest : public ::testing::Test {
protected:
    // Large meshes would be kept in the data directory; only the cache tests, in a directory
    // of their own, keep them.
    void SetUp() override { nav().cacheLargeMeshes = false; }

    NavigationWorld& nav() { return engine.scene().system<NavigationWorld>(); }

    GameObject& object(const std::string& name, Vec3 position) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        return o;
    }
    // A static box collider from `min` to `max`.
    BoxCollider& solid(const std::string& name, Vec3 min, Vec3 max) {
        auto& box = object(name, (min + max) * 0.5f).addComponent<BoxCollider>();
        box.size = max - min;
        return box;
    }
    // Ground `half` metres each way from the origin, its top at height 0.
    void ground(float half) { solid("Ground", {-half, -1, -half}, {half, 0, half}); }
    NavMeshAgent& agent(Vec3 position, const std::string& name = "Walker") {
        return object(name, position).addComponent<NavMeshAgent>();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kTick);
    }
    // Ticks until the agent has no path, at most `limit` ticks; how many it took.
    int walk(const NavMeshAgent& a, int limit = 1500) {
        int n = 0;
        while (a.hasPath() && n < limit) {
            engine.frame(kTick);
            ++n;
        }
        return n;
    }

    Engine engine{platformSetup()};
};

} // namespace nf::testing
