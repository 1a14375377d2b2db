#pragma once

#include <string>
#include <string_view>

#include "core/callback.h"

namespace corvane::engine {

// A text being edited, with its caret and selection. Positions count characters, and never fall within an accented
// letter or a joined emoji. A value, owned by an InputField.
class TextEditor {
 public:
  // Asked about each typed or pasted character, with the text and the position where it would go. It returns the
  // character to insert, or zero to refuse it.
  using Validator = Callback<char32_t(const std::string& text, int position, char32_t character)>;

  enum class Step { Character, Word };

  const std::u32string& Characters() const { return _text; }
  std::string Text() const;
  // Puts the caret at the end. The limit applies, the validator does not.
  void SetText(std::string_view text);

  std::size_t Caret() const { return _caret; }
  std::size_t SelectionStart() const { return std::min(_caret, _anchor); }
  std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
  bool HasSelection() const { return _caret != _anchor; }
  std::string SelectedText() const;

  void MoveTo(std::size_t position, bool selecting = false);
  // `direction` is -1 or 1.
  void Move(int direction, Step step, bool selecting);
  void SelectAll();
  void SelectWord();

  // Replaces the selection with as much of `text` as is allowed and fits. If none is, the selection stays.
  void Insert(std::string_view text);
  // Removes the selection or, without one, a step from the caret.
  void Erase(int direction, Step step);

  int Limit = 0;  // In UTF-16 units, as the backend counts; zero for none.
  bool MultiLine = false;
  Validator Validate;

 private:
  std::size_t Neighbour(int direction, Step step) const;
  char32_t Admit(char32_t character) const;

  std::u32string _text;
  std::size_t _caret = 0;
  std::size_t _anchor = 0;
};

}  // namespace corvane::engine
