#include "platform/storage/write_behind.h"

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/scene/hand_offs.h"

#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace nf {
namespace {

struct StagedFile {
    std::vector<std::uint8_t> bytes;
    std::string what;
};

// The stores of one context (an engine's, or the start-up context of the command-line tools).
// An engine's go to the writer at the end of each of its frames, and are on disk before it reads
// a new scene.
struct WriteBehind {
    WriteBehind() {
        HandOffs& handOffs = context().get<HandOffs>();
        handOffs.add(HandOffPoint::FrameEnd, this, [this](float) { flush(); });
        handOffs.add(HandOffPoint::SceneLoad, this, [this](float) { drain(); });
    }
    // What is still staged is written before the context goes, so what the last scene saved on
    // its way out is on disk once its engine is gone.
    ~WriteBehind() { drain(); }

    // The staged files go to the writer, and what it reported since the last time is logged.
    void flush() {
        handOver();
        logReports();
    }
    // The same, once the writer has written everything.
    void drain() {
        handOver();
        writer.wait();
        logReports();
    }
    void handOver() {
        for (auto& [target, file] : staged)
            writer.submit(target, std::move(file.bytes), std::move(file.what));
        staged.clear();
    }
    void logReports() {
        for (const StoreReport& report : writer.takeReports())
            logLine(report.level, report.text);
    }

    StoreWriter writer;
    std::map<std::filesystem::path, StagedFile> staged;
    // Files never to be written this run, with their newest content once there is one.
    std::map<std::filesystem::path, std::optional<std::vector<std::uint8_t>>> memoryOnly;
    std::set<std::filesystem::path> memoryOnlyFolders;

    // The memory-only entry of `path`, or null when it may be written.
    std::optional<std::vector<std::uint8_t>>* heldInMemory(const std::filesystem::path& path) {
        // A barred folder covers its direct children only, and each gets its entry when first
        // looked up. try_emplace leaves an existing entry alone, so content already held survives
        // later lookups. Paths match as spelled: "a/b" and "a/./b" are different keys.
        if (memoryOnlyFolders.contains(path.parent_path()))
            memoryOnly.try_emplace(path);
        const auto held = memoryOnly.find(path);
        // A non-null pointer to an empty optional means barred from the disk with nothing staged
        // yet, so callers test the pointer and the optional separately.
        return held == memoryOnly.end() ? nullptr : &held->second;
    }
};

WriteBehind& writeBehind() {
    return context().get<WriteBehind>();
}

} // namespace

void stageFile(const std::filesystem::path& target, std::vector<std::uint8_t> bytes,
               std::string what) {
    WriteBehind& state = writeBehind();
    if (auto* held = state.heldInMemory(target))
        *held = std::move(bytes);
    else
        state.staged[target] = StagedFile{std::move(bytes), std::move(what)};
}

bool hasUnwritten(const std::filesystem::path& path) {
    WriteBehind& state = writeBehind();
    return state.heldInMemory(path) || state.staged.contains(path) ||
           state.writer.unwritten(path).has_value();
}

void removeCrashLeftover(const std::filesystem::path& target) {
    const std::filesystem::path temporary = temporaryPathFor(target);
    std::error_code ec;
    if (!hasUnwritten(target) && std::filesystem::remove(temporary, ec))
        logDebug("removed " + temporary.string() + ", left by a write that did not finish");
}

void keepInMemoryOnly(const std::filesystem::path& path) {
    WriteBehind& state = writeBehind();
    // Staged content is dropped, not moved across; otherwise the next handOver would still write
    // it.
    state.staged.erase(path);
    state.memoryOnly.try_emplace(path);
}

void keepFolderInMemoryOnly(const std::filesystem::path& folder) {
    writeBehind().memoryOnlyFolders.insert(folder);
}

FileRead readNewest(const std::filesystem::path& path, std::size_t maxBytes) {
    WriteBehind& state = writeBehind();
    if (const auto* held = state.heldInMemory(path))
        return *held ? FileRead{ReadStatus::Ok, **held, {}}
                     : FileRead{ReadStatus::NotFound, {}, "kept in memory only"};
    // Staged content is checked before the writer's because it was stored later. Neither is
    // measured against maxBytes, which limits only the disk read.
    if (const auto staged = state.staged.find(path); staged != state.staged.end())
        return FileRead{ReadStatus::Ok, staged->second.bytes, {}};
    if (std::optional<std::vector<std::uint8_t>> bytes = state.writer.unwritten(path))
        return FileRead{ReadStatus::Ok, std::move(*bytes), {}};
    return readWholeFile(path, maxBytes);
}

void flushStoresAtFrameEnd() {
    writeBehind().flush();
}

void waitForStoreWriter() {
    writeBehind().drain();
}

StoreWriter& storeWriter() {
    return writeBehind().writer;
}

} // namespace nf
