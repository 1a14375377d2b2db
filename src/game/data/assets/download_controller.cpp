/*
 * Fetches pictures, bytes and text over HTTP and keeps the first two as Base64 files on the
 * device, listed in one JSON index. The constructor reads that index and drops expired or unusable
 * entries; from then on _content is the working copy, and SaveAsset writes it back. GetImage looks
 * in _convertedSprites, then on the device, then downloads; GetBytes does the same without the
 * memory step. Both download through GetText, which never touches the cache itself.
 */
#include "game/data/assets/download_controller.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/fields.h"
#include "core/log.h"
#include "core/time.h"
#include "engine/render/bitmap.h"
#include "game/data/assets/show_sprite.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/url.h"

namespace corvane::data {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::string_view IndexFile = "temp.dat";
constexpr std::string_view PayloadPrefix = "temp_";
constexpr std::size_t PayloadNameBytes = 16;
// In ticks this is 15 * 86,400 * 10,000,000 = 12,960,000,000,000, the number stored as an entry's
// Duration.
constexpr Ticks Life = std::chrono::days(15);

// Adds the UTC offset before subtracting, so the count follows local time. Stored creation dates
// use the same count and can be compared with it directly.
std::int64_t NowInTicks() {
  constexpr std::chrono::sys_days YearOne = std::chrono::year(1) / 1 / 1;
  const Instant now = Time::Now();
  return Ticks(now + Time::GetClock().UtcOffset(now) - YearOne).count();
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool IsNameCharacter(unsigned char character) {
  return std::isalnum(character) != 0;
}

/// The index is a file that anyone may have changed, and must not lead to any file but our own.
bool IsPayloadName(std::string_view name) {
  // The index file itself fails this test: "temp.dat" has a dot where the prefix has an
  // underscore.
  return name.starts_with(PayloadPrefix) && std::ranges::all_of(name.substr(PayloadPrefix.size()), IsNameCharacter);
}

// 16 bytes make 24 Base64 characters, two of them padding. Dropping '+', '/' and '=' leaves at
// most 22, and a name that passes IsPayloadName on the next start.
std::string NewPayloadName() {
  std::string name = platform::ToBase64(platform::SecureRandomBytes(PayloadNameBytes));
  std::erase_if(name, std::not_fn(IsNameCharacter));
  return std::string(PayloadPrefix) + name;
}

/// Two addresses of one resource: the user's part and the fragment make no difference.
bool IsSameAddress(std::string_view first, std::string_view second) {
  const auto withoutExtras = [](std::string_view text) {
    text = text.substr(0, text.find('#'));
    const std::size_t scheme = text.find("://");
    if (scheme == std::string_view::npos) return std::string(text);
    const std::size_t hostStart = scheme + 3;
    // The search for '@' ends at the first slash after the host, so an '@' in the path stays part
    // of the address.
    const std::size_t hostEnd = std::min(text.find('/', hostStart), text.size());
    const std::size_t at = text.substr(hostStart, hostEnd - hostStart).rfind('@');
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, hostStart)).append(text.substr(hostStart + at + 1));
  };
  return withoutExtras(first) == withoutExtras(second);
}

std::optional<engine::Bitmap> DecodeBitmap(const std::optional<std::string>& bytes) {
  if (!bytes) return std::nullopt;
  auto bitmap = engine::Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
  return bitmap ? std::optional(*std::move(bitmap)) : std::nullopt;
}

engine::Sprite SpriteOf(engine::Bitmap bitmap, const std::string& address) {
  return engine::Sprite::FromTexture(engine::Texture::Create(std::move(bitmap), address));
}

// Missing or undecodable bytes give an empty sprite, which GetImage tests as false and treats as a
// cache miss.
engine::Sprite Decode(const std::optional<std::string>& bytes, const std::string& address) {
  auto bitmap = DecodeBitmap(bytes);
  return bitmap ? SpriteOf(*std::move(bitmap), address) : engine::Sprite();
}

}  // namespace

void DownloadController::Content::Describe(Fields<Content>& f) {
  f("webAddress", &Content::WebAddress);
  f("localAddress", &Content::LocalAddress);
  f("type", &Content::Type);
  f("creationDate", &Content::CreationDate);
  f("duration", &Content::Duration);
}

// An entry exactly Duration old still counts as fresh; a negative creation date never does.
bool DownloadController::Content::IsFresh() const {
  return CreationDate >= 0 && NowInTicks() - CreationDate <= Duration;
}

DownloadController::DownloadController(PersistentStorage storage) : _storage(std::move(storage)) {
  LoadIndex();
}

