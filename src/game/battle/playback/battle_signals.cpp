/*
 * Prepares combat text for the signals that carry it to a guard. The constructors that take a term
 * translate it, fill in one parameter and pass the finished text to the first constructor.
 */
#include "game/battle/playback/battle_signals.h"

#include <fmt/format.h>

#include "core/text.h"
#include "engine/text/localization.h"

namespace corvane::battle {
namespace {

std::string Translate(std::string_view term, std::string parameter, std::string value) {
  const auto& localization = engine::Localization::Get();
  const std::optional<std::string> text = localization.Find(term);
  // An unknown term gives empty text rather than the term itself.
  if (!text) return {};
  // A blank value, spaces included, leaves the translated text as it is, with no parameter
  // applied.
  if (Trim(value).empty()) return *text;
  return localization.ApplyParameters(*text, {{std::move(parameter), std::move(value)}});
}

}  // namespace

BattleCombatTextSignal::BattleCombatTextSignal(battle::CombatTextType type, std::string text, Source source)
    : CombatTextType(type), CombatText(std::move(text)), SourceGuardObject(std::move(source)) {}

BattleCombatTextSignal::BattleCombatTextSignal(battle::CombatTextType type, std::string_view term,
                                               std::string_view value, Source source)
    : BattleCombatTextSignal(type, Translate(term, "STRING", std::string(value)), std::move(source)) {}

BattleCombatTextSignal::BattleCombatTextSignal(battle::CombatTextType type, std::string_view term, int amount,
                                               Source source)
    : BattleCombatTextSignal(type, Translate(term, "AMOUNT", fmt::to_string(amount)), std::move(source)) {}

// The amount is not rounded: 12.5 enters the text as "12.5".
BattleCombatTextSignal::BattleCombatTextSignal(battle::CombatTextType type, std::string_view term, float amount,
                                               Source source)
    : BattleCombatTextSignal(type, Translate(term, "AMOUNT", fmt::to_string(amount)), std::move(source)) {}

}  // namespace corvane::battle
