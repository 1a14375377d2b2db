#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/text_editor.h"

namespace corvane::engine {

class Label;
class TextCursor;

// A field that the player types into; the theme's <TextField> has all its parts. It edits while it has the focus.
// Enter submits (Shift+Enter in a multi-line field), Escape puts back what was there, and Tab goes to the next field.
// Its label must fill a masked parent, within which it is moved to keep the caret in view.
class InputField : public Selectable, public IDragHandler {
 public:
  static void Describe(Fields<InputField>& f);

  InputField() { _sinksWhenPressed = false; }

  std::string Text() const { return _editor.Text(); }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  // In UTF-16 units; zero for none.
  int CharacterLimit() const { return _editor.Limit; }
  void SetCharacterLimit(int limit);
  // A password shows as dots and cannot be copied.
  bool IsPassword() const { return _password; }
  void SetPassword(bool password);
  void SetValidator(TextEditor::Validator validator) { _editor.Validate = std::move(validator); }

  Ref<Label> TextLabel() const { return _label; }
  Ref<Label> Placeholder() const { return _placeholder; }

  // Select() starts editing.
  bool IsFocused() const { return _editing; }
  void Unfocus();
  // Whether the last editing ended with Escape.
  bool WasCanceled() const { return _canceled; }

  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  bool OnKey(const InputEvent& event) override;
  void OnText(const std::string& text) override;

  Event<const std::string&> OnValueChanged;
  // Enter. Editing has ended by then, so a listener may call Select to go on.
  Event<const std::string&> OnSubmitted;
  // Editing has ended, however it did.
  Event<const std::string&> OnEndEdit;
  // The selection's start and end, which are equal when there is none any more.
  Event<int, int> OnSelectionChanged;

 protected:
  void Awake() override;
  void OnDisable() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  template <class Change>
  void Edit(Change change);
  bool OnShortcut(Key key);
  void OnEditingKey(const InputEvent& event);
  std::size_t CaretOnLine(int linesDown, float x) const;
  void Submit();
  void Cancel();
  void FocusNeighbour(int direction);
  void EndEditing();
  void Refresh();
  void KeepCaretInView();

  TextEditor _editor;
  Ref<Label> _label;
  Ref<Label> _placeholder;
  Ref<SceneObject> _whenFocused;
  Ref<TextCursor> _cursor;
  std::string _original;
  glm::vec2 _scroll{0};
  bool _password = false;
  bool _editing = false;
  bool _canceled = false;
};

}  // namespace corvane::engine
