#pragma once
// What the fuzz targets share: a scratch folder of their own, writing an input to a file, and
// running the game headless over scene data, as `nightfall --headless` would.
#include "game/nightfall_app.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/core/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace nf::fuzz {

// A folder for this process only (under /dev/shm when there is one, so inputs never wait on a
// disk), emptied when the process ends.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "nf-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch(), ec);
        });
        setDebugLinesToStderr(false);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& file, const std::uint8_t* data,
                      std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    writeFile(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Fails the fuzz run: the input broke a promise the code makes (not a sanitizer report).
[[noreturn]] inline void broken(const char* promise) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

// A content folder with one scene, "fuzzed.json", and the prefabs folder beside it.
struct Content {
    std::filesystem::path root = scratch() / "content";
    std::filesystem::path scene = root / "scenes" / "fuzzed.json";
    std::filesystem::path prefabs = root / "scenes" / "prefabs";

    Content() {
        std::filesystem::create_directories(prefabs);
        std::filesystem::create_directories(root / "data");
        writeFile(root / "scenes" / "scenes.json", R"({"scenes": ["fuzzed.json"]})");
        // Prefabs that fuzzed data may place by name.
        writeFile(prefabs / "Crate.json",
                  R"({"object": {"name": "Crate", "layer": 3, "children": [{"name": "Lid"}],
                      "components": [{"type": "BoxCollider"}]}})");
        writeFile(prefabs / "Stack.json",
                  R"({"object": {"name": "Stack", "children": [{"prefab": "Crate"},
                      {"prefab": "Crate", "name": "Top", "position": [0, 1, 0]}]}})");
    }

    // Loads the scene into a fresh engine and runs it headless for a few frames. Bad data ends
    // the run with a message and a status; anything else (a signal, a sanitizer report) is a
    // fault.
    void run() const {
        const AppOptions options =
            parseCommandLine({"--headless", "--frames", "3", "--content", root.string(),
                              "--data-dir", (root / "data").string()},
                             nightfallApp());
        runApplication(nightfallApp(), options);
    }
};

} // namespace nf::fuzz
