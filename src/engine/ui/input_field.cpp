/*
 * Lets the player edit text by keyboard and pointer, with the text, caret and selection held in a
 * TextEditor and shown through a label and a cursor. Player input goes through Edit, which makes
 * the change, calls Refresh and then tells listeners what differs. Being selected starts an
 * editing session. Deselecting, disabling, submitting and cancelling all lead to EndEditing, which
 * closes a session once however many of them reach it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "core/fields.h"
#include "core/text.h"
#include "engine/input/event_system.h"
#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/scene/theme.h"
#include "engine/text/label.h"
#include "engine/ui/text_cursor.h"

namespace corvane::engine {
namespace {

constexpr char32_t PasswordDot = U'•';
// Further out than a line is expected to reach, so that the nearest caret to it is the line's
// first or last.
constexpr float FarAway = 10'000;

}  // namespace

CORVANE_COMPONENT(InputField);

void InputField::Describe(Fields<InputField>& f) {
  f.Base<Selectable>();
  f("label", &InputField::_label).Required();
  f("placeholder", &InputField::_placeholder);
  f("whenFocused", &InputField::_whenFocused);
  f("password", &InputField::_password);
  f.Setter("limit", [](InputField& field, int limit) { field._editor.Limit = limit; });
  f.Setter("multiLine", [](InputField& field, bool multiLine) { field._editor.MultiLine = multiLine; });
  // Goes straight to the editor, with no event and no Refresh; Awake shows the text once the label
  // is there.
  f.Setter("text", [](InputField& field, std::string text) { field._editor.SetText(text); });
  f("onValueChanged", &InputField::OnValueChanged);
  f("onSubmit", &InputField::OnSubmitted);
  f("onEndEdit", &InputField::OnEndEdit);
}

// Every change of text, caret or selection goes through here.
template <class Change>
void InputField::Edit(Change change) {
  const auto selection = [this] { return std::pair<int, int>(_editor.SelectionStart(), _editor.SelectionEnd()); };
  const std::string text = Text();
  const auto [start, end] = selection();
  change();
  Refresh();
  // A caret that merely moves is not reported: going from 3-3 to 4-4 stays silent, while 2-5
  // collapsing to 5-5 is sent, so listeners learn that the selection is gone. Both events come
  // after Refresh, when the label already shows the new text.
  if (selection() != std::pair(start, end) && (start != end || _editor.HasSelection()))
    OnSelectionChanged(selection().first, selection().second);
  if (Text() != text) OnValueChanged(Text());
}

void InputField::SetText(std::string_view text) {
  if (text != Text()) Edit([&] { _editor.SetText(text); });
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  if (text != Text()) _editor.SetText(text);
  // Leaves out Edit, and with it both events, so the label has to be refreshed here.
  Refresh();
}

void InputField::SetCharacterLimit(int limit) {
  _editor.Limit = limit;
  // Text that is already too long is cut through SetText, so listeners hear of the loss.
  if (limit > 0) SetText(TruncateUtf16(Text(), limit));
}

void InputField::SetPassword(bool password) {
  _password = password;
  Refresh();
}

void InputField::Awake() {
  _label->SetLiteral(true);
  _label->SetOverflow(TextOverflow::Spill);
  _label->SetWrap(_editor.MultiLine);
  _label->GetRect().Resized += {this, &InputField::KeepCaretInView};
  // As a child of the label, the cursor moves along when KeepCaretInView shifts the label.
  _cursor = SceneObject::Create("Cursor", _label).AddComponent<TextCursor>();
  _cursor->GetRect().Stretch();
  _cursor->SetColor(ThemeColor("accent"));
  Refresh();
}

void InputField::OnDisable() {
  Unfocus();
  Selectable::OnDisable();
}

void InputField::DoStateTransition(SelectionState state, bool instant) {
  Selectable::DoStateTransition(state, instant);
  if (state == SelectionState::Disabled) Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!event.IsPrimary() || !IsInteractable()) return;
  // Found before Select, because starting to edit can scroll the label and the press would then
  // fall on another character. For the same reason of order, Shift is tested against the session
  // before this press: it can't extend a selection in a field that was not being edited.
  const std::size_t caret = _label->Layout().NearestCaret(_label->ScreenToLayout(event.Position));
  const bool selecting = _editing && Input::Current().IsHeld(Key::Shift);
  Select();
  Edit([&] {
    _editor.MoveTo(caret, selecting);
    // In a password a double click falls through to selecting everything, so it doesn't show where
    // a word ends.
    if (event.ClickCount == 2 && !_password)
      _editor.SelectWord();
    else if (event.ClickCount >= 2)
      _editor.SelectAll();
  });
}

bool InputField::AcceptsDrag(const PointerEvent& event) {
  const glm::vec2 way = glm::abs(event.Position - event.PressPosition);
  // A single line takes only drags that go more across than down: 12 across and 5 down selects
  // text, 5 across and 12 down is refused.
  return _editing && (_editor.MultiLine || way.x > way.y);
}

void InputField::OnDrag(const PointerEvent& event) {
  Edit([&] { _editor.MoveTo(_label->Layout().NearestCaret(_label->ScreenToLayout(event.Position)), true); });
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  // A second selection during a session must not get past here, or the half-edited text would
  // replace the original that Escape brings back.
  if (_editing || !IsActiveAndEnabled() || !IsInteractable()) return;
  _editing = true;
  _canceled = false;
  _original = Text();
  if (Window* window = Window::Current()) window->StartTextInput(GetRect().ScreenRect());
  Refresh();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  EndEditing();
}

void InputField::Unfocus() {
  EventSystem* events = FindSystem<EventSystem>();
  if (events && events->Selected() == &Node()) events->Select(nullptr);
  // Clearing the selection may already have ended the session through OnDeselect; this call covers
  // a field that was not the selected one, and otherwise does nothing.
  EndEditing();
}

void InputField::EndEditing() {
  // The flag drops first, so the Refresh inside Edit hides the cursor and scrolls back to the
  // start, and a repeated call returns without a second OnEndEdit.
  if (!std::exchange(_editing, false)) return;
  if (Window* window = Window::Current()) window->StopTextInput();
  Edit([&] { _editor.MoveTo(_editor.Caret()); });
  OnEndEdit(Text());
}

void InputField::OnText(const std::string& text) {
  if (_editing) Edit([&] { _editor.Insert(text); });
}

// Every key is the field's while it edits, so that typing sets off no shortcut of the game's.
bool InputField::OnKey(const InputEvent& event) {
  if (!_editing) return false;
  if (event.Code == Key::Escape)
    Cancel();
  else if (event.Code == Key::Tab)
    FocusNeighbour(event.Shift ? -1 : 1);
  else if (event.Code == Key::Enter && _editor.MultiLine && !event.Shift && !event.Control)
    OnText("\n");
  else if (event.Code == Key::Enter)
    Submit();
  else
    Edit([&] { OnEditingKey(event); });
  return true;
}

void InputField::OnEditingKey(const InputEvent& event) {
  // Control with Alt is how some keyboards type "@" and "{".
  if (event.Control && !event.Alt && OnShortcut(event.Code)) return;
  const auto step = event.Control ? TextEditor::Step::Word : TextEditor::Step::Character;
  // Up and Down aim for the caret's present x on the neighbouring line. Home and End keep to the
  // line only in a multi-line field without Control; otherwise they go to the ends of the whole
  // text.
  const float x = _label->Layout().CaretX(_editor.Caret());
  const bool byLine = _editor.MultiLine && !event.Control;
  switch (event.Code) {
    case Key::Backspace: return _editor.Erase(-1, step);
    case Key::Delete: return _editor.Erase(1, step);
    case Key::Left: return _editor.Move(-1, step, event.Shift);
    case Key::Right: return _editor.Move(1, step, event.Shift);
    case Key::Up: return _editor.MoveTo(CaretOnLine(-1, x), event.Shift);
    case Key::Down: return _editor.MoveTo(CaretOnLine(1, x), event.Shift);
    case Key::Home: return _editor.MoveTo(byLine ? CaretOnLine(0, -FarAway) : 0, event.Shift);
    case Key::End: return _editor.MoveTo(byLine ? CaretOnLine(0, FarAway) : _editor.Characters().size(), event.Shift);
    default: return;
  }
}

bool InputField::OnShortcut(Key key) {
  Window* window = Window::Current();
  // Settled before anything is changed. Cutting needs it as much as copying does, so a password,
  // or a cut without a window, loses no text.
  const bool mayCopy = window && !_password && _editor.HasSelection();
  if (key == Key::A) _editor.SelectAll();
  if (key == Key::V && window) _editor.Insert(window->Clipboard());
  if ((key == Key::C || key == Key::X) && mayCopy) window->SetClipboard(_editor.SelectedText());
  if (key == Key::X && mayCopy) _editor.Erase(-1, TextEditor::Step::Character);
  // Control with a letter that does nothing here is still used up, so it isn't handled as an
  // editing key. Others, such as Control+Left, go on to the switch in OnEditingKey.
  return key >= Key::A && key <= Key::Z;
}

std::size_t InputField::CaretOnLine(int linesDown, float x) const {
  const TextLayout& layout = _label->Layout();
  const int line = static_cast<int>(layout.CaretLine(_editor.Caret())) + linesDown;
  // Up from the first line goes to the start of the text, and Down from the last line to its end.
  if (line < 0) return 0;
  if (line >= std::ssize(layout.Lines)) return _editor.Characters().size();
  return layout.NearestCaret({x, layout.Lines[line].Baseline});
}

void InputField::Submit() {
  // Copied first, because Unfocus raises OnEndEdit and a listener there may change the text.
  // Listeners get OnEndEdit before OnSubmitted.
  const std::string text = Text();
  Unfocus();
  OnSubmitted(text);
}

void InputField::Cancel() {
  // Set before Unfocus so that WasCanceled already answers true inside OnEndEdit. Putting the text
  // back raises OnValueChanged if it had changed.
  _canceled = true;
  SetText(_original);
  Unfocus();
}

// Only fields that the player could tap count, so the focus never
// passes to a parked screen or behind a popup.
void InputField::FocusNeighbour(int direction) {
  const auto outOfReach = [this](const Ref<InputField>& field) {
    // This field stays in the list whatever covers it, since its place there is the starting point
    // for the step.
    if (field == this) return false;
    const PointerHit hit = GetSystem<EventSystem>().HitFirst(field->GetRect().ScreenRect().Center());
    return !field->IsInteractable() || !hit.Target || !hit.Target->IsWithin(field->Node());
  };
  std::vector<Ref<InputField>> fields = Node().Root().GetComponentsInChildren<InputField>();
  std::erase_if(fields, outOfReach);
  const auto own = std::ranges::find_if(fields, [this](const Ref<InputField>& field) { return field == this; });
  // Adding the size keeps the index from going negative: from the first of three fields, going
  // back gives (0 - 1 + 3) % 3 = 2, the last. A field with no reachable neighbour comes round to
  // itself.
  InputField& next = *fields[(own - fields.begin() + direction + std::ssize(fields)) % std::ssize(fields)];
  next.Select();
  next.Edit([&] { next._editor.SelectAll(); });
}

void InputField::Refresh() {
  if (!_label) return;
  const std::u32string& characters = _editor.Characters();
  // One dot stands for each character, so the editor's caret positions also hold in the label's
  // layout.
  _label->SetText(_password ? ToUtf8(std::u32string(characters.size(), PasswordDot)) : Text());
  if (_placeholder) _placeholder->SetEnabled(characters.empty());
  if (_whenFocused) _whenFocused->SetActive(_editing);
  // Until Awake has made the cursor, only the text and the parts around it are brought up to date.
  if (!_cursor) return;
  _cursor->SetEnabled(_editing);
  _cursor->Show(_editor.SelectionStart(), _editor.SelectionEnd());
  KeepCaretInView();
}

void InputField::KeepCaretInView() {
  if (_editing) {
    const TextLayout& layout = _label->Layout();
    const glm::vec2 view = _label->GetRect().Size() - BothSides(_label->Padding());
    const TextLayout::Line& line = layout.Lines[layout.CaretLine(_editor.Caret())];
    const glm::vec2 caret(layout.CaretX(_editor.Caret()), line.Top);
    const glm::vec2 end(layout.CaretX(_editor.Characters().size()), layout.Extent.y);
    // First gives back scroll that the text no longer needs, so deleting leaves no gap at the end.
    // The place after the last character counts too, in case it lies beyond Extent.
    _scroll = glm::min(_scroll, glm::max(glm::max(end, layout.Extent) - view, 0.0f));
    // Scrolls just far enough: with a view 100 wide and the caret at 130, a scroll of 0 becomes
    // 30. The outer min comes last, so the caret's near edge wins if the view is smaller than the
    // line.
    _scroll = glm::min(glm::max(_scroll, caret + glm::vec2(0, line.Height) - view), caret);
    _scroll[_editor.MultiLine ? Horizontal : Vertical] = 0;
  } else {
    _scroll = {0, 0};
  }
  // Scroll counts right and down, while the label moves left and up to reveal what lies there.
  _label->GetRect().SetAnchoredPosition({-_scroll.x, _scroll.y});
}

}  // namespace corvane::engine
