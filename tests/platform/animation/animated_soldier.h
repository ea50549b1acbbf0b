#pragma once
// The figure the animator tests play: a soldier built of boxes, its controller and the frame
// time they step by.
#include <nlohmann/json.hpp>

namespace nf::testing {

inline constexpr float kFrame = 0.02f;

// A soldier built of boxes: a model root (the body, its origin at the feet) with a head, arms
// and legs, and a controller for the parameters its game code sets.
inline nlohmann::json soldierScene() {
    return nlohmann::json::parse(R"({
      "assets": { "animators": { "Soldier": {
        "bones": { "body": "Model", "head": "Model/Head", "leftArm": "Model/ArmL",
                   "rightArm": "Model/ArmR", "leftLeg": "Model/LegL", "rightLeg": "Model/LegR" },
        "parameters": { "runParameter": 0, "toClose": 0, "Die": 0, "atk": false },
        "states": [ { "name": "Idle", "clip": "idle" },
                    { "name": "Run", "clip": "run", "length": 0.6 },
                    { "name": "Strike", "clip": "strike", "length": 2.167 },
                    { "name": "Bite", "clip": "bite" },
                    { "name": "Dead", "clip": "death", "length": 0.5 } ],
        "default": "Idle", "blend": 0.1,
        "transitions": [
          { "to": "Dead", "when": [{ "param": "Die", "is": 1 }] },
          { "from": "Idle", "to": "Run", "when": [{ "param": "runParameter", "is": 1 }] },
          { "from": "Run", "to": "Strike", "when": [{ "param": "toClose", "is": 1 }] },
          { "from": "Run", "to": "Idle", "when": [{ "param": "runParameter", "not": 1 }] },
          { "from": "Strike", "to": "Run", "when": [{ "param": "toClose", "is": 0 }] },
          { "from": "Idle", "to": "Bite", "when": [{ "param": "atk", "is": true }] },
          { "from": "Bite", "to": "Idle", "when": [{ "param": "atk", "is": false }] } ] } } },
      "objects": [ { "name": "Soldier", "position": [0, 0, 0],
        "components": [ { "type": "Animator", "controller": "Soldier" } ],
        "children": [ { "name": "Model", "children": [
          { "name": "Head", "position": [0, 1.7, 0] },
          { "name": "ArmL", "position": [-0.3, 1.4, 0] },
          { "name": "ArmR", "position": [0.3, 1.4, 0], "rotation": [0, 0, 5] },
          { "name": "LegL", "position": [-0.1, 0.9, 0] },
          { "name": "LegR", "position": [0.1, 0.9, 0] } ] } ] } ] })");
}

} // namespace nf::testing
