#pragma once
// Scene data nested deeper than any reader should recurse, for the tests of the nesting limit.
#include <string>

namespace nf::test {

// A scene of `depth` objects named "A", each the only child of the one before.
inline std::string nestedScene(int depth) {
    std::string objects;
    for (int i = 0; i < depth; ++i)
        objects += R"({"name": "A", "children": [)";
    for (int i = 0; i < depth; ++i)
        objects += "]}";
    return R"({"objects": [)" + objects + "]}";
}

} // namespace nf::test