void DownloadController::LoadIndex() {
  try {
    if (const auto text = _storage.Read(IndexFile)) _content = FromJsonText<std::vector<Content>>(*text);
  } catch (const std::runtime_error& error) {
    Log::Warning("The download cache starts empty: {}", error.what());
  }
  // The name is checked first, so an entry with a foreign name is dropped without its file being
  // touched. An expired file is deleted, and the existence test then drops its entry. The
  // shortened list reaches the disk only when SaveAsset next writes the index.
  std::erase_if(_content, [this](const Content& entry) {
    if (!IsPayloadName(entry.LocalAddress)) return true;
    if (!entry.IsFresh()) _storage.Delete(entry.LocalAddress);
    return !_storage.Exists(entry.LocalAddress);
  });
}

// Finds the entry by the exact address. An unknown or expired entry, a missing file and a
// FileError all give nothing, which callers take as the sign to download.
std::optional<std::string> DownloadController::LoadAsset(const std::string& address) const {
  const auto entry = std::ranges::find(_content, address, &Content::WebAddress);
  if (entry == _content.end() || !entry->IsFresh()) return std::nullopt;
  try {
    const auto text = _storage.Read(entry->LocalAddress);
    return text ? platform::FromBase64(*text) : std::nullopt;
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
}

void DownloadController::SaveAsset(const std::string& address, std::string type, std::string_view bytes) {
  // An entry of the same address whose file is still there stays, fresh or not; one without its file goes.
  const auto old =
      std::ranges::find_if(_content, [&](const Content& entry) { return IsSameAddress(entry.WebAddress, address); });
  if (old != _content.end()) {
    if (_storage.Exists(old->LocalAddress)) return;
    _content.erase(old);
  }
  _content.push_back({address, NewPayloadName(), std::move(type), NowInTicks(), Life.count()});
  // The index goes first: if the payload is then not written, LoadIndex finds an entry without a
  // file and drops it. The other way round, a payload could be left that no entry lists and no
  // later start would delete.
  _storage.Write(IndexFile, ToJsonText(_content));
  _storage.Write(_content.back().LocalAddress, platform::ToBase64(bytes));
}

void DownloadController::GetImage(std::string address, const Ref<engine::Image>& image) {
  // An empty address leaves the image as it is, with no load started.
  if (address.empty()) return Log::Warning("Given uri is empty or null.");
  ShowOverrideSprite(image, GetImage(std::move(address)));
}

Async<engine::Sprite> DownloadController::GetImage(std::string address) {
  if (const auto known = _convertedSprites.find(address); known != _convertedSprites.end()) co_return known->second;
  if (engine::Sprite cached = Decode(LoadAsset(address), address)) co_return _convertedSprites[address] = cached;

  // A download is kept on the device; the next request reads it back from there, and keeps it in memory from then on.
  // The picture is kept as PNG, whatever form it came in.
  const auto bytes = co_await GetText(address);
  std::optional<engine::Bitmap> bitmap = DecodeBitmap(bytes);
  if (!bitmap) {
    // Without bytes GetText has already logged the failure, so only bytes that are no picture are
    // reported here.
    if (bytes) Log::Error("No texture found: {}", address);
    co_return {};
  }
  // Has to be encoded before the next line moves the bitmap away.
  const std::vector<std::uint8_t> png = bitmap->EncodePng();
  engine::Sprite sprite = SpriteOf(*std::move(bitmap), address);
  SaveAsset(address, "Texture", {reinterpret_cast<const char*>(png.data()), png.size()});
  co_return sprite;
}

Async<std::optional<std::string>> DownloadController::GetBytes(std::string address) {
  if (auto cached = LoadAsset(address)) co_return cached;
  auto bytes = co_await GetText(address);
  if (bytes) SaveAsset(address, "Bytes", *bytes);
  co_return bytes;
}

Async<std::optional<std::string>> DownloadController::GetText(std::string address) {
  if (const auto url = platform::Url::Parse(address); !url || !url->IsHttp()) {
    Log::Error("Not a web address: {}", address);
    co_return std::nullopt;
  }
  auto response = co_await platform::SendHttp({.Url = address});
  if (response.IsSuccess()) co_return std::move(response.Body);
  // Status 0 is logged with the response's own error text, any other failure by its number, such
  // as "HTTP 404".
  Log::Error("{}: {}", address, response.Status == 0 ? response.Error : fmt::format("HTTP {}", response.Status));
  co_return std::nullopt;
}

}  // namespace corvane::data
