/*
 * Keeps built meshes on disk under names that carry a hash of the build version, the settings and
 * the geometry, so a changed level asks for a file that is not there instead of reading a stale
 * one. A caller makes the key with navBuildKey, turns it into a path with navMeshCacheFile, and
 * loads or stores at that path. Storing also clears away the same scene's files for other keys.
 * Baked meshes are found by the same names, in a directory that the current engine's context
 * holds.
 */
#include "platform/navigation/nav_mesh_cache.h"

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_hash.h"
#include "platform/storage/atomic_file.h"

#include <cctype>
#include <cstdio>
#include <system_error>

namespace nf {
namespace {

// Raises when the file layout or the way meshes are built changes, so old caches are unused.
constexpr std::uint32_t kBuildVersion = 1;
constexpr std::size_t kMaxCacheBytes = 512u << 20;
// A 64-bit key at four bits a digit. The "%016llx" in navMeshCacheFile must agree with it.
constexpr std::size_t kKeyDigits = 16;
constexpr const char* kExtension = ".bin";

// "navmesh-<scene>-", the part of a cache file's name before its key.
std::string prefixOf(const std::string& fileName) {
    // Cuts by length from the end: 16 digits and the 4 characters of ".bin", so
    // "navmesh-a-00000000000000ff.bin" leaves "navmesh-a-".
    return fileName.substr(0, fileName.size() - kKeyDigits - std::string(kExtension).size());
}

// The exact length keeps scenes apart whose names begin alike. "navmesh-a-" also begins the files
// of a scene "a-b", but there the rest is "b-", 16 digits and ".bin", 22 characters instead of 20,
// so they are left alone.
bool isKeyPart(const std::string& rest) {
    if (rest.size() != kKeyDigits + std::string(kExtension).size() ||
        rest.substr(kKeyDigits) != kExtension)
        return false;
    for (std::size_t i = 0; i < kKeyDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(rest[i])))
            return false;
    return true;
}

// The engine's: each engine (a game, a test, a bake) says where its baked meshes are.
struct BakedDirectory {
    std::filesystem::path path;
};
// Hands out a reference, so that setBakedNavMeshDirectory can assign through it.
std::filesystem::path& bakedDirectory() {
    return context().get<BakedDirectory>().path;
}

// Goes by name, not by age: a file of this scene with another key is removed even if it is newer.
// When the directory cannot be opened the loop has no entries, and nothing is reported.
void removeOlderFiles(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = prefixOf(name);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string other = entry.path().filename().string();
        if (other != name && other.starts_with(prefix) && isKeyPart(other.substr(prefix.size())))
            std::filesystem::remove(entry.path(), ec);
    }
}

} // namespace

std::uint64_t navBuildKey(const NavBuildInput& input, const NavBuildSettings& settings) {
    NavHash hash;
    hash.addValue(kBuildVersion);
    hash.addValue(settings);
    // The count marks where the vertices end and the indices begin in the hashed data.
    hash.addValue(input.vertices.size());
    hash.addValues(std::span<const Vec3>(input.vertices));
    hash.addValues(std::span<const int>(input.indices));
    return hash.value();
}

std::filesystem::path navMeshCacheFile(const std::filesystem::path& directory,
                                       const std::string& sceneName, std::uint64_t key) {
    std::string scene = sceneName;
    // Path separators and dots are replaced too, so a scene name cannot lead out of the directory.
    // The cast matters because isalnum is undefined for negative char values.
    for (char& c : scene)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    // Sixteen digits and the closing null. Padding with zeros keeps the length fixed: key 255
    // becomes 00000000000000ff.
    char digits[kKeyDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(key));
    return directory / ("navmesh-" + scene + "-" + digits + kExtension);
}

std::unique_ptr<NavMesh> loadCachedNavMesh(const std::filesystem::path& file,
                                           std::string* problem) {
    const FileRead read = readWholeFile(file, kMaxCacheBytes);
    if (read.status != ReadStatus::Ok) {
        if (problem)
            *problem = "it cannot be read";
        return nullptr;
    }
    return NavMesh::deserialize(read.bytes, problem);
}

void setBakedNavMeshDirectory(std::filesystem::path directory) {
    bakedDirectory() = std::move(directory);
}

const std::filesystem::path& bakedNavMeshDirectory() {
    return bakedDirectory();
}

std::unique_ptr<NavMesh> loadBakedNavMesh(const std::string& sceneName, std::uint64_t key) {
    if (bakedDirectory().empty())
        return nullptr;
    const std::filesystem::path file = navMeshCacheFile(bakedDirectory(), sceneName, key);
    std::error_code ec;
    // With the error code this does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(file, ec)) {
        logWarning("Navigation mesh: nothing baked for the scene \"" + sceneName +
                   "\" matches its geometry and settings (no " + file.string() +
                   "): building it at load");
        return nullptr;
    }
    std::string problem;
    std::unique_ptr<NavMesh> mesh = loadCachedNavMesh(file, &problem);
    if (!mesh)
        logWarning("Navigation mesh: the baked " + file.string() + " does not read back intact (" +
                   problem + "): building it at load");
    else
        logDebug("Navigation mesh: the scene \"" + sceneName + "\" read from " + file.string());
    return mesh;
}

bool storeCachedNavMesh(const std::filesystem::path& file, const NavMesh& mesh) {
    std::string error;
    if (!writeFileAtomically(file, mesh.serialize(), &error)) {
        logWarning("Navigation mesh: cannot keep the built mesh in " + file.string() + ": " +
                   error);
        return false;
    }
    // Only after the new file is written, so a failed write leaves the older files in place.
    removeOlderFiles(file);
    return true;
}

} // namespace nf
