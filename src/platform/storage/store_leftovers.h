#pragma once
// The temporaries that a crash leaves beside the stores: a write that was cut short leaves the
// store whole and its ".tmp" beside it (atomic_file.h), which nothing reads.
#include <string>
#include <vector>

namespace nf {

// Removes the temporaries of the stores of the data directory: the preferences store's and
// those of `programStores` (the program's own stores, by file name). For the start of a game;
// each removal is a debug line.
void removeStoreLeftovers(const std::vector<std::string>& programStores);

} // namespace nf
