#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/core_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "platform/platform_fwd.h"

namespace corvane::devtools {

/// One button of the debug panel, which its sender adds or takes away.
struct DebugRequest {
  enum class EAction { Add, Remove };

  /// Blank files it under "Undefined".
  std::string group;
  std::string text;
  /// The button's second line, and the entry's key within its group.
  std::string description;
  Callback<void()> onClick;
  EAction action = EAction::Add;
};

/// Asks the debug panel to add or remove buttons, in order. Known as `DebugPanel::Signal`.
struct DebugPanelSignal {
  std::vector<DebugRequest> Request;
};

class DebugButton final : public engine::Component {
 public:
  static void Describe(Fields<DebugButton>& f);

  void Setup(const DebugRequest& request);

 private:
  void OnClick() { _onClick(); }

  Ref<engine::Label> _label;
  Ref<engine::Label> _description;
  Callback<void()> _onClick;
};

/// The developer's panel of buttons that services register at run time, sorted into groups: first a button per
/// group, then that group's entries. It lies on the static canvas of development builds, behind its open button.
class DebugPanel final : public engine::Component {
 public:
  using Signal = DebugPanelSignal;

  static constexpr const char* Errors = "Errors";
  static constexpr const char* Account = "Account";
  static constexpr const char* Tutorial = "Tutorial";
  static constexpr const char* Requests = "Requests";
  static constexpr const char* Rendering = "Rendering";
  static constexpr const char* Info = "Info";
  static constexpr const char* Testing = "Testing";
  static constexpr const char* Undefined = "Undefined";
  static constexpr std::array DefaultGroups{Errors, Account, Tutorial, Requests, Rendering, Info, Testing, Undefined};

  static constexpr const char* EmailKey = "debug_player_email";
  static constexpr const char* AccountNumberKey = "debug_player_account_number";

  static void Describe(Fields<DebugPanel>& f);

  void OnDebugSignalReceived(const Signal& signal);
  void ActivateGroup(std::string group);
  void BackToGroups();
  /// Back to the groups, and the open button shown or hidden.
  void ToggleButton(bool state);
  void SetDebugEmail(std::string text);
  void Open();
  void Close();

  /// The entries of a group, in order; for a look from outside.
  std::vector<std::string> EntriesOf(const std::string& group) const;

 private:
  using Group = OrderedMap<std::string, DebugRequest>;

  void Awake() override;
  void OnDestroy() override;
  void ProcessActions(DebugRequest request);
  void UpdateButtons();
  void ShowButton(const DebugRequest& request);

  Ref<SignalBus> _bus;
  Shared<platform::PlatformServices> _platform;
  OrderedMap<std::string, Group> _entries;
  std::vector<Ref<DebugButton>> _buttons;
  std::vector<Ref<DebugButton>> _cachedButtons;
  Ref<engine::SceneObject> _panel;
  Ref<engine::SceneObject> _container;
  Ref<engine::SceneObject> _buttonStore;
  Ref<engine::InputField> _emailInput;
  Ref<engine::SceneObject> _openButton;
  Ref<engine::SceneObject> _backButton;
  Ref<engine::Label> _heading;
  engine::Template _buttonTemplate;
  bool _viewingGroup = false;
  std::string _group;

 public:
  using Services = engine::Injected<&DebugPanel::_bus, &DebugPanel::_platform>;
};

}  // namespace corvane::devtools
