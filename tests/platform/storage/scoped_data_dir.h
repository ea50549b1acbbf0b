#pragma once
// A fresh, empty data directory for one test, made the current one and removed afterwards (once
// the store writer has finished with it), so no test touches the user's real data folder.
// Header-only: the persistence tests use it too.
#include "platform/storage/data_dir.h"
#include "platform/storage/write_behind.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace nf::test {

class ScopedDataDir {
public:
    ScopedDataDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "nf-storage-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary directory");
        path_ = pattern;
        setDataDirectory(path_);
    }
    ~ScopedDataDir() {
        // Writes still on their way would land in (or fail on) a directory that is gone.
        waitForStoreWriter();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScopedDataDir(const ScopedDataDir&) = delete;
    ScopedDataDir& operator=(const ScopedDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the entries of `directory`, sorted.
inline std::vector<std::string> entries(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace nf::test
