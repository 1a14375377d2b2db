/*
 * Reads the theme's button styles into a map by name and hands out copies of them. The map is
 * filled once, at the first lookup, and both ButtonStyle::Named and the codec search it through
 * FindStyle. A name that is not there throws from Named and fails the read with the offending JSON
 * from the codec.
 */
#include "game/ui/button_style.h"

#include <fmt/format.h>

#include "core/text.h"
#include "engine/scene/settings.h"
#include "engine/scene/theme.h"
#include "engine/text/label.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::ui {
namespace {

/// A <ButtonStyle> of the theme. Hovering and pressing show by the control's own feedback.
struct Entry {
  static void Describe(Fields<Entry>& f) {
    f("name", &Entry::Name).Required();
    f("shape", &Entry::Shape);
    f("ink", &Entry::Ink).Required();
    f("disabledShape", &Entry::DisabledShape);
    f("disabledInk", &Entry::DisabledInk);
  }

  std::string Name;
  engine::Sprite Shape;
  LabelStyle Ink;
  std::optional<engine::Sprite> DisabledShape;
  std::optional<LabelStyle> DisabledInk;
};

using Styles = std::map<std::string, ButtonStyle, std::less<>>;

Styles ReadStyles() {
  Styles styles;
  for (const engine::Markup& markup : engine::Theme::Current().Entries("ButtonStyle")) {
    const auto entry = engine::ReadMarkup<Entry>(markup);
    // When two entries share a name the later one wins, as it refills all five states.
    ButtonStyle& style = styles[entry.Name];
    style.Background.Values.fill(entry.Shape);
    style.Label.Values.fill(entry.Ink);
    // The last of the five states is the disabled one, so the fill must come first. The four
    // before it keep the same shape and ink.
    style.Background.Values.back() = entry.DisabledShape.value_or(entry.Shape);
    // Without an ink of its own the disabled label turns muted but keeps its weight: "dim Regular"
    // becomes muted Regular, so the text does not change thickness.
    style.Label.Values.back() = entry.DisabledInk.value_or(LabelStyle{engine::ThemeColor("muted"), entry.Ink.Weight});
  }
  return styles;
}

const ButtonStyle* FindStyle(std::string_view name) {
  // Like the theme itself, this outlives a restart.
  static const Styles styles = ReadStyles();
  const auto found = styles.find(name);
  return found == styles.end() ? nullptr : &found->second;
}

}  // namespace

void LabelStyle::ApplyTo(engine::Graphic& graphic) const {
  graphic.SetColor(Color);
  // A style without a weight leaves the label's present weight alone.
  if (auto* label = dynamic_cast<engine::Label*>(&graphic); label && Weight) label->SetWeight(*Weight);
}

ButtonStyle ButtonStyle::Named(std::string_view name) {
  if (const ButtonStyle* style = FindStyle(name)) return *style;
  throw std::invalid_argument(fmt::format("The theme has no button style \"{}\"", name));
}

}  // namespace corvane::ui

void corvane::Codec<corvane::ui::LabelStyle>::Read(ui::LabelStyle& style, const Json& json, ReadContext& context) {
  const std::vector<std::string> words = SplitWords(FromJson<std::string>(json, context));
  // "dim" gives a colour alone and "dim Regular" both parts; an empty text or three words fail.
  if (words.empty() || words.size() > 2) context.FailExpected("a colour and perhaps a weight", json);
  ReadValue(style.Color, Json(words.front()), context);
  if (words.size() == 2) ReadValue(style.Weight, Json(words.back()), context);
}

void corvane::Codec<corvane::ui::ButtonStyle>::Read(ui::ButtonStyle& style, const Json& json, ReadContext& context) {
  const ui::ButtonStyle* found = ui::FindStyle(FromJson<std::string>(json, context));
  if (!found) context.FailExpected("a button style of the theme", json);
  style = *found;
}
