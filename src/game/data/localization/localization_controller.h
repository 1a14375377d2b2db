#pragma once

#include <optional>

#include "core/lifecycle.h"
#include "core/object.h"
#include "core/shared.h"
#include "engine/text/localization.h"
#include "game/app/app_fwd.h"
#include "game/data/localization/i_localization_controller.h"
#include "platform/platform_fwd.h"

namespace corvane::data {

/// The game's side of `engine::Localization`. A service. It lets a text embed another term, as in "{[Common/XP]}", and
/// imports the terms again when the backend says that they have changed.
class LocalizationController final : public Object,
                                     public ILocalizationController,
                                     public engine::IParameterProvider,
                                     public IInitializable,
                                     public IDisposable {
 public:
  /// The parameter that a term writes as {[PICTURES]}: the address under which the backend serves its pictures.
  static constexpr std::string_view PicturesParameter = "PICTURES";

  LocalizationController(Shared<platform::PlatformServices> platform, Shared<app::VersionInformation> version);

  void Initialize() override;
  void Dispose() override;

  int Priority() const override { return 1; }
  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  std::string CurrentLanguage() const override;
  void SetCurrentLanguage(std::string_view name) override;
  std::vector<std::string> Languages() const override;
  const std::string& CurrentSource() const override { return _currentSource; }
  void SetCurrentSource(std::string_view name) override;
  std::vector<std::string> Sources() const override;
  std::string CurrentVersion() const override;
  std::string CurrentSheetName() const override;
  using ILocalizationController::GetTranslation;
  std::string GetTranslation(std::string_view identifier, const engine::SceneObject* parent = nullptr) const override;
  std::vector<std::string> GetTermsList(std::string_view prefix) const override;
  engine::Sprite CurrentFlag() const override;
  engine::Sprite GetFlag(std::string_view country) const override;
  void ResetCache() override;

  std::optional<std::string> GetParameterValue(std::string_view name) override;

 private:
  void RemoteSettingsOnUpdated();

  engine::Localization& _localization = engine::Localization::Get();
  Shared<platform::PlatformServices> _platform;
  Shared<app::VersionInformation> _version;
  std::string _currentSource{engine::Localization::MainSource};
  /// The first source: its update says that the terms are in.
  Ref<engine::TermSource> _watchedSource;
  bool _isInitialized = false;
};

}  // namespace corvane::data
