#include "platform/stack_trace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CORVANE_SANITIZED 1
#endif
#endif

#ifdef CORVANE_SANITIZED
extern "C" void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, std::size_t size);
#endif

namespace corvane::platform {
namespace {

constexpr int MostFrames = 64;

std::string Demangled(const char* name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                          &std::free);
  return status == 0 && plain ? plain.get() : name;
}

std::string Describe(void* address) {
  // A return address points past its call; one byte back lies within it, on the call's own line.
  void* const call = static_cast<char*>(address) - 1;
#ifdef CORVANE_SANITIZED
  std::array<char, 1024> line{};
  __sanitizer_symbolize_pc(call, "%f %S", line.data(), line.size());
  std::string described = line.data();
  // What the symbolizer cannot tell it writes as "<null>".
  if (described.ends_with(" <null>")) described.resize(described.size() - 7);
  if (!described.empty() && described != "<null>") return described;
#endif
  Dl_info info{};
  if (dladdr(call, &info) == 0) return fmt::format("{}", address);
  const auto offset = static_cast<char*>(call) - static_cast<char*>(info.dli_fbase);
  if (info.dli_sname) return fmt::format("{} ({}+{:#x})", Demangled(info.dli_sname), info.dli_fname, offset);
  return fmt::format("({}+{:#x})", info.dli_fname ? info.dli_fname : "?", offset);
}

}  // namespace

std::string CurrentStackTrace(int skip) {
  std::array<void*, MostFrames> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  std::vector<std::string> calls;
  calls.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) calls.push_back(Describe(frames[static_cast<std::size_t>(i)]));
  // The walk may begin within itself, and in a sanitized build within the sanitizer's stand-in for it: the trace
  // starts at the caller.
  std::size_t own = 0;
  while (own < calls.size() && !calls[own].starts_with("corvane::platform::CurrentStackTrace")) ++own;
  // Without names, the walk's first call is taken to be this one.
  if (own == calls.size()) own = 0;
  const std::size_t first = own + 1 + static_cast<std::size_t>(std::max(skip, 0));
  std::string trace;
  for (std::size_t i = first; i < calls.size(); ++i)
    trace += fmt::format("{}  at {}", trace.empty() ? "" : "\n", calls[i]);
  return trace;
}

}  // namespace corvane::platform
