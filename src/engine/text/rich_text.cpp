/*
 * Turns markup into characters with styles, and text into markup that reads back unchanged. The
 * parser walks its input once: an accepted tag changes the current style or adds characters, and
 * everything else is appended as written. Characters refer to styles by index. The list of styles
 * starts with the default at index 0 and only grows during parsing, so an index once handed out
 * stays valid.
 */
#include "engine/text/rich_text.h"

#include <algorithm>

#include "core/text.h"
#include "engine/scene/theme.h"
#include "engine/text/font.h"

namespace corvane::engine {
namespace {

constexpr char32_t PictureCharacter = 0xFFFC;
constexpr float LeastSize = 1;
constexpr float GreatestSize = 400;
// With 64 tags open, a further one that would open shows as text. This bounds the work of Close,
// which applies every open tag again.
constexpr std::size_t DeepestNesting = 64;

struct Tag {
  std::string Name;  // In lower case.
  std::string Value;
};

// Reads the inside of <name>, <name=value>, <name="value"> or <name name="value">.
Tag ReadTag(std::string_view inside) {
  constexpr std::string_view NameAttribute = " name";
  const std::size_t equals = inside.find('=');
  Tag tag{ToLower(inside.substr(0, equals))};
  if (equals == std::string_view::npos) return tag;
  // For sprite name="coin" the part before the equals sign is "sprite name", cut here to "sprite"
  // so that both spellings pass the same tests.
  if (tag.Name.ends_with(NameAttribute)) tag.Name.resize(tag.Name.size() - NameAttribute.size());
  std::string_view value = inside.substr(equals + 1);
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
  tag.Value = value;
  return tag;
}

// "24", or against the label's size "75%", "+4" and "-4".
bool ApplySize(std::string_view value, RunStyle& style) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  const bool percent = value.ends_with('%');
  if (percent) value.remove_suffix(1);
  const std::optional<float> number = ParseFloat(value);
  if (!number) return false;
  // For a label of 20, "75%" gives 0.75 and 0, so 15; "+4" gives 1 and 4, so 24; "24" gives 0 and
  // 24, whatever the label. A size inside another replaces it and does not multiply.
  style.SizeFactor = percent ? *number / 100 : relative ? 1 : 0;
  style.SizeOffset = percent ? 0 : *number;
  return true;
}

// Says whether the tag is one that has a closing tag, and is well written.
bool Apply(const Tag& tag, RunStyle& style) {
  if (tag.Name == "b") return style.Bold = true;
  if (tag.Name == "i") return style.Italic = true;
  if (tag.Name == "u") return style.Underline = true;
  if (tag.Name == "size") return ApplySize(tag.Value, style);
  if (tag.Name == "link") return !style.Link.emplace(tag.Value).empty();
  if (tag.Name == "color") return (style.Tint = Theme::Current().FindColor(tag.Value)).has_value();
  if (tag.Name == "style" && ToLower(tag.Value) == "link") {
    style.Tint = Theme::Current().FindColor("accent");
    return style.Underline = true;
  }
  return false;
}

class Parser {
 public:
  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      // The search starts behind a possible opening bracket. If the next bracket opens as well,
      // the first one begins no tag and is plain text.
      const std::size_t next = markup.find_first_of("<>", 1);
      if (markup[0] == '<' && next != std::string_view::npos && markup[next] == '>' &&
          Accept(ReadTag(markup.substr(1, next - 1)))) {
        markup.remove_prefix(next + 1);
        continue;
      }
      // Takes at least one character, even the bracket of a refused tag, so the loop always ends.
      const std::string_view plain = markup.substr(0, markup.find('<', 1));
      Append(ToUtf32(plain));
      markup.remove_prefix(plain.size());
    }
    return std::move(_result);
  }

 private:
  bool Accept(const Tag& tag) {
    if (tag.Name.starts_with('/')) return Close(std::string_view(tag.Name).substr(1));
    if (tag.Name == "verbatim") return true;
    if (tag.Name == "br") return Append(U"\n");
    if (tag.Name == "lt") return Append(U"<");
    if (tag.Name == "brace") return Append(U"{");
    if (tag.Name == "sprite" || tag.Name == "icon") return AppendPicture(tag);

    // A copy, because a refused tag must leave no trace in the current style.
    RunStyle style = _result.Styles[_current];
    if (_open.size() >= DeepestNesting || !Apply(tag, style)) return false;
    _open.push_back(tag);
    _current = Add(std::move(style));
    return true;
  }

  // Tags may close in any order, so the style is made anew from those still open.
  bool Close(std::string_view name) {
    const auto found = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::Name);
    if (found == _open.rend()) return false;
    // The base of a reverse iterator lies one element further on, hence the step. With b and i
    // open, closing b leaves i; of two open colors the inner one goes and the outer shows again.
    _open.erase(std::next(found).base());
    RunStyle style;
    for (const Tag& tag : _open) Apply(tag, style);
    _current = Add(std::move(style));
    return true;
  }

  // The picture gets a style of its own while _current stays, so the text behind it goes on as
  // before. An unknown icon or an empty value is refused before anything is added.
  bool AppendPicture(const Tag& tag) {
    RunStyle style = _result.Styles[_current];
    style.Icon = tag.Name == "icon";
    const std::optional<char32_t> character = style.Icon ? FindIcon(tag.Value) : PictureCharacter;
    if (!character || tag.Value.empty()) return false;
    if (!style.Icon) style.Sprite = tag.Value;
    _result.Text += *character;
    _result.StyleIndices.push_back(Add(std::move(style)));
    return true;
  }

  // Filling up to the text's new length keeps one index for each character.
  bool Append(std::u32string_view text) {
    _result.Text += text;
    _result.StyleIndices.resize(_result.Text.size(), _current);
    return true;
  }

  std::uint32_t Add(RunStyle style) {
    _result.Styles.push_back(std::move(style));
    return static_cast<std::uint32_t>(_result.Styles.size() - 1);
  }

  RichText _result;
  std::vector<Tag> _open;
  std::uint32_t _current = 0;
};

}  // namespace

float RunStyle::SizeFrom(float labelSize) const {
  return std::clamp(labelSize * SizeFactor + SizeOffset, LeastSize, GreatestSize);
}

RichText RichText::Parse(std::string_view markup) {
  return Parser().Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
  RichText result{.Text = ToUtf32(text)};
  result.StyleIndices.resize(result.Text.size());
  return result;
}

RichText RichText::Capitalised() const {
  RichText result{.Styles = Styles};
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == U'ß')
      result.Text += U"SS";
    else
      result.Text += ToUpper(Text[i]);
    // "Maß" becomes "MASS": the text grows from three characters to four, and both new ones take
    // the style of the ß.
    result.StyleIndices.resize(result.Text.size(), StyleIndices[i]);
  }
  return result;
}

std::string RichText::PlainText() const {
  std::u32string plain;
  for (std::size_t i = 0; i < Text.size(); ++i)
    if (!StyleAt(i).Icon && StyleAt(i).Sprite.empty()) plain += Text[i];
  return ToUtf8(plain);
}

std::string Verbatim(std::string_view text) {
  if (text.empty()) return {};
  std::string markup = "<verbatim>";
  // Bytes will do, since in UTF-8 neither sign occurs inside a longer character. A closing bracket
  // may stay, as it means nothing without an opening one.
  for (const char character : text) {
    if (character == '<')
      markup += "<lt>";
    else if (character == '{')
      markup += "<brace>";
    else
      markup += character;
  }
  return markup;
}

}  // namespace corvane::engine
