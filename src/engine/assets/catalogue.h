#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/async.h"
#include "core/owned.h"
#include "engine/render/sprite.h"
#include "engine/scene/system.h"
#include "engine/scene/template.h"

namespace corvane::engine {

class DownloadCache;

/// An unknown key or a faulty file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the assets of one class lie, and how one is read.
struct AssetKind {
  std::string_view Folder;
  std::string_view Extension;
  /// May run on a worker. Throws AssetError.
  std::shared_ptr<const void> (*Read)(const std::filesystem::path&) = nullptr;
};

namespace detail {

template <class T>
inline AssetKind AssetKindOf;

template <class T>
std::shared_ptr<const void> ReadAsset(const std::filesystem::path& file) {
  auto asset = T::Load(file);
  if (!asset) throw AssetError(asset.error());
  if constexpr (std::is_same_v<typename decltype(asset)::value_type, T>) {
    return std::make_shared<const T>(std::move(*asset));
  } else {
    return std::move(*asset);
  }
}

}  // namespace detail

/// Assets by key: "click" of AudioClip is sounds/click.ogg. Reach it with Assets().
///
/// Each is read once and shared. The pointer is the count: dropping it releases the asset, whose memory goes at the
/// next ReleaseUnused.
class Catalogue final : public System {
 public:
  Catalogue();
  ~Catalogue() override;

  /// Adds what a remote address offers, which then holds over packaged files in Load. With an empty or unreachable
  /// address the packaged files serve alone.
  Async<> Initialize(std::string remoteAddress, std::filesystem::path cacheFolder);
  static void ClearDownloadCache(const std::filesystem::path& cacheFolder);

  template <class T>
  bool Has(std::string_view key) const {
    return Has(detail::AssetKindOf<T>, key);
  }
  /// Reads on a worker; ready at once when loaded before. Fails with AssetError.
  template <class T>
  Async<std::shared_ptr<const T>> Load(std::string key) {
    co_return std::static_pointer_cast<const T>(co_await Load(detail::AssetKindOf<T>, std::move(key)));
  }
  /// A loaded or packaged asset, without waiting. Throws AssetError.
  template <class T>
  std::shared_ptr<const T> LoadNow(std::string_view key) {
    return std::static_pointer_cast<const T>(LoadNow(detail::AssetKindOf<T>, key));
  }

  /// A sprite's key is "Sheet[name]".
  bool HasSprite(std::string_view key);
  Async<Sprite> LoadSprite(std::string key);
  Sprite LoadSpriteNow(std::string_view key);

  /// Makes the copy in the next frame; cancelled when the parent is destroyed before. Destroying it releases it.
  Async<Ref<SceneObject>> InstantiateAsync(Template source, Ref<SceneObject> parent = {});

  void ReleaseUnused();
  size_t LoadedCount() const { return _loaded.size(); }
  template <class T>
  size_t LoadedCount() const {
    return LoadedCount(detail::AssetKindOf<T>);
  }

 private:
  using Asset = std::shared_ptr<const void>;

  bool Has(const AssetKind& kind, std::string_view key) const;
  size_t LoadedCount(const AssetKind& kind) const;
  Asset LoadNow(const AssetKind& kind, std::string_view key);
  Async<Asset> Load(AssetKind kind, std::string key);
  Async<Asset> Read(AssetKind kind, std::string path);
  Async<std::filesystem::path> Locate(std::string path);

  Owned<DownloadCache> _remote;
  std::map<std::string, Asset> _loaded;
  std::map<std::string, Async<Asset>> _loading;
};

inline Catalogue& Assets() {
  return GetSystem<Catalogue>();
}

}  // namespace corvane::engine

/// Lets the catalogue load a class from <folder>/<key><extension>. In the class's .cpp. The class has a static
/// Load(path), safe on any thread, that gives a std::expected of it or of a shared pointer to it, with a text error.
#define CORVANE_ASSET_LOADER(Class, folder, extension)                                                 \
  [[maybe_unused]] static const bool Class##LoaderIsRegistered =                                       \
      (::corvane::engine::detail::AssetKindOf<Class> = {folder, extension,                             \
                                                        &::corvane::engine::detail::ReadAsset<Class>}, \
       true)
