/*
 * Switches one chat window between the global and the team channel and keeps the two tabs and the
 * pinned message in step with it. The tabs only tell the window which channel to use;
 * CheckButtonStates then derives their state from the window and the player's team. It runs on
 * loading, on each team event and when the window reports a change.
 */
#include "game/social/chat/chat_view.h"

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "game/backend/account/i_character_controller.h"
#include "game/social/chat/chat_window.h"
#include "game/social/teams/i_teams_controller.h"
#include "game/ui/button_style.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/kelmar_button.h"

namespace corvane::social {

CORVANE_COMPONENT(ChatView);

void ChatView::Describe(Fields<ChatView>& f) {
  f.Base<BaseView>();
  f("window", &ChatView::_window).Required();
  f("globalTab", &ChatView::_globalTab).Required();
  f("teamTab", &ChatView::_teamTab).Required();
  f("pinned", &ChatView::_pinned).Required();
  f.Operation("ShowGlobal", &ChatView::ShowGlobal);
  f.Operation("ShowTeam", &ChatView::ShowTeam);
}

void ChatView::Construct() {
  // The events carry different arguments, so one generic handler ignores them and reads the
  // current state instead.
  const auto check = [this](const auto&) { CheckButtonStates(); };
  _teams->OnTeamDetailsReceived += {this, check};
  _teams->OnTeamJoined += {this, check};
  _teams->OnLeftTeam += {this, check};
  _teams->OnTeamDisbanded += {this, check};
  _teams->OnTeamRequestAccepted += {this, check};
}

void ChatView::Awake() {
  _window->OnChatStateChanged += {this, &ChatView::CheckButtonStates};
}

void ChatView::OnDestroy() {
  _teams->OnTeamDetailsReceived.RemoveAll(*this);
  _teams->OnTeamJoined.RemoveAll(*this);
  _teams->OnLeftTeam.RemoveAll(*this);
  _teams->OnTeamDisbanded.RemoveAll(*this);
  _teams->OnTeamRequestAccepted.RemoveAll(*this);
}

void ChatView::OnLoad(const app::ViewData&) {
  Bus().Fire(ui::HeaderBackstepSignal{"Common/Chat", {this, [this] { GoTo(app::States::Chat); }}});
  IsLoadingCompleted = true;
  FadeIn();
  // Runs before the history is asked for: a window left on the team chat of a player without a
  // team falls back to global first, so the right channel is asked.
  CheckButtonStates();
  // Asks again only after a load that failed; a loaded channel shows what it holds.
  _window->ChatService().GetHistory();
  _window->MarkRead();
  _window->SetActive(true);
}

void ChatView::OnDispose() {
  _window->SetActive(false);
}

void ChatView::ShowGlobal() {
  _window->UseTeam(false);
}

void ChatView::ShowTeam() {
  _window->UseTeam(true);
}

void ChatView::CheckButtonStates() {
  const auto& team = _character->Team();
  const bool hasTeam = team && !IsBlank(team->Id());
  if (!hasTeam && _window->ViewingTeamChat()) _window->UseTeam(false);
  // Read again, as the line above may have changed the channel. After a team disbands while its
  // chat is open, global is shown and selected, and the team tab can't be pressed.
  const bool teamShown = _window->ViewingTeamChat();
  _teamTab->SetInteractable(hasTeam && !teamShown);
  _globalTab->SetInteractable(teamShown);
  _globalTab->ChangeStyle(ui::ButtonStyle::Named(teamShown ? "plain" : "selected"));
  _teamTab->ChangeStyle(ui::ButtonStyle::Named(teamShown ? "selected" : "plain"));
  _pinned->SetActive(!teamShown);
}

}  // namespace corvane::social
