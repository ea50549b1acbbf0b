#pragma once
// What the operating system says the running program holds, for the --sample-every lines: read
// from /proc where there is one (Linux, Android); elsewhere each figure is unknown.
#include <optional>

namespace nf {

// [Units: KiB] Memory resident in RAM now (VmRSS); nullopt when the system does not tell.
std::optional<long> residentKilobytes();
// Open file descriptors (files, sockets, pipes, the standard streams); nullopt when the system
// does not tell.
std::optional<long> openFileCount();

} // namespace nf
