/*
 * Finds, reads and shares assets by the path made from their kind and key. `Load` joins a read
 * that is under way or starts one: `Locate` picks the downloaded or packaged file, a worker reads
 * it, and the result goes into `_loaded`. `LoadNow` fills the same map from packaged files on the
 * calling thread. Sprites are looked up in their atlas and keep it in use. Assets stay in the map
 * until `ReleaseUnused` finds no other holder.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/waits.h"
#include "core/workers.h"
#include "engine/assets/download_cache.h"
#include "engine/assets/resources.h"
#include "engine/render/atlas.h"

namespace corvane::engine {
namespace {

std::string PathOf(const AssetKind& kind, std::string_view key) {
  if (!kind.Read) throw std::logic_error("A class of asset lacks its CORVANE_ASSET_LOADER");
  return fmt::format("{}/{}{}", kind.Folder, key, kind.Extension);
}

std::filesystem::path Packaged(std::string_view path) {
  const std::optional<std::filesystem::path> file = Resources::Find(path);
  if (!file) throw AssetError(fmt::format("There is no asset {}", path));
  return *file;
}

/// Both parts are empty for a malformed key.
struct SpriteKey {
  // In "UI[coin]" the bracket is at 2 and the size is 8, so the name is the 4 characters from 3
  // on.
  explicit SpriteKey(std::string_view key) {
    const size_t open = key.find('[');
    if (open == key.npos || !key.ends_with(']')) return;
    Sheet = key.substr(0, open);
    Name = key.substr(open + 1, key.size() - open - 2);
  }

  std::string Sheet;
  std::string Name;
};

SpriteKey CheckedSpriteKey(std::string_view key) {
  SpriteKey parts(key);
  if (parts.Sheet.empty()) throw AssetError(fmt::format("'{}' is not of the form Sheet[sprite]", key));
  return parts;
}

// The page pointer is rebuilt to share the atlas's count while still pointing at the texture. Any
// copy of the sprite thus keeps `ReleaseUnused` from dropping the sheet.
Sprite SpriteOf(const std::shared_ptr<const Atlas>& atlas, std::string_view name) {
  Sprite sprite = atlas->Find(name);
  if (!sprite) throw AssetError(fmt::format("There is no sprite {}[{}]", atlas->Name(), name));
  // The sprite counts as a use of its sheet, which would otherwise be released and read again beside it.
  sprite.Page = TexturePtr(atlas, sprite.Page.get());
  return sprite;
}

}  // namespace

CORVANE_SYSTEM(Catalogue, 0);
CORVANE_ASSET_LOADER(Atlas, "atlases", ".json");

// Defined here because the header only declares `DownloadCache`, and its owner needs the full
// type.
Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;

Async<> Catalogue::Initialize(std::string remoteAddress, std::filesystem::path cacheFolder) {
  // Goes first, so that an empty address also ends the use of an earlier remote.
  _remote.Reset();
  if (remoteAddress.empty()) co_return;
  _remote = MakeOwned<DownloadCache>(std::move(remoteAddress), std::move(cacheFolder));
  try {
    co_await _remote->ReadList();
  } catch (const std::runtime_error& error) {
    Log::Warning("Remote assets are unavailable: {}", error.what());
  }
}

void Catalogue::ClearDownloadCache(const std::filesystem::path& cacheFolder) {
  std::error_code error;
  // The overload with an error code does not throw for a failed removal, and a folder that does
  // not exist is no error.
  std::filesystem::remove_all(cacheFolder, error);
  if (error) Log::Warning("Cannot clear {}: {}", cacheFolder.string(), error.message());
}

bool Catalogue::Has(const AssetKind& kind, std::string_view key) const {
  const std::string path = PathOf(kind, key);
  return _loaded.contains(path) || (_remote && _remote->Has(path)) || Resources::Find(path);
}

size_t Catalogue::LoadedCount(const AssetKind& kind) const {
  return std::ranges::count_if(_loaded, [&](const auto& entry) {
    return entry.first.starts_with(kind.Folder) && entry.first.ends_with(kind.Extension);
  });
}

// Does not look at the remote, but an asset that `Load` has already put in the map is returned,
// wherever it came from. A read that throws stores nothing, so a later call tries again.
Catalogue::Asset Catalogue::LoadNow(const AssetKind& kind, std::string_view key) {
  const std::string path = PathOf(kind, key);
  if (!_loaded.contains(path)) _loaded.emplace(path, kind.Read(Packaged(path)));
  return _loaded.at(path);
}

// Takes its arguments by value, as a coroutine may outlive what its caller passed.
Async<Catalogue::Asset> Catalogue::Load(AssetKind kind, std::string key) {
  const std::string path = PathOf(kind, key);
  if (_loaded.contains(path)) co_return _loaded.at(path);
  Async<Asset>& underWay = _loading[path];
  // The asset is not in `_loaded`, so a finished entry is of no more use: its read failed, or the
  // asset has been released since. A read under way is joined instead, which keeps two requests
  // from reading one file twice.
  if (underWay.IsDone()) underWay = Read(kind, path);
  // A copy, because the entry in the map may be replaced or erased while this waits.
  const Async<Asset> reading = underWay;
  co_return co_await reading;
}

Async<Catalogue::Asset> Catalogue::Read(AssetKind kind, std::string path) {
  const std::filesystem::path file = co_await Locate(path);
  // The worker gets copies of the function and the path, and touches neither map.
  const Asset asset = co_await RunOnWorker([read = kind.Read, file] { return read(file); });
  // LoadNow may have been quicker, and there must be only one.
  co_return _loaded.try_emplace(path, asset).first->second;
}

Async<std::filesystem::path> Catalogue::Locate(std::string path) {
  if (_remote && _remote->Has(path)) {
    try {
      // Awaited inside the `try`, so that a failed download is caught here and can fall back to
      // the packaged file.
      co_return co_await _remote->Fetch(path);
    } catch (const std::runtime_error& error) {
      // Without a packaged file the download's message is the useful one, passed on as the error
      // type that `Load` promises.
      if (!Resources::Find(path)) throw AssetError(error.what());
      Log::Warning("{}; using the packaged file", error.what());
    }
  }
  co_return Packaged(path);
}

bool Catalogue::HasSprite(std::string_view key) {
  const SpriteKey parts(key);
  if (!Has<Atlas>(parts.Sheet)) return false;
  // Of a sheet that is still to be downloaded, only loading can tell more.
  const std::string path = PathOf(detail::AssetKindOf<Atlas>, parts.Sheet);
  if (!_loaded.contains(path) && _remote && _remote->Has(path)) return true;
  return LoadNow<Atlas>(parts.Sheet)->Sprites().contains(parts.Name);
}

Async<Sprite> Catalogue::LoadSprite(std::string key) {
  // Checked before the sheet is requested, so a malformed key costs no reading.
  const SpriteKey parts = CheckedSpriteKey(key);
  co_return SpriteOf(co_await Load<Atlas>(parts.Sheet), parts.Name);
}

Sprite Catalogue::LoadSpriteNow(std::string_view key) {
  const SpriteKey parts = CheckedSpriteKey(key);
  return SpriteOf(LoadNow<Atlas>(parts.Sheet), parts.Name);
}

Async<Ref<SceneObject>> Catalogue::InstantiateAsync(Template source, Ref<SceneObject> parent) {
  if (!source.Exists()) throw AssetError(fmt::format("There is no template '{}'", source.Name()));
  co_await NextFrame();
  // Tested after the wait, since the parent may be destroyed during it.
  if (parent.GetLife().HasEnded()) throw Cancelled();
  co_return Instantiate(source, parent);
}

// The order matters: a finished read may still hold its asset, so those go first. After that, a
// count of 1 means that only `_loaded` holds it. Reads under way are left alone.
void Catalogue::ReleaseUnused() {
  std::erase_if(_loading, [](const auto& entry) { return entry.second.IsDone(); });
  std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace corvane::engine
