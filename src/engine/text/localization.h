#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/event.h"
#include "core/owned.h"
#include "engine/scene/system.h"
#include "engine/text/term_source.h"

namespace corvane::platform {
class Preferences;
}

namespace corvane::engine {

class SceneObject;

// Answers the {[NAME]} parameters of texts: for all of them once added to the Localization, or, as a component, for
// those of its object.
class IParameterProvider {
 public:
  // Nothing leaves the name to the other providers.
  virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;

 protected:
  ~IParameterProvider() = default;
};

// Names and their values. A value that is a term's key stands for its translation; see Verbatim for players' texts.
using TermParameters = std::vector<std::pair<std::string, std::string>>;

// The terms and the current language. assets/terms is the first source, and each folder within it is another.
class Localization : public System {
 public:
  static constexpr std::string_view MainSource = "Corvane";

  static Localization& Get() { return GetSystem<Localization>(); }
  Localization();

  std::vector<Ref<TermSource>> Sources() const;
  Ref<TermSource> FindSource(std::string_view name) const;
  TermSource& AddSource(std::string name, std::filesystem::path folder);
  // Imports every source again; false if any had faults.
  bool UpdateSources();

  // Names, such as "English".
  std::vector<std::string> Languages() const;
  const std::string& Language() const { return _language; }
  // "en"
  std::string_view LanguageCode() const;
  bool IsRightToLeft() const;
  // Takes a name in any case, or a code such as "de" or "de_AT". False, and no change, if no source has the language.
  bool SetLanguage(std::string_view nameOrCode);
  // Switches to the language stored there, if any, and stores each change from now on. The preferences must outlive
  // the engine.
  void RememberLanguageIn(platform::Preferences& preferences);

  bool HasTerm(std::string_view key) const;
  // The keys up to their last "/".
  const std::set<std::string>& Categories() const { return _categories; }

  // The text as it stands in its source. A missing term gives nothing, and is no error.
  std::optional<std::string> Find(std::string_view key) const;
  // The same with parameters filled in, by the providers on `object` and then the global ones.
  std::optional<std::string> Translate(std::string_view key, const SceneObject* object = nullptr) const;
  // Logs an error, once, for a term that should exist and does not: journeys and the template test fail on it.
  bool Require(std::string_view key);

  // Fills in from `values`, then from the providers. A parameter that nobody answers stays as it is written.
  std::string ApplyParameters(std::string_view text, const TermParameters& values = {},
                              const SceneObject* object = nullptr) const;
  void AddProvider(Ref<IParameterProvider> provider);
  void RemoveProvider(const Ref<IParameterProvider>& provider);

  // Raises Localized and then rewrites every localized text: for when a global parameter has changed.
  void LocalizeAll();

  // Raised when the language or a source has changed, and in the first frame.
  Event<> Localized;

 private:
  friend class LocalizedText;

  void OnInput() override;
  void OnSourceUpdated();
  std::optional<std::string> FindParameter(std::string_view name, const TermParameters& values,
                                           const SceneObject* object) const;

  std::vector<Owned<TermSource>> _sources;
  std::vector<Ref<IParameterProvider>> _providers;
  std::set<std::string> _categories;
  std::set<std::string, std::less<>> _missing;
  std::string _language = "English";
  Callback<void()> _storeLanguage;
  Event<> _texts;
  mutable int _depth = 0;
  bool _started = false;
};

// The translation of a term that must exist: Localize("Shop/price", {{"AMOUNT", "25"}}). Empty if it does not.
std::string Localize(std::string_view key, const TermParameters& values = {});

}  // namespace corvane::engine
