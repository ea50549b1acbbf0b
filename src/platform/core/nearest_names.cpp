#include "platform/core/nearest_names.h"

#include <algorithm>
#include <numeric>

namespace nf {

std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row of the distance table at a time: row[j] is the distance from the part of `a` read
    // so far to the first j characters of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string> nearestNames(std::string_view name, const std::vector<std::string>& known,
                                      std::size_t count) {
    std::vector<std::pair<std::size_t, std::size_t>> byDistance; // (distance, index in known)
    for (std::size_t i = 0; i < known.size(); ++i)
        byDistance.emplace_back(editDistance(name, known[i]), i);
    std::sort(byDistance.begin(), byDistance.end());
    std::vector<std::string> nearest;
    for (std::size_t i = 0; i < std::min(count, byDistance.size()); ++i)
        nearest.push_back(known[byDistance[i].second]);
    return nearest;
}

} // namespace nf
