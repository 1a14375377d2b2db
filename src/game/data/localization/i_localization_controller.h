#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "game/app/i_gs_initialize.h"

namespace corvane::data {

/// The current language and the translation of terms.
///
/// A term that must exist is better read with `engine::Localize`, or shown by a `LocalizedText`: they report a miss.
class ILocalizationController : public app::IGSInitialize {
 public:
  /// A name such as "English", which is also the term that shows it.
  virtual std::string CurrentLanguage() const = 0;
  /// Takes the name in any case. One that is not listed changes nothing.
  virtual void SetCurrentLanguage(std::string_view name) = 0;
  virtual std::vector<std::string> Languages() const = 0;

  virtual const std::string& CurrentSource() const = 0;
  virtual void SetCurrentSource(std::string_view name) = 0;
  virtual std::vector<std::string> Sources() const = 0;
  virtual std::string CurrentVersion() const = 0;
  /// The first source's name and the version that the deployment gives it, for the version label.
  virtual std::string CurrentSheetName() const = 0;

  /// "category/identifier", or the identifier alone for a blank category.
  static std::string GetTerm(std::string_view identifier, std::string_view category);

  /// With the parameters that the providers on `parent` and the global ones answer. Empty for a missing term.
  virtual std::string GetTranslation(std::string_view identifier,
                                     const engine::SceneObject* parent = nullptr) const = 0;
  std::string GetTranslation(std::string_view identifier, std::string_view category,
                             const engine::SceneObject* parent = nullptr) const {
    return GetTranslation(GetTerm(identifier, category), parent);
  }
  /// The keys of the current source that start with the prefix, in its order.
  virtual std::vector<std::string> GetTermsList(std::string_view prefix) const = 0;

  virtual engine::Sprite CurrentFlag() const = 0;
  /// Empty for a country without one.
  virtual engine::Sprite GetFlag(std::string_view country) const = 0;

  /// Imports every source again.
  virtual void ResetCache() = 0;
};

}  // namespace corvane::data
