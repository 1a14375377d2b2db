#pragma once

#include <string_view>

namespace corvane::bench {

/// Where the resident memory of this process lies now, in megabytes.
struct MemoryBreakdown {
  double Resident = 0;
  /// Mapped from files: the graphics driver's libraries, this program, the other libraries, the game's own files.
  double DriverCode = 0;
  double Program = 0;
  double OtherCode = 0;
  double GameFiles = 0;
  /// Memory of no file: the heap and large blocks, the driver's and the game's.
  double Anonymous = 0;
  /// In use of the heap, and freed but kept by the allocator for later blocks.
  double Allocated = 0;
  double Kept = 0;
  double TexturePixels = 0;
  double DriverTextures = 0;
  double DriverPictures = 0;
  double Sounds = 0;
  double Database = 0;

  static MemoryBreakdown Now();
  /// Two lines of comment on the figures.
  void Print(std::string_view where) const;
};

}  // namespace corvane::bench
