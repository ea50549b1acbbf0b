#pragma once
// A short text of a JSON value for messages about bad data. Unlike dump(), it stops as soon as
// the text is long enough, so a value nested a million levels deep costs a few calls, not a
// stack overflow.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace nf {

// The value as compact JSON, cut to at most `maxChars` characters (ending in "..." when cut).
// [Limit: maxChars >= 4]
std::string jsonPreview(const nlohmann::json& value, std::size_t maxChars = 60);

} // namespace nf
