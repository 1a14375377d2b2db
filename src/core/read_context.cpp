/*
 * Keeps the place a read has reached as a stack of segments and puts it into the errors it throws.
 * `Step` pushes a segment and its destructor pops the last one, so steps must end in reverse
 * order.
 */
#include "core/read_context.h"

#include <fmt/format.h>

#include "core/text.h"

namespace corvane {

void ReadContext::Fail(std::string reason) const {
  // The path is rendered before the throw unwinds the steps and empties it.
  throw JsonError(Path(), std::move(reason));
}

void ReadContext::FailExpected(std::string_view what, const Json& found) const {
  constexpr std::size_t MaxQuoted = 60;
  const std::string shown = found.is_object()  ? "an object"
                            : found.is_array() ? "a list"
                                               : TruncateUtf16(WriteJson(found), MaxQuoted);
  Fail(fmt::format("expected {}, found {}", what, shown));
}

std::string ReadContext::Path() const {
  std::string path;
  for (const Segment& segment : _path) {
    // Member `items`, index 2, then member `name` give `items[2].name`; a leading member gets no
    // dot.
    path += segment.IsIndex ? fmt::format("[{}]", segment.Index)
                            : fmt::format("{}{}", path.empty() ? "" : ".", segment.Member);
  }
  return path;
}

ReadContext::Step::Step(ReadContext& context, std::string_view member) : _context(context) {
  _context._path.push_back({.Member = member});
}

ReadContext::Step::Step(ReadContext& context, std::size_t index) : _context(context) {
  _context._path.push_back({.Index = index, .IsIndex = true});
}

ReadContext::Step::~Step() {
  _context._path.pop_back();
}

}  // namespace corvane
