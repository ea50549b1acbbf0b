#pragma once
// The stores held in memory and written behind. A store that changes stages its newest content
// here; at the end of the frame the staged files go to the writer thread, so the changes of one
// frame make one write per file and the frame never waits on the disk. A crash loses at most the
// changes of the last frame or two. Until a file's newest content is on disk, reads of it are
// served from memory.
//
// Each context has its own: an engine's stores are staged and written in its context, handed to
// the writer at its frame end and on disk before it reads a new scene (its hand-off points), and
// on disk once it is gone. The command-line tools use the start-up context's.
//
// Everything here is for the main thread; only the writer behind it runs elsewhere.
#include "platform/storage/atomic_file.h"
#include "platform/storage/store_writer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace nf {

// Holds `bytes` as the newest content of `target` until the end of the frame; a later call for
// the same file in the same frame replaces it. `what` names the file in error lines.
void stageFile(const std::filesystem::path& target, std::vector<std::uint8_t> bytes,
               std::string what);

// True while `path` has content not on disk yet: staged, handed to the writer, or kept in memory
// after a failed write.
bool hasUnwritten(const std::filesystem::path& path);

// Removes the temporary file of a write of `target` that a crash cut short, with a debug line
// naming it. A temporary that a write of this run may be using is left alone.
void removeCrashLeftover(const std::filesystem::path& target);

// The newest content of `path`: from memory while hasUnwritten(path), else readWholeFile.
FileRead readNewest(const std::filesystem::path& path, std::size_t maxBytes);

// Keeps `path` off the disk for the rest of the context's life (the run, for the game), so that
// a file there that could not be set aside is never written over. What is staged for it stays in
// memory, where readNewest finds it; until something is staged it reads as missing.
void keepInMemoryOnly(const std::filesystem::path& path);
// keepInMemoryOnly for every file in `folder` (a data directory that cannot be made).
void keepFolderInMemoryOnly(const std::filesystem::path& folder);

// What an engine does at its frame end: the staged files go to the writer thread, and what it
// reported since the last hand-off is logged. Never waits on the disk.
void flushStoresAtFrameEnd();

// flushStoresAtFrameEnd, then blocks until everything is written (or has failed). For the moments
// that must find the stores on disk: scene loads, going to the background, quitting, and the
// command-line tools.
void waitForStoreWriter();

// The writer thread behind the stores (tests read its write count).
StoreWriter& storeWriter();

} // namespace nf
