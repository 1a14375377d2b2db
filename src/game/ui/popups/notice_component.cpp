/*
 * Draws the blocks of a notice and keeps them for reuse. The pool's Spawn picks an idle block of
 * the wanted type or makes one, moves it into the popup's column and calls Initialize, which fills
 * it from a ComponentData record; Despawn moves it back under the home node. Blocks reach back
 * into their popup: texts go through Resolve, buttons report to Answer, and the confirmation field
 * switches the accept button on and off. As a block outlives the notice that it was made for,
 * Initialize has to overwrite whatever the last one left.
 */
#include "game/ui/popups/notice_component.h"

#include "core/enum_names.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/icon.h"
#include "engine/text/localized_text.h"
#include "engine/ui/input_field.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_layout.h"
#include "game/ui/popups/notice_popup.h"

namespace corvane::ui {
namespace {

// Spawn accepts these types only, and each is also the end of a template's name: "Text" is made
// from "ui/notice/NoticePopup_Text".
constexpr std::array<std::string_view, 6> Types{"Text", "Bullet", "Block", "Padding", "ConfirmationField", "Buttons"};

/// A paragraph or a bullet line.
class NoticeText : public NoticeComponent {
 public:
  static void Describe(Fields<NoticeText>& f) { f("label", &NoticeText::_label).Required(); }

  void Initialize(NoticePopup& popup, const ComponentData& data) override {
    _label->SetText(popup.Resolve(data.Value()));
  }

 private:
  Ref<engine::Label> _label;
};

class NoticeBlock final : public NoticeText {
 public:
  static void Describe(Fields<NoticeBlock>& f) {
    f.Base<NoticeText>();
    f("red", &NoticeBlock::_red).Required();
    f("green", &NoticeBlock::_green).Required();
    f("blue", &NoticeBlock::_blue).Required();
  }

  void Initialize(NoticePopup& popup, const ComponentData& data) override {
    NoticeText::Initialize(popup, data);
    const std::string color = data.Get("color");
    // The names are matched exactly; a missing or unknown one gives blue.
    GetComponent<engine::Graphic>()->SetColor(color == "Red" ? _red : color == "Green" ? _green : _blue);
  }

 private:
  engine::Color _red, _green, _blue;
};

class NoticePadding final : public NoticeComponent {
  static constexpr float Small = 10, Medium = 20, Large = 30;

 public:
  void Initialize(NoticePopup&, const ComponentData& data) override {
    const std::string size = ToUpper(data.Value());
    // A built layout asks for "l", which becomes "L" and so 30; a missing or unknown size gives
    // 10.
    GetRect().SetHeight(size == "L" ? Large : size == "M" ? Medium : Small);
  }
};

class NoticeConfirmationField final : public NoticeComponent {
 public:
  static void Describe(Fields<NoticeConfirmationField>& f) {
    f("input", &NoticeConfirmationField::_input).Required();
    f("header", &NoticeConfirmationField::_header).Required();
    f.Operation("Check", &NoticeConfirmationField::Check);
  }

  void Initialize(NoticePopup& popup, const ComponentData& data) override {
    _popup = popup;
    _expected = data.Confirmation.ConfirmationString;
    _input->SetTextWithoutNotify("");
    // The text was cleared without a notification, so the check is run by hand. It holds the
    // accept button back when a text is expected, and releases it when none is, since the empty
    // input then matches.
    Check();
    if (_expected.empty()) return SetActive(false);
    _header->SetText(popup.Resolve(data.Confirmation.ConfirmHeader));
    _input->Placeholder()->SetText(popup.Resolve(data.Confirmation.ConfirmPlaceholder));
    // Counted in UTF-16 units: an expected "RESET" limits the input to 5.
    _input->SetCharacterLimit(static_cast<int>(Utf16Length(_expected)));
  }

 private:
  // The match is exact, including case and spaces.
  void Check() { _popup->SetConfirmationAccepted(_input->Text() == _expected); }

  Ref<engine::InputField> _input;
  Ref<engine::Label> _header;
  Ref<NoticePopup> _popup;
  std::string _expected;
};

class NoticeButtons final : public NoticeComponent {
  using Side = NoticePopup::Side;

 public:
  static void Describe(Fields<NoticeButtons>& f) {
    f("left", &NoticeButtons::_left).Required();
    f("center", &NoticeButtons::_center).Required();
    f("right", &NoticeButtons::_right).Required();
    f("blueStyle", &NoticeButtons::_blue).Required();
    f("redStyle", &NoticeButtons::_red).Required();
    f("greenStyle", &NoticeButtons::_green).Required();
  }

