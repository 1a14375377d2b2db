/*
 * Finds the text of a term by asking the sources in the order they were added: the first that has
 * it in the current language wins. Parameters are then filled in, and a value may itself name a
 * term, so filling in calls itself. A change of language or of a source ends in LocalizeAll, which
 * tells the listeners of Localized first and the localized texts second.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <array>

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/text.h"
#include "engine/scene/component.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace corvane::engine {
namespace {

constexpr std::string_view LanguagePreference = "language";
constexpr std::string_view ParameterOpen = "{[";
constexpr std::string_view ParameterClose = "]}";
// Terms may name each other, so they may do so in a circle.
constexpr int DeepestNesting = 4;

struct KnownLanguage {
  std::string_view Name;
  std::string_view Code;
  bool RightToLeft = false;
};

constexpr std::array KnownLanguages = {KnownLanguage{"English", "en"}, KnownLanguage{"German", "de"},
                                       KnownLanguage{"Arabic", "ar", true}, KnownLanguage{"Hebrew", "he", true}};

// A language outside the table gets an empty code and runs left to right.
KnownLanguage Describe(std::string_view language) {
  const auto found = std::ranges::find(KnownLanguages, language, &KnownLanguage::Name);
  return found == KnownLanguages.end() ? KnownLanguage{} : *found;
}

}  // namespace

CORVANE_SYSTEM(Localization, -100);

Localization::Localization() {
  const std::filesystem::path root = platform::PackagedDataFolder() / "assets/terms";
  AddSource(std::string(MainSource), root);
  // The set sorts the folders, as a directory is listed in no particular order and the order of
  // the sources decides which of two equal keys is found.
  std::set<std::filesystem::path> folders;
  std::error_code missing;
  // Given an error code, the iterator of a missing folder is simply empty instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(root, missing))
    if (entry.is_directory()) folders.insert(entry.path());
  for (const std::filesystem::path& folder : folders) AddSource(folder.filename().string(), folder);
}

std::vector<Ref<TermSource>> Localization::Sources() const {
  std::vector<Ref<TermSource>> sources;
  sources.reserve(_sources.size());
  for (const auto& source : _sources) sources.emplace_back(*source);
  return sources;
}

Ref<TermSource> Localization::FindSource(std::string_view name) const {
  for (const auto& source : _sources)
    if (source->Name() == name) return *source;
  return {};
}

TermSource& Localization::AddSource(std::string name, std::filesystem::path folder) {
  TermSource& source = *_sources.emplace_back(MakeOwned<TermSource>(std::move(name), std::move(folder)));
  // Comes before the import, so that an update raised during it is heard.
  source.Updated += {this, &Localization::OnSourceUpdated};
  source.Import();
  return source;
}

bool Localization::UpdateSources() {
  bool sound = true;
  // The &= has no short cut: the sources after a faulty one are imported too. The loop runs over a
  // copy of the list, so a listener may add a source meanwhile.
  for (const Ref<TermSource>& source : Sources()) sound &= source->Import();
  return sound;
}

void Localization::OnSourceUpdated() {
  _categories.clear();
  for (const auto& source : _sources)
    for (const TermSource::Term& term : source->Terms())
      if (const std::size_t slash = term.Key.rfind('/'); slash != std::string::npos)
        _categories.insert(term.Key.substr(0, slash));
  LocalizeAll();
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> languages;
  for (const auto& source : _sources)
    for (const std::string& language : source->Languages())
      if (std::ranges::count(languages, language) == 0) languages.push_back(language);
  return languages;
}

std::string_view Localization::LanguageCode() const {
  return Describe(_language).Code;
}
bool Localization::IsRightToLeft() const {
  return Describe(_language).RightToLeft;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
  // "de_AT" is cut to "de" for the comparison of codes, while names are compared whole.
  const std::string_view code = nameOrCode.substr(0, nameOrCode.find_first_of("-_"));
  for (const std::string& language : Languages()) {
    // The test for an empty code matters: without it, an empty argument would match the first
    // language that the table lacks.
    if (!EqualsIgnoreCase(language, nameOrCode) && (code.empty() || !EqualsIgnoreCase(Describe(language).Code, code)))
      continue;
    // Choosing the current language again succeeds, but stores and raises nothing.
    if (std::exchange(_language, language) != language) {
      _storeLanguage();
      LocalizeAll();
    }
    return true;
  }
  return false;
}

void Localization::RememberLanguageIn(platform::Preferences& preferences) {
  // Switches before the callback is set, so the language just read is not written straight back.
  SetLanguage(preferences.GetString(LanguagePreference));
  _storeLanguage = {this, [this, &preferences] { preferences.SetString(LanguagePreference, _language); }};
}

bool Localization::HasTerm(std::string_view key) const {
  return std::ranges::any_of(_sources, [&](const auto& source) { return source->Contains(key); });
}

std::optional<std::string> Localization::Find(std::string_view key) const {
  for (const auto& source : _sources)
    if (auto text = source->Find(key, _language)) return text;
  return std::nullopt;
}

std::optional<std::string> Localization::Translate(std::string_view key, const SceneObject* object) const {
  const std::optional<std::string> text = Find(key);
  return text ? std::optional(ApplyParameters(*text, {}, object)) : std::nullopt;
}

bool Localization::Require(std::string_view key) {
  if (HasTerm(key)) return true;
  // The set remembers the keys already reported, so a text that is refreshed often logs its
  // missing term once.
  if (_missing.emplace(key).second) Log::Error("Missing term: {}", key);
  return false;
}

std::string Localization::ApplyParameters(std::string_view text, const TermParameters& values,
                                          const SceneObject* object) const {
  // Ends a circle of terms: the fifth level returns its text with the parameters unfilled. The
  // depth is a member, so a provider that translates something while it answers counts as well.
  if (_depth >= DeepestNesting) return std::string(text);
  ++_depth;
  const ScopeExit leave([this] { --_depth; });

  std::string result;
  for (;;) {
    // If no opening is found, the search for the closing starts past the end and fails too, so one
    // test covers both.
    const std::size_t close = text.find(ParameterClose, text.find(ParameterOpen));
    if (close == std::string_view::npos) return result.append(text);
    // Takes the last opening before the closing: "{[A {[B]}" asks for "B" and keeps "{[A " as
    // text.
    const std::size_t open = text.rfind(ParameterOpen, close);
    const std::size_t name = open + ParameterOpen.size();
    const std::size_t end = close + ParameterClose.size();
    if (const auto value = FindParameter(text.substr(name, close - name), values, object)) {
      const std::optional<std::string> term = Find(*value);
      // A translated value is filled in with the same values and object. A plain one goes in as it
      // is, and is not searched for parameters.
      result.append(text.substr(0, open)).append(term ? ApplyParameters(*term, values, object) : *value);
    } else {
      result.append(text.substr(0, end));
    }
    text.remove_prefix(end);
  }
}

std::optional<std::string> Localization::FindParameter(std::string_view name, const TermParameters& values,
                                                       const SceneObject* object) const {
  for (const auto& [key, value] : values)
    if (key == name) return value;
  // The object's providers come before the global ones. They are gathered in a list of their own,
  // so a provider may add or remove others while it answers.
  auto providers = object ? object->GetComponents<IParameterProvider>() : std::vector<Ref<IParameterProvider>>();
  providers.insert(providers.end(), _providers.begin(), _providers.end());
  for (const Ref<IParameterProvider>& provider : providers)
    if (auto value = provider ? provider->GetParameterValue(name) : std::nullopt) return value;
  return std::nullopt;
}

void Localization::AddProvider(Ref<IParameterProvider> provider) {
  // A provider added twice is held once, and moves to the end. Removing also drops references
  // whose provider is gone.
  RemoveProvider(provider);
  _providers.push_back(std::move(provider));
}

void Localization::RemoveProvider(const Ref<IParameterProvider>& provider) {
  std::erase_if(_providers, [&](const Ref<IParameterProvider>& known) { return !known || known == provider; });
}

void Localization::LocalizeAll() {
  // Goes first, so that parameters changed by a listener are already in the texts rewritten next.
  Localized();
  _texts();
}

void Localization::OnInput() {
  // The first frame raises the event alone; the texts are not rewritten.
  if (!std::exchange(_started, true)) Localized();
}

std::string Localize(std::string_view key, const TermParameters& values) {
  Localization& localization = Localization::Get();
  return localization.Require(key) ? localization.ApplyParameters(*localization.Find(key), values) : std::string();
}

}  // namespace corvane::engine
