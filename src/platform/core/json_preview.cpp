#include "platform/core/json_preview.h"

#include <nlohmann/json.hpp>

namespace nf {
namespace {

std::string scalarText(const nlohmann::json& value) {
    // Stray bytes in a string become U+FFFD rather than an exception inside an error message.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends `value` to `out` until `out` is longer than `budget`. Every level adds a bracket, so
// the depth of the calls never exceeds the budget.
void append(std::string& out, const nlohmann::json& value, std::size_t budget) {
    if (out.size() > budget)
        return;
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const nlohmann::json& element : value) {
            if (out.size() > budget)
                return;
            if (!first)
                out += ',';
            first = false;
            append(out, element, budget);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            if (out.size() > budget)
                return;
            if (!first)
                out += ',';
            first = false;
            out += scalarText(nlohmann::json(key)) + ':';
            append(out, element, budget);
        }
        out += '}';
    } else {
        out += scalarText(value);
    }
}

} // namespace

std::string jsonPreview(const nlohmann::json& value, std::size_t maxChars) {
    std::string out;
    append(out, value, maxChars);
    if (out.size() > maxChars)
        out = out.substr(0, maxChars - 3) + "...";
    return out;
}

} // namespace nf