  void Initialize(NoticePopup& popup, const ComponentData& data) override {
    const auto left = data.Slot("l");
    const auto right = data.Slot("r");
    // The middle place is used only when exactly one slot is filled. "Center" with just "r" shows
    // that look in the middle; "Center" with both slots shows them at the sides.
    const bool centered = data.Value() == "Center" && left.has_value() != right.has_value();
    Load(popup, Side::Left, *_left, centered ? std::nullopt : left);
    Load(popup, Side::Center, *_center, !centered ? std::nullopt : left ? left : right);
    Load(popup, Side::Right, *_right, centered ? std::nullopt : right);
    // This also sets the button's interactable state, so a reused row does not keep that of an
    // earlier notice.
    popup.SetAcceptButton(_right);
  }

 private:
  void Load(NoticePopup& popup, Side side, KelmarButton& button, const std::optional<NoticeButtonData>& look) const {
    button.SetActive(look.has_value());
    if (!look) return;
    // The row is reused, and without this a click would also answer the notices that it served
    // before.
    button.OnClick.Clear();
    button.OnClick += {&popup, [&popup, side] { popup.Answer(side); }};

    // The layout gives only the look. Sound and connectivity check come from the request's button
    // on this side, or from the defaults, which clear earlier settings.
    const NoticeButtonData asked = popup.Button(side).value_or(NoticeButtonData{});
    button.OverrideAudio = asked.OverrideAudio;
    button.CheckConnectivity = asked.CheckConnectivity;

    button.ChangeStyle(StyleOf(look->Background));
    button.GetComponentInChildren<engine::LocalizedText>()->SetTerm("Common/Button/" +
                                                                    EnumName(look->LocalizedTextIdentifier));
    // An earlier notice may have switched the icon off, so inactive children are searched too.
    const auto icon = button.GetComponentInChildren<engine::Icon>(engine::Inactive::Include);
    icon->SetActive(look->Icon != ButtonIconType::None);
    icon->SetIcon(look->Icon == ButtonIconType::Tick ? "check" : "close");
    icon->SetFaceColor(look->IconColor);
  }

  const ButtonStyle& StyleOf(BackgroundColorType color) const {
    return color == BackgroundColorType::Red ? _red : color == BackgroundColorType::Green ? _green : _blue;
  }

  Ref<KelmarButton> _left, _center, _right;
  ButtonStyle _blue, _red, _green;
};

}  // namespace

CORVANE_COMPONENT(NoticeText);
CORVANE_COMPONENT(NoticeBlock);
CORVANE_COMPONENT(NoticePadding);
CORVANE_COMPONENT(NoticeConfirmationField);
CORVANE_COMPONENT(NoticeButtons);

Ref<NoticeComponent> NoticeComponentPool::Spawn(NoticePopup& popup, const ComponentData& data,
                                                engine::SceneObject& column) {
  const std::string type = data.Type();
  if (std::ranges::find(Types, type) == Types.end()) return {};

  auto& made = _made[type];
  // The parent is the only mark of an idle block; entries with an empty Ref are passed over.
  const auto idle = std::ranges::find_if(
      made, [this](const Ref<NoticeComponent>& block) { return block && _home == block->Node().GetParent(); });
  const Ref<NoticeComponent> component =
      idle != made.end()
          ? *idle
          : made.emplace_back(engine::Instantiate<NoticeComponent>("ui/notice/NoticePopup_" + type, column));
  component->Node().SetParent(column);
  component->SetActive(true);
  // Comes after SetActive(true), because a confirmation field that expects no text hides itself in
  // here.
  component->Initialize(popup, data);
  return component;
}

void NoticeComponentPool::Despawn(const Ref<NoticeComponent>& component) {
  const bool ours = std::ranges::any_of(
      _made, [&](const auto& made) { return std::ranges::find(made.second, component) != made.second.end(); });
  // Refuses a block that the pool did not make, and one that already lies under the home node, as
  // after a second return.
  if (!ours || _home == component->Node().GetParent()) {
    Log::Warning("NoticeComponentPool: Component doesn't belong to this pool.");
    return;
  }
  component->SetActive(false);
  component->Node().SetParent(_home);
}

}  // namespace corvane::ui
