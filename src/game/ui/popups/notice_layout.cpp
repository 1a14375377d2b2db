/*
 * Turns a notice request or a JSON text into the layout that a notice shows. Parse reads JSON
 * through the codec and the described fields, while Of builds the same structure from a request,
 * so the popup handles both alike. Each block is a flat map from key to text, and the typed
 * getters interpret the texts only when asked, falling back to defaults. Button looks therefore
 * pass through text: WriteSlot stores the enum names and Slot reads them back, without the click
 * action.
 */
#include "game/ui/popups/notice_layout.h"

#include "core/enum_names.h"
#include "core/fields.h"
#include "core/text.h"

template <>
struct corvane::Codec<corvane::ui::ComponentData> {
  static void Read(ui::ComponentData& data, const Json& json, ReadContext& context) {
    if (!json.is_object()) context.FailExpected("a component", json);
    for (const auto& [key, value] : json.get_object()) {
      // Values that are no strings are kept as their JSON text, so an order given as 2 or as "2"
      // reads the same.
      data.Entries[std::string(key)] = value.is_string() ? std::string(value.get_string()) : WriteJson(value);
    }
  }
  static Json Write(const ui::ComponentData& data) { return ToJson(data.Entries); }
};

namespace corvane::ui {
namespace {

// In UTF-16 units: a message of 800 stays fixed, one of 801 scrolls.
constexpr std::size_t LongestUnscrolled = 800;
constexpr float NormalWidth = 460;
constexpr float WideWidth = 780;

ComponentData Block(std::string type, std::string value = {}) {
  return {.Entries = {{"type", std::move(type)}, {"value", std::move(value)}}};
}

ComponentData Ordered(ComponentData block, int order) {
  block.Entries["order"] = std::to_string(order);
  return block;
}

void WriteSlot(ComponentData& row, const std::string& slot, const std::optional<NoticeButtonData>& button) {
  // With no keys written, Slot later reports this slot as empty.
  if (!button) return;
  row.Entries[slot + "text"] = EnumName(button->LocalizedTextIdentifier);
  row.Entries[slot + "color"] = EnumName(button->Background);
  row.Entries[slot + "icon"] = EnumName(button->Icon);
  // These names carry the tint through the text form. White is written as "Blue", and IconColorOf
  // turns that, like other unknown names, back into white.
  row.Entries[slot + "iconColor"] = button->IconColor == engine::Color::White ? "Blue"
                                    : button->IconColor == UIColors::Negative ? "Red"
                                                                              : "Green";
}

engine::Color IconColorOf(std::string_view name) {
  return name == "Red" ? UIColors::Negative : name == "Green" ? UIColors::Positive : engine::Color::White;
}

ComponentData ButtonRow(const NoticePopupSignal& request) {
  const bool both = request.ButtonLeftData && request.ButtonRightData;
  ComponentData row = Block("Buttons", both ? "Both" : request.ButtonCenterData ? "Center" : "Side");
  WriteSlot(row, "l", request.ButtonLeftData);
  WriteSlot(row, "r", request.ButtonRightData);
  // A middle button alone finds "l" empty and goes into "r"; next to a left button it overwrites
  // "l". Either way one slot is filled, which the row needs to show it in the middle.
  WriteSlot(row, row.Slot("l") ? "l" : "r", request.ButtonCenterData);
  return row;
}

}  // namespace

std::string ComponentData::Get(std::string_view key) const {
  const auto found = Entries.find(key);
  return found == Entries.end() ? std::string() : found->second;
}

int ComponentData::Order() const {
  return ParseInt(Get("order")).value_or(0);
}

std::optional<NoticeButtonData> ComponentData::Slot(std::string_view slot) const {
  const std::string prefix(slot);
  const ButtonTextId text = ParseEnum<ButtonTextId>(Get(prefix + "text")).value_or(ButtonTextId::None);
  // A missing or unknown text name counts as no button, whatever the other keys say. Bad values in
  // those only fall back to blue, no icon and a white tint.
  if (text == ButtonTextId::None) return std::nullopt;
  return NoticeButtonData{
      .LocalizedTextIdentifier = text,
      .Background = ParseEnum<BackgroundColorType>(Get(prefix + "color")).value_or(BackgroundColorType::Blue),
      .Icon = ParseEnum<ButtonIconType>(Get(prefix + "icon")).value_or(ButtonIconType::None),
      .IconColor =
          IconColorOf(Entries.contains(prefix + "iconColor") ? Get(prefix + "iconColor") : Get(prefix + "iconcolor"))};
}

void PopupDataTest::Describe(Fields<PopupDataTest>& f) {
  f("name", &PopupDataTest::Name);
  f("header", &PopupDataTest::Header);
  f("color", &PopupDataTest::Color);
  f("scroll", &PopupDataTest::Scroll);
  f("width", &PopupDataTest::Width);
  f("components", &PopupDataTest::Components);
  f("buttons", &PopupDataTest::Buttons).WriteNull();
}

std::optional<PopupDataTest> PopupDataTest::Parse(std::string_view text) {
  const auto json = TryParseJson(text);
  // A headline such as "42" is valid JSON but no object, so it is still taken as plain text.
  if (!json || !json->is_object()) return std::nullopt;
  try {
    return FromJson<PopupDataTest>(*json);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// The order numbers are 1 for the text and 2 for its padding. An error or a warning is "Red" even
// if the request is also marked green.
PopupDataTest PopupDataTest::Of(const NoticePopupSignal& request, std::string_view message, std::string_view footer) {
  PopupDataTest layout{.Name = request.Headline,
                       .Header = request.Headline,
                       .Color = request.IsError || request.IsWarning ? "Red"
                                : request.IsGreen                    ? "Green"
                                                                     : "Blue",
                       .Scroll = Utf16Length(message) > LongestUnscrolled ? "True" : "False",
                       .Width = "normal",
                       .Components = {Ordered(Block("Text", std::string(message).append(footer)), 1),
                                      Ordered(Block("Padding", "l"), 2)}};
  if (request.ConfirmationFieldData) {
    ComponentData field = Ordered(Block("ConfirmationField"), 3);
    const NoticeConfirmationFieldData& asked = *request.ConfirmationFieldData;
    // Unless both header and placeholder are given, the confirmation stays empty; the field then
    // hides itself and leaves the accept button enabled.
    if (!asked.ConfirmHeader.empty() && !asked.ConfirmPlaceholder.empty()) field.Confirmation = asked;
    layout.Components.push_back(std::move(field));
    layout.Components.push_back(Ordered(Block("Padding", "l"), 4));
  }
  // The buttons come last: third, or fifth after a confirmation field and its padding.
  layout.Components.push_back(Ordered(ButtonRow(request), request.ConfirmationFieldData ? 5 : 3));
  return layout;
}

bool PopupDataTest::Scrolls() const {
  return EqualsIgnoreCase(Scroll, "true");
}

float PopupDataTest::FrameWidth() const {
  // Compared exactly; anything but "wide" gives the normal width of 460.
  return Width == "wide" ? WideWidth : NormalWidth;
}

std::vector<ComponentData> PopupDataTest::SortedComponents() const {
  std::vector<ComponentData> sorted;
  for (const ComponentData& component : Components) {
    // Inserting behind equal orders keeps them as listed: orders 2, 1, 2 become 1, first 2, second
    // 2. A block without an order counts as 0 and so comes before these.
    sorted.insert(std::ranges::upper_bound(sorted, component.Order(), {}, &ComponentData::Order), component);
  }
  return sorted;
}

}  // namespace corvane::ui
