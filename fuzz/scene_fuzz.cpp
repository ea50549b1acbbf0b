// Scene files: any bytes as scenes/fuzzed.json, loaded into a fresh engine and run for a few
// frames.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nf::fuzz::Content content;
    nf::fuzz::writeFile(content.scene, data, size);
    content.run();
    return 0;
}
