#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/fields_fwd.h"
#include "core/object.h"
#include "game/data/assets/i_download_controller.h"
#include "game/data/storage/persistent_storage.h"

namespace corvane::data {

/// Keeps each download in a file of its own, listed in "temp.dat". A service; making it deletes what has expired.
class DownloadController final : public Object, public IDownloadController {
 public:
  explicit DownloadController(PersistentStorage storage);

  void GetImage(std::string address, const Ref<engine::Image>& image) override;
  Async<engine::Sprite> GetImage(std::string address) override;
  Async<std::optional<std::string>> GetBytes(std::string address) override;
  Async<std::optional<std::string>> GetText(std::string address) override;

 private:
  /// Times are ticks of 100 ns, counted on the local clock from the start of the year 1.
  struct Content {
    static void Describe(Fields<Content>& f);

    bool IsFresh() const;

    std::string WebAddress;
    std::string LocalAddress;
    std::string Type;
    std::int64_t CreationDate = 0;
    std::int64_t Duration = 0;
  };

  void LoadIndex();
  std::optional<std::string> LoadAsset(const std::string& address) const;
  void SaveAsset(const std::string& address, std::string type, std::string_view bytes);

  PersistentStorage _storage;
  std::vector<Content> _content;
  std::map<std::string, engine::Sprite> _convertedSprites;
};

}  // namespace corvane::data
