#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/fields_fwd.h"
#include "core/object.h"

namespace corvane::engine {

/// Files from a remote address, kept in a folder and checked against their hash at each use. Owned by the catalogue.
///
/// The address serves catalogue.json, and each file under its path:
///   {"atlases/Event.json": {"sha256": "<hex>", "needs": ["atlases/Event_0.png"]}, "atlases/Event_0.png": {...}}
class DownloadCache final : public Object {
 public:
  DownloadCache(std::string address, std::filesystem::path folder)
      : _address(std::move(address)), _folder(std::move(folder)) {}

  /// Reads the remote list. Fails when that is unreachable or faulty.
  Async<> ReadList();
  bool Has(const std::string& path) const { return _files.contains(path); }
  /// The local copy, downloaded first (with the files that it needs) unless an intact one is there.
  Async<std::filesystem::path> Fetch(std::string path);

 private:
  struct RemoteFile {
    std::string Sha256;
    std::vector<std::string> Needs;

    static void Describe(Fields<RemoteFile>& f);
  };

  Async<std::string> Download(std::string path);
  Async<> FetchOne(std::string path);

  std::string _address;
  std::filesystem::path _folder;
  std::map<std::string, RemoteFile> _files;
};

}  // namespace corvane::engine
