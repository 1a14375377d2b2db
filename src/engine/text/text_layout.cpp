/*
 * Breaks shaped text into lines at a given size, shrinks or cuts it to its box, and answers
 * questions about points and carets. A Flow holds the lines for one size; shrinking builds one
 * after another until the text fits. The chosen Flow is cut if need be and only then placed, since
 * alignment depends on the final extent. Lines follow each other without gaps from character 0,
 * and cells are indexed by character even where they are drawn in another order.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/text/unicode.h"

namespace corvane::engine {
namespace {

using Line = TextLayout::Line;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Tolerance = 0.05f;  // A box made from the text's own measure must hold it despite rounding.
constexpr float ShrinkStep = 0.96f;
// More characters than this make an address or a scribble, which is better broken than kept whole by shrinking.
constexpr std::size_t LongestWord = 28;

// The text broken into lines at one size.
class Flow {
 public:
  Flow(const ShapedText& text, const TextFormat& format, float size)
      : _text(text),
        _format(format),
        _size(size),
        _limit(format.Box.x > 0 ? format.Box.x + Tolerance : Unlimited,
               format.Box.y > 0 ? format.Box.y + Tolerance : Unlimited) {
    const std::u32string& characters = text.Source.Text;
    // Runs at least once, so even an empty text has a line.
    do {
      const std::size_t begin = _lines.empty() ? 0 : _lines.back().End;
      AddLine(begin, LineEnd(begin));
    } while (_lines.back().End < characters.size());
    // A closing line feed opens one more, empty line, where a caret can stand.
    if (characters.ends_with(U'\n')) AddLine(characters.size(), characters.size());
  }

  glm::vec2 Extent() const { return {std::ranges::max(_lines, {}, &Line::Width).Width, Bottom(_lines.back())}; }
  bool BreaksWord() const { return _breaksWord; }
  bool Fits() const {
    return std::ranges::all_of(_lines, [&](const Line& line) { return Holds(line); });
  }

  // Drops what the box cannot hold and makes room for the ellipsis.
  void Cut() {
    const auto last = std::ranges::find_if(_lines, [&](const Line& line) {
      // Keeps lines up to the first that is too wide or whose successor is too low. The test for
      // the last line comes first, as it has no successor to look at.
      return &line == &_lines.back() || line.Width > _limit.x || !HoldsHeight(*(&line + 1));
    });
    _lines.erase(last + 1, _lines.end());
    _ellipsisWidth = EllipsisOf(_text.Type).second.Advance * _size;

    Line& line = _lines.back();
    const std::size_t end = line.End;
    float width = _ellipsisWidth;
    line.End = line.Begin;
    line.Width = width;
    // With a limit of 100.05, an ellipsis of 15 and characters of 10, eight fit and the width is
    // 95. Blanks use up room but do not move the end, so the ellipsis follows the last visible
    // character. If nothing fits, the ellipsis stands alone.
    for (std::size_t i = line.Begin; i < end && width + WidthAt(i) <= _limit.x; ++i) {
      width += WidthAt(i);
      if (IsBlank(i)) continue;
      line.End = i + 1;
      line.Width = width;
    }
  }

  void Place(TextLayout& layout) const {
    layout.Size = _size;
    layout.Extent = Extent();
    layout.Lines = _lines;
    layout.Cells.resize(_lines.back().End);
    // Half of the spare room goes above at an alignment of 0.5. Where the text is larger than the
    // box this is negative, and it sticks out on both sides.
    const float top = (_format.Box.y - layout.Extent.y) * _format.Alignment.y;
    for (std::size_t index = 0; index < _lines.size(); ++index) {
      Line& line = layout.Lines[index];
      line.Left = (_format.Box.x - line.Width) * _format.Alignment.x;
      line.Top += top;
      line.Baseline += top;
      float x = line.Left;
      // Goes through the line from left to right as drawn, but stores each cell under its
      // character's own index.
      for (const std::size_t i : VisualOrder(line)) {
        layout.Cells[i] = {x, WidthAt(i), SizeAt(i), index, _text.Characters[i].Level % 2 == 1};
        x += WidthAt(i);
      }
    }
    if (_ellipsisWidth > 0) layout.EllipsisX = layout.Lines.back().Left + layout.Lines.back().Width - _ellipsisWidth;
  }

 private:
  static float Bottom(const Line& line) { return line.Top + line.Height; }

  // The first line shows however low the box is.
  bool HoldsHeight(const Line& line) const { return line.Begin == 0 || Bottom(line) <= _limit.y; }
  bool Holds(const Line& line) const { return line.Width <= _limit.x && HoldsHeight(line); }
  bool IsBlank(std::size_t i) const { return _text.Source.Text[i] == U' ' || _text.Source.Text[i] == U'\n'; }
  float WidthAt(std::size_t i) const { return _text.Characters[i].Advance * SizeAt(i); }
  // Tagged sizes are worked out at full size and then scaled together. In a label of 20 shrunk to
  // 10, a run of 30 becomes 15. The format's size is a divisor and must not be zero.
  float SizeAt(std::size_t i) const { return _text.Source.StyleAt(i).SizeFrom(_format.Size) * _size / _format.Size; }

  std::size_t LineEnd(std::size_t begin) {
    const std::u32string& characters = _text.Source.Text;
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
      if (characters[i] == U'\n') return i + 1;
      width += WidthAt(i);
      // The first character always stays, so every line advances. Blanks may hang over the edge,
      // and a cluster is never split.
      if (!_format.Wrap || i == begin || IsBlank(i) || !_text.Characters[i].StartsCluster) continue;
      // Noted before the width is checked, so a line may also end right before the character that
      // is too much.
      if (MayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
      if (width <= _limit.x) continue;
      if (lastBreak > begin) return lastBreak;
      // No break was found, so the word itself is split here. Only a word of up to 28 characters
      // counts as broken and makes FittingSize go on shrinking.
      _breaksWord |= WordLengthAt(i) <= LongestWord;
      return i;
    }
    return characters.size();
  }

  // Counted no further than it takes to tell that it is too long.
  std::size_t WordLengthAt(std::size_t index) const {
    std::size_t begin = index;
    std::size_t end = index;
    while (begin > 0 && !IsBlank(begin - 1) && end - begin <= LongestWord) --begin;
    while (end < _text.Characters.size() && !IsBlank(end) && end - begin <= LongestWord) ++end;
    return end - begin;
  }

  std::size_t InkEnd(const Line& line) const {
    std::size_t end = line.End;
    while (end > line.Begin && IsBlank(end - 1)) --end;
    return end;
  }

  void AddLine(std::size_t begin, std::size_t end) {
    Line line{.Begin = begin, .End = end, .Top = _lines.empty() ? 0 : Bottom(_lines.back())};
    // An empty line takes the label's size, or it would have no height. Otherwise the largest
    // character decides.
    float size = begin == end ? _size : 0;
    for (std::size_t i = begin, inkEnd = InkEnd(line); i < end; ++i) {
      size = std::max(size, SizeAt(i));
      if (i < inkEnd) line.Width += WidthAt(i);
    }
    const float capHeight = FontFace::Get(FaceOf(_text.Type.Family, _text.Type.Weight)).CapHeight();
    line.Height = size * _format.LineHeight;
    // At size 20, a line height of 1.25 and capitals of 0.7 em, the line is 25 high and the
    // baseline lies 19.5 below its top, leaving 5.5 above and below the capitals.
    line.Baseline = line.Top + (line.Height + size * capHeight) / 2;
    _lines.push_back(line);
  }

  // From the deepest level up, every stretch at that level or deeper is turned around. Closing blanks stay last.
  std::vector<std::size_t> VisualOrder(const Line& line) const {
    std::vector<std::size_t> order(line.End - line.Begin);
    std::iota(order.begin(), order.end(), line.Begin);
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(InkEnd(line) - line.Begin);
    // For the levels 0 1 1 2 2 1, the first pass gives the order 0 1 2 4 3 5 and the second 0 5 3
    // 4 2 1.
    for (const int level : {2, 1}) {
      const auto isDeep = [&](std::size_t i) { return _text.Characters[i].Level >= level; };
      for (auto from = order.begin(); from != end;) {
        from = std::find_if(from, end, isDeep);
        const auto to = std::find_if_not(from, end, isDeep);
        std::reverse(from, to);
        from = to;
      }
    }
    return order;
  }

  const ShapedText& _text;
  const TextFormat& _format;
  float _size;
  glm::vec2 _limit;
  std::vector<Line> _lines;
  float _ellipsisWidth = 0;
  bool _breaksWord = false;
};

// The largest size at which the text fits with its words whole. Failing that, a word that is too long at any size is
// no reason to shrink the rest.
float FittingSize(const ShapedText& text, const TextFormat& format) {
  // With a size of 10 and a least size of 14 this is 10, so text never grows to reach the least
  // size.
  const float least = std::clamp(format.MinSize, std::min(1.0f, format.Size), format.Size);
  std::optional<float> withBrokenWords;
  // From 20 the sizes are 20, 19.2, 18.4 and so on. The least size itself is tried before giving
  // up.
  for (float size = format.Size;; size = std::max(least, size * ShrinkStep)) {
    if (const Flow flow(text, format, size); flow.Fits()) {
      if (!flow.BreaksWord()) return size;
      if (!withBrokenWords) withBrokenWords = size;
    }
    if (size <= least) return withBrokenWords.value_or(least);
  }
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format) {
  Flow flow(text, format, format.Overflow == TextOverflow::Shrink ? FittingSize(text, format) : format.Size);
  // Asked before the cut, so it stays true for a text that was shortened.
  Overflows = !flow.Fits();
  if (Overflows && format.Overflow != TextOverflow::Spill) flow.Cut();
  flow.Place(*this);
}

glm::vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format) {
  return Flow(text, format, format.Size).Extent();
}

std::optional<std::size_t> TextLayout::CharacterAt(glm::vec2 point) const {
  for (const Line& line : Lines) {
    if (point.y < line.Top || point.y >= line.Top + line.Height) continue;
    for (std::size_t i = line.Begin; i < line.End; ++i)
      if (point.x >= Cells[i].Left && point.x < Cells[i].Left + Cells[i].Width) return i;
  }
  return std::nullopt;
}

std::size_t TextLayout::NearestCaret(glm::vec2 point) const {
  // A point below all lines gets the last one, which the search leaves out and returns when
  // nothing matches. There must be at least one line.
  const auto line = std::find_if(Lines.begin(), Lines.end() - 1,
                                 [&](const Line& candidate) { return point.y < candidate.Top + candidate.Height; });
  // The place after a line's last character belongs to the next line.
  const std::size_t last = line + 1 == Lines.end() ? line->End : line->End - 1;
  std::size_t nearest = line->Begin;
  // On a tie the later caret wins. Behind a left-to-right ligature, whose other characters have no
  // width, this picks the place after the whole of it.
  for (std::size_t caret = line->Begin + 1; caret <= last; ++caret)
    if (std::abs(CaretX(caret) - point.x) <= std::abs(CaretX(nearest) - point.x)) nearest = caret;
  return nearest;
}

std::size_t TextLayout::CaretLine(std::size_t caret) const {
  return caret < Cells.size() ? Cells[caret].LineIndex : Lines.size() - 1;
}

float TextLayout::CaretX(std::size_t caret) const {
  if (caret < Cells.size()) return Cells[caret].Left + (Cells[caret].RightToLeft ? Cells[caret].Width : 0);
  // Must come before the cells are used: an empty text, or one cut down to its ellipsis, may have
  // none.
  if (Lines.back().Begin == Lines.back().End) return Lines.back().Left;
  return Cells.back().Left + (Cells.back().RightToLeft ? 0 : Cells.back().Width);
}

std::pair<FaceId, ShapedGlyph> EllipsisOf(const Typeface& typeface) {
  constexpr std::u32string_view Ellipsis = U"…";
  const FaceId face = FindFace(typeface.Family, typeface.Weight, Ellipsis[0]).value_or(FaceId::InterRegular);
  // The advance is in ems, which is why Cut multiplies it by the size.
  return {face, FontFace::Get(face).Shape(Ellipsis, 0, 1, false).at(0)};
}

}  // namespace corvane::engine
