/*
 * Keeps local copies of remote files and checks each against the SHA-256 in a remote list.
 * ReadList has to succeed before Fetch, because a path that _files lacks is refused. Fetch passes
 * the file, then those it needs, to FetchOne, which reads, hashes and writes on a worker and
 * downloads only when the kept copy is absent or altered.
 */
#include "engine/assets/download_cache.h"

#include <fmt/format.h>

#include "core/fields.h"
#include "core/workers.h"
#include "engine/assets/resources.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/http.h"

namespace corvane::engine {
namespace {

bool HasHash(std::string_view bytes, std::string_view hash) {
  // Compared as text, so the list must write its hashes in the letter case that ToHex gives.
  return platform::ToHex(platform::Sha256(bytes)) == hash;
}

}  // namespace

void DownloadCache::RemoteFile::Describe(Fields<RemoteFile>& f) {
  f("sha256", &RemoteFile::Sha256).Required();
  f("needs", &RemoteFile::Needs);
}

Async<> DownloadCache::ReadList() {
  auto files = FromJsonText<std::map<std::string, RemoteFile>>(co_await Download("catalogue.json"));
  for (const auto& [path, file] : files) {
    if (!Resources::StaysInside(path))
      throw std::runtime_error(fmt::format("The path '{}' leads out of the cache", path));
  }
  // Replaced only after each path has passed, so a failed read leaves the former list in use.
  _files = std::move(files);
}

Async<std::filesystem::path> DownloadCache::Fetch(std::string path) {
  co_await FetchOne(path);
  // A copy, since ReadList may replace _files while this coroutine waits. The needs of a needed
  // file are not followed.
  for (const std::string& needed : std::vector(_files.at(path).Needs)) co_await FetchOne(needed);
  co_return _folder / path;
}

Async<std::string> DownloadCache::Download(std::string path) {
  platform::HttpResponse response = co_await platform::SendHttp({.Url = fmt::format("{}/{}", _address, path)});
  if (!response.IsSuccess())
    throw std::runtime_error(fmt::format("Cannot download {}: status {} {}", path, response.Status, response.Error));
  co_return std::move(response.Body);
}

Async<> DownloadCache::FetchOne(std::string path) {
  if (!Has(path)) throw std::runtime_error(fmt::format("The remote catalogue lacks {}", path));
  const std::filesystem::path file = _folder / path;
  const std::string hash = _files.at(path).Sha256;
  const bool isIntact = co_await RunOnWorker([file, hash] {
    const std::optional<std::string> kept = platform::ReadFile(file);
    return kept && HasHash(*kept, hash);
  });
  if (isIntact) co_return;
  std::string bytes = co_await Download(path);
  co_await RunOnWorker([path, file, hash, bytes = std::move(bytes)] {
    // Checked before the write, so a bad download leaves the file on disk as it was.
    if (!HasHash(bytes, hash))
      throw std::runtime_error(fmt::format("The download of {} does not match its hash", path));
    platform::WriteFileAtomically(file, bytes);
  });
}

}  // namespace corvane::engine
