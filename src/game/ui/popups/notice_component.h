#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/ui_component.h"

namespace corvane::ui {

class NoticePopup;
struct ComponentData;

/// Shows one block of a notice. It is used again by later notices, so Initialize sets all that it shows.
class NoticeComponent : public engine::UiComponent {
 public:
  virtual void Initialize(NoticePopup& popup, const ComponentData& data) = 0;
};

/// The blocks that all notices share, made from the templates "ui/notice/NoticePopup_<type>". A service.
class NoticeComponentPool final : public Object {
 public:
  /// Idle blocks wait, inactive, under `home`.
  explicit NoticeComponentPool(Ref<engine::SceneObject> home) : _home(std::move(home)) {}

  /// Empty for a type that has no template.
  Ref<NoticeComponent> Spawn(NoticePopup& popup, const ComponentData& data, engine::SceneObject& column);
  void Despawn(const Ref<NoticeComponent>& component);

 private:
  Ref<engine::SceneObject> _home;
  /// By type. A block is idle while it lies under `_home`.
  std::map<std::string, std::vector<Ref<NoticeComponent>>> _made;
};

}  // namespace corvane::ui
