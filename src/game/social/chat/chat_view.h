#pragma once

#include "game/app/base_view.h"
#include "game/backend/backend_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class ChatWindow;
class ITeamsController;

/// The chat screen: the global chat and the team's, one at a time, with the pinned message above the global one.
class ChatView final : public app::BaseView {
 public:
  static void Describe(Fields<ChatView>& f);
  void Construct();

  void CheckButtonStates();

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void ShowGlobal();
  void ShowTeam();

  Ref<backend::ICharacterController> _character;
  Ref<ITeamsController> _teams;
  Ref<ChatWindow> _window;
  Ref<ui::KelmarButton> _globalTab;
  Ref<ui::KelmarButton> _teamTab;
  Ref<engine::SceneObject> _pinned;

 public:
  using Services = engine::Injected<&ChatView::_character, &ChatView::_teams>;
};

}  // namespace corvane::social
