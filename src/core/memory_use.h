// What the assets that this process holds take of its memory, by kind, for measuring where the memory goes.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace corvane {

enum class Holding : std::uint8_t {
  /// Pictures' pixels in the process's own memory, besides what the driver holds.
  TexturePixels,
  /// The graphics driver's copies of textures; with a software driver they too lie in this process.
  DriverTextures,
  /// The driver's pictures of the world and of the screen, drawn into before they are shown.
  DriverPictures,
  /// Sounds as they were read.
  Sounds,
  Count,
};

inline constexpr std::array<std::string_view, std::size_t(Holding::Count)> HoldingNames{
    "texture pixels", "driver textures", "driver pictures", "sounds"};

/// Gives the system back the pages that the heap holds free, between the blocks in use as well as at its top. The heap
/// keeps what is freed for the next blocks, and what a scene and the driver's work for it freed lies in holes that the
/// next scene would not fill before the heap grew past them.
void ReturnFreeMemory();
/// The same for the pages between the blocks in use alone: the free top stays, as much of it as the heap keeps by its
/// own rule, for blocks that come and go every frame.
void ReturnFreeHoles();

/// Counters of bytes; any thread.
class MemoryUse {
 public:
  static void Add(Holding holding, std::int64_t bytes) { Counter(holding).fetch_add(bytes, std::memory_order_relaxed); }
  static void Set(Holding holding, std::int64_t bytes) { Counter(holding).store(bytes, std::memory_order_relaxed); }
  static std::int64_t Bytes(Holding holding) { return Counter(holding).load(std::memory_order_relaxed); }

 private:
  static std::atomic<std::int64_t>& Counter(Holding holding) {
    static std::array<std::atomic<std::int64_t>, std::size_t(Holding::Count)> counters{};
    return counters[std::size_t(holding)];
  }
};

/// Counts bytes for as long as it lives; a member of what holds them.
class HeldBytes {
 public:
  HeldBytes() = default;
  HeldBytes(Holding holding, std::int64_t bytes) : _holding(holding), _bytes(bytes) { MemoryUse::Add(holding, bytes); }
  HeldBytes(const HeldBytes& other) : HeldBytes(other._holding, other._bytes) {}
  HeldBytes(HeldBytes&& other) noexcept : _holding(other._holding), _bytes(std::exchange(other._bytes, 0)) {}
  HeldBytes& operator=(HeldBytes other) noexcept {
    std::swap(_holding, other._holding);
    std::swap(_bytes, other._bytes);
    return *this;
  }
  ~HeldBytes() { MemoryUse::Add(_holding, -_bytes); }

 private:
  Holding _holding = Holding::TexturePixels;
  std::int64_t _bytes = 0;
};

}  // namespace corvane
