/*
 * Keeps the registered buttons in ordered groups and draws either the list of groups or the
 * entries of one group. Signals change the entries first and redraw only if the present view is
 * concerned. Each redraw passes through `UpdateButtons`, which parks the shown buttons in a store
 * and takes them out again through `ShowButton`, creating one only when the store has none left.
 */
#include "game/devtools/debug_panel.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "game/app/string_extensions.h"
#include "platform/platform_services.h"

namespace corvane::devtools {

CORVANE_COMPONENT(DebugButton);
CORVANE_COMPONENT(DebugPanel);

void DebugButton::Describe(Fields<DebugButton>& f) {
  f("label", &DebugButton::_label).Required();
  f("description", &DebugButton::_description).Required();
  f.Operation("OnClick", &DebugButton::OnClick);
}

void DebugButton::Setup(const DebugRequest& request) {
  _label->SetText(request.text);
  _description->SetText(request.description);
  _onClick = request.onClick;
}

void DebugPanel::Describe(Fields<DebugPanel>& f) {
  f("panel", &DebugPanel::_panel).Required();
  f("container", &DebugPanel::_container).Required();
  f("buttonStore", &DebugPanel::_buttonStore).Required();
  f("emailInput", &DebugPanel::_emailInput);
  f("openButton", &DebugPanel::_openButton).Required();
  f("backButton", &DebugPanel::_backButton).Required();
  f("heading", &DebugPanel::_heading).Required();
  f("button", &DebugPanel::_buttonTemplate).Required();
  f.Operation("Open", &DebugPanel::Open);
  f.Operation("Close", &DebugPanel::Close);
  f.Operation("BackToGroups", &DebugPanel::BackToGroups);
}

void DebugPanel::Awake() {
  // Indexing creates each group empty, so the default groups are listed from the start, as "View
  // (0)", and ahead of later ones.
  for (const char* group : DefaultGroups) _entries[group];
  _container->DestroyChildren();
  _bus->Subscribe<Signal>({this, &DebugPanel::OnDebugSignalReceived});
  if (_emailInput) {
    const auto& preferences = _platform->Preferences;
    // Set without notifying, so that restoring the saved address does not count as an edit.
    if (preferences.HasKey(EmailKey)) _emailInput->SetTextWithoutNotify(preferences.GetString(EmailKey));
    _emailInput->OnEndEdit += {this, [this](const std::string& text) { SetDebugEmail(text); }};
  }
  _panel->SetActive(false);
  UpdateButtons();
}

void DebugPanel::OnDestroy() {
  _bus->UnsubscribeAll(*this);
}

void DebugPanel::Open() {
  _panel->SetActive(true);
  _panel->SetAsLastSibling();
  _openButton->SetActive(false);
  BackToGroups();
}

void DebugPanel::Close() {
  _panel->SetActive(false);
  ToggleButton(true);
}

void DebugPanel::OnDebugSignalReceived(const Signal& signal) {
  for (const DebugRequest& request : signal.Request) ProcessActions(request);
}

void DebugPanel::ProcessActions(DebugRequest request) {
  if (IsBlank(request.group)) request.group = Undefined;
  // Must be read before the indexing below, which creates the group if it is missing.
  const bool isNew = !_entries.contains(request.group);
  Group& group = _entries[request.group];
  const std::string name = request.group;
  if (request.action == DebugRequest::EAction::Add) {
    // Copied first, because the request that holds the key is moved in the same call. An entry
    // with the same description is replaced.
    std::string description = request.description;
    group.insert_or_assign(std::move(description), std::move(request));
  } else {
    group.erase(request.description);
  }
  // Inside a group, only a change to that group redraws; in the list of groups, only a new group
  // does.
  if (_viewingGroup ? _group == name : isNew) UpdateButtons();
}

void DebugPanel::ActivateGroup(std::string group) {
  _viewingGroup = true;
  _group = std::move(group);
  _backButton->SetActive(true);
  UpdateButtons();
}

void DebugPanel::BackToGroups() {
  _viewingGroup = false;
  _backButton->SetActive(false);
  UpdateButtons();
}

void DebugPanel::ToggleButton(bool state) {
  BackToGroups();
  _openButton->SetActive(state);
}

void DebugPanel::UpdateButtons() {
  // The list is emptied before the loop, so `ShowButton` can fill it anew. Buttons that no longer
  // exist are dropped.
  for (const Ref<DebugButton>& button : std::exchange(_buttons, {})) {
    if (!button) continue;
    button->Node().SetParent(_buttonStore);
    _cachedButtons.push_back(button);
  }

  if (_viewingGroup) {
    // With no group named, the first one that has entries is shown; if all are empty, the heading
    // stays blank.
    if (IsBlank(_group)) {
      for (const auto& [name, entries] : _entries) {
        if (!entries.empty()) {
          _group = name;
          break;
        }
      }
    }
    _heading->SetText(_group);
    if (const Group* group = _entries.Find(_group)) {
      for (const auto& [description, request] : *group) ShowButton(request);
    }
    return;
  }

  _heading->SetText("Debug");
  for (const auto& [name, entries] : _entries) {
    // The name is captured by value because the callback outlives this loop.
    ShowButton({.group = name,
                .text = fmt::format("View ({})", entries.size()),
                .description = name,
                .onClick = {this, [this, name] { ActivateGroup(name); }}});
  }
}

void DebugPanel::ShowButton(const DebugRequest& request) {
  Ref<DebugButton> button;
  // Goes on past cached buttons that have since been destroyed.
  while (!button && !_cachedButtons.empty()) {
    button = _cachedButtons.back();
    _cachedButtons.pop_back();
  }
  if (!button) button = engine::Instantiate(_buttonTemplate, _container)->GetComponent<DebugButton>();
  button->Setup(request);
  button->Node().SetParent(_container);
  // A reused button may come from any earlier position, so it is put last to keep the order of the
  // entries.
  button->Node().SetAsLastSibling();
  _buttons.push_back(button);
}

void DebugPanel::SetDebugEmail(std::string text) {
  if (!_emailInput || IsBlank(text) || !IsEmail(text)) return;
  auto& preferences = _platform->Preferences;
  if (preferences.HasKey(EmailKey)) {
    // The same address again leaves the account number alone; a different one sets it back to 0.
    if (preferences.GetString(EmailKey) == text) return;
    preferences.SetString(EmailKey, text);
    preferences.SetInt(AccountNumberKey, 0);
  } else {
    preferences.SetString(EmailKey, text);
  }
}

std::vector<std::string> DebugPanel::EntriesOf(const std::string& group) const {
  const Group* entries = _entries.Find(group);
  return entries ? entries->Keys() : std::vector<std::string>{};
}

}  // namespace corvane::devtools
