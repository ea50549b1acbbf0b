#include "platform/storage/write_behind.h"

#include "platform/core/log.h"

#include <map>

namespace nf {
namespace {

struct StagedFile {
    std::vector<std::uint8_t> bytes;
    std::string what;
};

struct WriteBehind {
    // Hands over what is still staged, so nothing is lost at exit; the writer's own destructor
    // then writes it before its thread stops.
    ~WriteBehind() { handOver(); }

    void handOver() {
        for (auto& [target, file] : staged)
            writer.submit(target, std::move(file.bytes), std::move(file.what));
        staged.clear();
    }

    StoreWriter writer;
    std::map<std::filesystem::path, StagedFile> staged;
};

WriteBehind& writeBehind() {
    static WriteBehind state;
    return state;
}

void logWriterReports() {
    for (const StoreReport& report : writeBehind().writer.takeReports())
        logLine(report.level, report.text);
}

} // namespace

void stageFile(const std::filesystem::path& target, std::vector<std::uint8_t> bytes,
               std::string what) {
    writeBehind().staged[target] = StagedFile{std::move(bytes), std::move(what)};
}

bool hasUnwritten(const std::filesystem::path& path) {
    WriteBehind& state = writeBehind();
    return state.staged.contains(path) || state.writer.unwritten(path).has_value();
}

FileRead readNewest(const std::filesystem::path& path, std::size_t maxBytes) {
    WriteBehind& state = writeBehind();
    if (const auto staged = state.staged.find(path); staged != state.staged.end())
        return FileRead{ReadStatus::Ok, staged->second.bytes, {}};
    if (std::optional<std::vector<std::uint8_t>> bytes = state.writer.unwritten(path))
        return FileRead{ReadStatus::Ok, std::move(*bytes), {}};
    return readWholeFile(path, maxBytes);
}

void flushStoresAtFrameEnd() {
    writeBehind().handOver();
    logWriterReports();
}

void waitForStoreWriter() {
    writeBehind().handOver();
    writeBehind().writer.wait();
    logWriterReports();
}

StoreWriter& storeWriter() {
    return writeBehind().writer;
}

} // namespace nf
