#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::ui {

/// One block of a notice, as a flat record of texts. "type" is Text, Bullet, Block, Padding, ConfirmationField or
/// Buttons; docs/ui_kit.md lists the other keys.
struct ComponentData {
  /// Empty for a missing key.
  std::string Get(std::string_view key) const;
  std::string Type() const { return Get("type"); }
  std::string Value() const { return Get("value"); }
  /// 0 where it is missing or no number.
  int Order() const;
  /// The look of a button row's slot, "l" or "r"; none for a slot without a text.
  std::optional<NoticeButtonData> Slot(std::string_view slot) const;

  std::map<std::string, std::string, std::less<>> Entries;
  /// Only a request can ask for a typed confirmation.
  NoticeConfirmationFieldData Confirmation;
};

/// What a notice shows: read from JSON, so that one translation can describe a whole notice, or built from a request.
struct PopupDataTest {
  static void Describe(Fields<PopupDataTest>& f);
  /// None for a text that is no layout, as an ordinary headline is not.
  static std::optional<PopupDataTest> Parse(std::string_view text);
  /// `footer` follows the message, and does not count towards the length at which that scrolls.
  static PopupDataTest Of(const NoticePopupSignal& request, std::string_view message, std::string_view footer);

  bool Scrolls() const;
  float FrameWidth() const;
  /// By their order; equal ones as they are listed.
  std::vector<ComponentData> SortedComponents() const;

  std::string Name;
  std::string Header;
  std::string Color;
  std::string Scroll;
  std::string Width;
  std::vector<ComponentData> Components;
  /// A row of buttons kept with the layout. The notice shows the buttons of its components; a built layout leaves this
  /// unset.
  std::optional<ComponentData> Buttons;
};

}  // namespace corvane::ui
