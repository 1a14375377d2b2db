#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/callback.h"
#include "core/fields_fwd.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace corvane::engine {

// The values of the parameters in its object's localized text.
class LocalizationParameters : public Component, public IParameterProvider {
 public:
  static void Describe(Fields<LocalizationParameters>& f);

  // The text shows the new value at once.
  void Set(std::string_view name, std::string value);
  std::optional<std::string> GetParameterValue(std::string_view name) override;

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

// Keeps the Label of its object showing a term in the current language. `<Label term="..."/>` adds one. Disable it to
// give the label a text of your own, which would otherwise last only until the language changes or the object is next
// activated.
class LocalizedText : public Component {
 public:
  using Requires = Components<Label>;
  static void Describe(Fields<LocalizedText>& f);

  const std::string& Term() const { return _term; }
  // Shows at once, on an inactive object too. A missing term is reported and shows as nothing; an empty key leaves the
  // label alone.
  LocalizedText& SetTerm(std::string_view key);
  // Shows what `text` gives, now and after each change of language: for a text that a service translates, such as an
  // item's name. A term set later takes its place.
  LocalizedText& SetText(Callback<std::string()> text);
  LocalizedText& SetParameter(std::string_view name, std::string value);

  Label& GetLabel() const;
  void Refresh();

 private:
  void Awake() override;
  void OnEnable() override { Refresh(); }

  std::string _term;
  Callback<std::string()> _text;
};

// Keeps `label` showing what `text` gives in the current language, through the label's own LocalizedText.
LocalizedText& ShowLocalized(Label& label, Callback<std::string()> text);

}  // namespace corvane::engine
