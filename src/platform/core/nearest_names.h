#pragma once
// The known names nearest to a name that is not one of them, for messages about a likely typo
// ("the nearest known: \"probe.enabled\", ...").
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

// The number of single-character insertions, removals and changes that turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b);

// At most `count` names of `known`, nearest to `name` by editDistance first; names as near as
// each other keep their order in `known`.
std::vector<std::string> nearestNames(std::string_view name, const std::vector<std::string>& known,
                                      std::size_t count);

} // namespace nf
