/*
 * Edits a UTF-32 string through a caret and an anchor, with the selection lying between them.
 * Changes to the text finish in MoveTo, which brings the caret back into range and out of the
 * middle of a cluster. Insert tries its work on a copy, so refused input leaves the original as it
 * was.
 */
#include "engine/ui/text_editor.h"

#include <algorithm>

#include "core/text.h"
#include "engine/text/unicode.h"

namespace corvane::engine {
namespace {

// Keeps a paste of a whole file from stalling a field that has no limit of its own.
constexpr int GreatestLength = 10'000;

}  // namespace

std::string TextEditor::Text() const {
  return ToUtf8(_text);
}

void TextEditor::SetText(std::string_view text) {
  _text = ToUtf32(TruncateUtf16(text, Limit > 0 ? Limit : GreatestLength));
  MoveTo(_text.size());
}

std::string TextEditor::SelectedText() const {
  return ToUtf8(_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::MoveTo(std::size_t position, bool selecting) {
  _caret = std::min(position, _text.size());
  while (ContinuesCluster(_text, _caret)) ++_caret;
  if (!selecting) _anchor = _caret;
}

// With a selection and no extending, the caret goes to the selection's edge on that side and takes
// no further step.
void TextEditor::Move(int direction, Step step, bool selecting) {
  if (HasSelection() && !selecting)
    MoveTo(direction < 0 ? SelectionStart() : SelectionEnd());
  else
    MoveTo(Neighbour(direction, step), selecting);
}

void TextEditor::SelectAll() {
  _anchor = 0;
  _caret = _text.size();
}

void TextEditor::SelectWord() {
  _anchor = _caret;
  while (_anchor > 0 && !IsWhiteSpace(_text[_anchor - 1])) --_anchor;
  while (_caret < _text.size() && !IsWhiteSpace(_text[_caret])) ++_caret;
}

void TextEditor::Insert(std::string_view text) {
  TextEditor edited = *this;
  if (HasSelection()) edited.Erase(-1, Step::Character);
  const std::size_t start = edited._caret;
  // Counted after the selection is gone: with a limit of 5 and "ell" selected in "hello", there is
  // room for 3 units.
  int room = (Limit > 0 ? Limit : GreatestLength) - static_cast<int>(Utf16Length(edited.Text()));
  for (const char32_t typed : ToUtf32(text)) {
    // Asks the copy, so the validator sees the characters accepted so far.
    const char32_t character = edited.Admit(typed);
    if (!character) continue;
    room -= static_cast<int>(Utf16Length(ToUtf8({&character, 1})));
    if (room < 0) break;
    edited._text.insert(edited._caret++, 1, character);
  }
  if (edited._caret == start) return;
  _text = std::move(edited._text);
  MoveTo(edited._caret);
}

void TextEditor::Erase(int direction, Step step) {
  // Moving the caret alone turns the step into a selection, which the next line erases. At the
  // edge of the text it is empty.
  if (!HasSelection()) _caret = Neighbour(direction, step);
  _text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  MoveTo(SelectionStart());
}

// The ends are checked before isStop, which reads the characters on both sides. A word step
// forward from the start of "ab  cd" stops at 4, before the "c".
std::size_t TextEditor::Neighbour(int direction, Step step) const {
  const auto isStop = [&](std::size_t at) {
    if (step == Step::Word) return IsWhiteSpace(_text[at - 1]) && !IsWhiteSpace(_text[at]);
    return !ContinuesCluster(_text, at);
  };
  const std::size_t end = direction < 0 ? 0 : _text.size();
  std::size_t at = _caret;
  while (at != end) {
    at += direction;
    if (at == end || isStop(at)) break;
  }
  return at;
}

char32_t TextEditor::Admit(char32_t character) const {
  if (character == U'\t' || (character == U'\n' && !MultiLine)) character = U' ';
  // Must precede the control test, which would drop a line break. The validator is not asked about
  // one.
  if (character == U'\n') return character;
  if (CategoryOf(character) == UnicodeCategory::Control) return 0;
  return Validate ? Validate(Text(), static_cast<int>(_caret), character) : character;
}

}  // namespace corvane::engine
