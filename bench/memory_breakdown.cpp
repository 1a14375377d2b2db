/*
 * Splits this process's resident memory by what is mapped, and the heap by what uses it. The first
 * split comes from the kernel's smaps listing, read line by line: a mapping's first line sets the
 * path, and the Rss line after it is added to the group that the path belongs to. The second comes
 * from the allocator's totals, the counts kept in MemoryUse and the database's own. Print derives
 * the unnamed rest of the heap from these by subtraction.
 */
#include "memory_breakdown.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <malloc.h>

#include "core/memory_use.h"
#include "server/memory.h"

namespace corvane::bench {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;

double Megabytes(Holding holding) {
  return static_cast<double>(MemoryUse::Bytes(holding)) / Megabyte;
}

bool IsDriverLibrary(const std::string& path) {
  // One of these parts anywhere in the path is enough, and Now asks this before it looks for the
  // program or the game's files.
  for (const char* part : {"LLVM", "/dri/", "gallium", "swrast", "libGLES", "libEGL", "libGL", "glapi", "mesa"}) {
    if (path.contains(part)) return true;
  }
  return false;
}

}  // namespace

MemoryBreakdown MemoryBreakdown::Now() {
  MemoryBreakdown memory;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::ifstream smaps("/proc/self/smaps");
  std::string path;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    // Tells a mapping's attribute lines, whose first word ends in a colon, from its first line,
    // whose first word is an address range with a hyphen. An Rss of 2048 kB adds 2 MB.
    if (!first.empty() && first.back() == ':' && first != "VmFlags:") {
      if (first != "Rss:") continue;
      double kilobytes = 0;
      words >> kilobytes;
      const double megabytes = kilobytes / 1024;
      memory.Resident += megabytes;
      // No path, or a name in brackets such as [heap] or [stack]: no file stands behind the
      // mapping.
      if (path.empty() || path.front() == '[') {
        memory.Anonymous += megabytes;
      } else if (IsDriverLibrary(path)) {
        memory.DriverCode += megabytes;
      } else if (path == program) {
        memory.Program += megabytes;
      } else if (path.contains("share/corvane")) {
        memory.GameFiles += megabytes;
      } else {
        memory.OtherCode += megabytes;
      }
    } else if (first.contains('-')) {
      // A mapping's first line: range, permissions, offset, device, inode, and the path if any.
      std::string skipped;
      for (int field = 0; field < 4; ++field) words >> skipped;
      // Must come before the read: for a mapping without a path, getline is already at the end of
      // the line and leaves the string as it was, so the previous mapping's path would take this
      // one's memory.
      path.clear();
      std::getline(words >> std::ws, path);
    }
  }
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that the allocator maps on their own are not part of uordblks, so hblkhd is
  // added.
  memory.Allocated = static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
  memory.Kept = static_cast<double>(heap.fordblks) / Megabyte;
  memory.TexturePixels = Megabytes(Holding::TexturePixels);
  memory.DriverTextures = Megabytes(Holding::DriverTextures);
  memory.DriverPictures = Megabytes(Holding::DriverPictures);
  memory.Sounds = Megabytes(Holding::Sounds);
  memory.Database = static_cast<double>(server::DatabaseMemoryBytes()) / Megabyte;
  return memory;
}

void MemoryBreakdown::Print(std::string_view where) const {
  fmt::print(
      "# memory {}: {:.0f} MB resident = the driver's libraries {:.0f} + the program {:.0f} + other libraries {:.0f}"
      " + the game's files {:.0f} + memory of no file {:.0f}\n",
      where, Resident, DriverCode, Program, OtherCode, GameFiles, Anonymous);
  const double named = TexturePixels + DriverTextures + DriverPictures + Sounds + Database;
  // Blocks of their own count as allocated from the start, resident or not, so the two need not add up.
  fmt::print(
      "# the heap: allocated {:.0f} MB = the driver's textures {:.1f}, its pictures {:.1f}, texture pixels {:.1f},"
      " sounds {:.1f}, the database {:.1f}, and the rest (shaders, models, fonts' glyphs, text, records) {:.1f};"
      " freed and kept by the allocator {:.1f}\n",
      Allocated, DriverTextures, DriverPictures, TexturePixels, Sounds, Database, Allocated - named, Kept);
}

}  // namespace corvane::bench
