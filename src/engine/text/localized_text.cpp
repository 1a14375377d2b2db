/*
 * Writes a translated text into the Label beside it, taken either from a term or from a callback;
 * setting one clears the other. Every change passes through Refresh, as do enabling and the event
 * that Localization raises for its texts.
 */
#include "engine/text/localized_text.h"

#include "core/fields.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(LocalizationParameters);
CORVANE_COMPONENT(LocalizedText);

void LocalizationParameters::Describe(Fields<LocalizationParameters>& f) {
  f("values", &LocalizationParameters::_values);
}

void LocalizationParameters::Set(std::string_view name, std::string value) {
  _values[std::string(name)] = std::move(value);
  // Without a LocalizedText the value is merely kept, for one that asks later.
  if (LocalizedText* text = Node().TryGet<LocalizedText>()) text->Refresh();
}

std::optional<std::string> LocalizationParameters::GetParameterValue(std::string_view name) {
  const auto found = _values.find(name);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void LocalizedText::Describe(Fields<LocalizedText>& f) {
  f.Property("term", &LocalizedText::Term, &LocalizedText::SetTerm);
}

LocalizedText& LocalizedText::SetTerm(std::string_view key) {
  _term = key;
  _text = {};
  Refresh();
  return *this;
}

LocalizedText& LocalizedText::SetText(Callback<std::string()> text) {
  _term.clear();
  _text = std::move(text);
  Refresh();
  return *this;
}

LocalizedText& LocalizedText::SetParameter(std::string_view name, std::string value) {
  Node().GetOrAddComponent<LocalizationParameters>().Set(name, std::move(value));
  return *this;
}

Label& LocalizedText::GetLabel() const {
  return *GetComponent<Label>();
}

void LocalizedText::Refresh() {
  // Asks only whether the component itself is enabled, so a term set on an inactive object still
  // reaches the label.
  if (!IsEnabled()) return;
  if (_text) return GetLabel().SetText(_text());
  if (_term.empty()) return;
  Localization& localization = Localization::Get();
  GetLabel().SetText(localization.Require(_term) ? *localization.Translate(_term, &Node()) : "");
}

void LocalizedText::Awake() {
  Localization::Get()._texts += {this, [this] {
                                   // Unlike Refresh, this skips inactive objects, which catch up
                                   // in OnEnable.
                                   if (IsActiveAndEnabled()) Refresh();
                                 }};
}

LocalizedText& ShowLocalized(Label& label, Callback<std::string()> text) {
  LocalizedText& localized = label.Node().GetOrAddComponent<LocalizedText>();
  // Must come before SetText, because Refresh does nothing while the component is disabled.
  localized.SetEnabled(true);
  return localized.SetText(std::move(text));
}

}  // namespace corvane::engine
