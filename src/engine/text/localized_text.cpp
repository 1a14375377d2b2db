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
  if (_term.empty() || !IsEnabled()) return;
  Localization& localization = Localization::Get();
  GetLabel().SetText(localization.Require(_term) ? *localization.Translate(_term, &Node()) : "");
}

void LocalizedText::Awake() {
  Localization::Get()._texts += {this, [this] {
                                   if (IsActiveAndEnabled()) Refresh();
                                 }};
}

}  // namespace corvane::engine
