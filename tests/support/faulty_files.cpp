/*
 * Passes file operations on to the disk, but first records each in `Attempt`, which throws when
 * the current rule says so. Each `Fail` method replaces the rule set before it.
 */
#include "tests/support/faulty_files.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace Corvane {

FaultyFiles::FaultyFiles(Engine& engine) { engine.Get<Platform>().Use(*this); }

void FaultyFiles::FailOnly(size_t index) {
  // Counted from this call, with 0 as the next operation. After 5 operations, index 2 makes
  // `before` 7, so the eighth fails.
  fails = [this, before = operations.size() + index] { return operations.size() == before + 1; };
}

void FaultyFiles::FailFrom(size_t index) {
  // The same count, but every later operation fails too.
  fails = [this, before = operations.size() + index] { return operations.size() > before; };
}

void FaultyFiles::FailEvery(std::vector<std::string> starts) {
  fails = [this, starts = std::move(starts)] {
    return std::ranges::any_of(
        starts, [&](const std::string& start) { return operations.back().starts_with(start); });
  };
}

bool FaultyFiles::Exists(const Path& file) {
  Attempt("Exists " + file.filename().string());
  return disk.Exists(file);
}

size_t FaultyFiles::Size(const Path& file) {
  Attempt("Size " + file.filename().string());
  return disk.Size(file);
}

std::optional<std::string> FaultyFiles::Read(const Path& file, size_t maxBytes) {
  Attempt("Read " + file.filename().string());
  return disk.Read(file, maxBytes);
}

void FaultyFiles::WriteAndFlush(const Path& file, std::string_view bytes) {
  // A failed write leaves the first half behind: of 10 bytes, 5 reach the file before the throw.
  Attempt("WriteAndFlush " + file.filename().string(),
          [&] { disk.WriteAndFlush(file, bytes.substr(0, bytes.size() / 2)); });
  disk.WriteAndFlush(file, bytes);
}

void FaultyFiles::Append(const Path& file, std::string_view bytes) {
  Attempt("Append " + file.filename().string());
  disk.Append(file, bytes);
}

void FaultyFiles::Rename(const Path& from, const Path& to) {
  Attempt("Rename " + from.filename().string());
  disk.Rename(from, to);
}

void FaultyFiles::LinkOrCopy(const Path& from, const Path& to) {
  Attempt("LinkOrCopy " + from.filename().string());
  disk.LinkOrCopy(from, to);
}

void FaultyFiles::Remove(const Path& file) {
  Attempt("Remove " + file.filename().string());
  disk.Remove(file);
}

void FaultyFiles::FlushFolder(const Path& folder) {
  Attempt("FlushFolder");
  disk.FlushFolder(folder);
}

void FaultyFiles::Attempt(std::string description, const std::function<void()>& damage) {
  // Recorded before the rule is asked, because the rules look at the count and at the last entry.
  // Failed operations are therefore listed too.
  operations.push_back(std::move(description));
  if (!fails || !fails()) return;
  ++failures;
  if (damage) damage();
  throw std::system_error(std::make_error_code(failsWith), operations.back());
}

}  // namespace Corvane
