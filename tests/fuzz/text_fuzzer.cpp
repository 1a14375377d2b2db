// Rich text from terms, news and other players: parsing never fails, and whatever a player wrote, once passed through
// Verbatim, reads back as exactly what they wrote.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"
#include "fuzz/check.h"

using corvane::fuzz::Check;
using namespace corvane::engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const RichText parsed = RichText::Parse(text);
  Check(parsed.StyleIndices.size() == parsed.Text.size(), "a style for each character");
  for (const auto index : parsed.StyleIndices) Check(index < parsed.Styles.size(), "styles that exist");
  (void)parsed.PlainText();
  (void)parsed.Capitalised();
  Check(DirectionLevels(parsed.Text).size() == parsed.Text.size(), "a direction for each character");

  const RichText literal = RichText::Parse(Verbatim(text));
  Check(literal.Text == RichText::Plain(text).Text, "what a player wrote shows as written");
  return 0;
}
