/*
 * Opens a small menu on a chat message and carries out the chosen action on it. Show stores the
 * message, fills the labels and places the frame at the pointer; the click handlers then work on
 * the stored message. While the panel is open the chat list is kept from scrolling, and closing it
 * runs OnDisable, which releases the list.
 */
#include "game/social/chat/report_chat_panel.h"

#include "core/signal_bus.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/app/i_feature_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/modules/i_report_module.h"
#include "game/social/model/team_options.h"
#include "game/ui/kelmar_button.h"

namespace corvane::social {
namespace {

constexpr std::string_view TeamsFeature = "teams";
/// Between the panel and the edges of the screen.
constexpr float ScreenMargin = 16;

}  // namespace

CORVANE_COMPONENT(ReportChatPanel);

void ReportChatPanel::Describe(Fields<ReportChatPanel>& f) {
  f("sender", &ReportChatPanel::_sender).Required();
  f("text", &ReportChatPanel::_text).Required();
  f("viewTeamButton", &ReportChatPanel::_viewTeamButton).Required();
  f("frame", &ReportChatPanel::_frame).Required();
  f.Operation("ReportPlayerName", &ReportChatPanel::OnReportPlayerNameClicked);
  f.Operation("ReportMessage", &ReportChatPanel::OnReportMessageClicked);
  f.Operation("CopyMessage", &ReportChatPanel::OnCopyMessageClicked);
  f.Operation("ViewTeam", &ReportChatPanel::OnViewTeamClicked);
  f.Operation("Dismiss", &ReportChatPanel::Hide);
}

// Used twice: to enable the button in Show, and again at the click, as the feature may have been
// switched off in between.
bool ReportChatPanel::CanViewTeam() const {
  return _features->FeatureActive(TeamsFeature) && _message && _message->TeamDetails &&
         !_message->TeamDetails->TeamID.empty();
}

void ReportChatPanel::Show(const Shared<Message>& message) {
  if (!message) return LetListScroll(true);
  // Stored before CanViewTeam is asked, since that reads _message.
  _message = message;
  _sender->SetText(message->Who);
  _text->SetText(message->Text);
  _viewTeamButton->SetInteractable(CanViewTeam());
  SetActive(true);
  // Without a parent rectangle the panel is not placed, and the list keeps scrolling.
  if (PlaceAtPointer()) LetListScroll(false);
}

bool ReportChatPanel::PlaceAtPointer() {
  auto* frame = engine::RectTransform::Of(_frame.Get());
  engine::RectTransform* parent = frame ? frame->ParentRect() : nullptr;
  if (!parent) return false;
  // The new texts may change the frame's size, which the clamping below depends on.
  frame->RebuildLayout();
  const engine::Input& input = engine::Input::Current();
  // The first touch wins; the mouse position counts when there is none.
  const glm::vec2 pointer = input.Touches().empty() ? input.PointerPosition() : input.Touches().front().Position;
  const engine::Rect area = parent->LocalRect();
  // Kept whole on the screen: a tap near an edge would otherwise push the panel's buttons out of reach.
  const glm::vec2 half = glm::min(frame->Size() / 2.0f + ScreenMargin, area.Size() / 2.0f);
  // In a 400 by 800 parent centred on zero, a 200 by 100 frame has a half of 116 by 66 with the
  // margin. A pointer at x 190 is clamped to 84, so the right edge lies at 184, 16 from the
  // border. For a frame too large, half is capped at the parent's half, the limits meet and the
  // frame is centred.
  const glm::vec2 at = glm::clamp(parent->ScreenToLocal(pointer), area.Min() + half, area.Max() - half);
  // Turns the point into an offset from the parent's centre.
  frame->SetAnchoredPosition(at - area.Center());
  return true;
}

void ReportChatPanel::LetListScroll(bool scrolls) {
  if (_chatList) _chatList->SetScrolls(engine::Vertical, scrolls);
}

void ReportChatPanel::OnReportPlayerNameClicked() {
  // Sends the id alone and does not wait for the answer, so the panel closes at once.
  if (_message) _reports->ReportPlayerName(_message->Id).Forget();
  Hide();
}

void ReportChatPanel::OnReportMessageClicked() {
  if (_message) _reports->ReportChat(_message->Id).Forget();
  Hide();
}

void ReportChatPanel::OnCopyMessageClicked() {
  if (engine::Window* window = engine::Window::Current(); window && _message) window->SetClipboard(_message->Text);
  Hide();
}

void ReportChatPanel::OnViewTeamClicked() {
  // Hiding leaves _message in place, so the team id can still be read below.
  Hide();
  if (!CanViewTeam()) return;
  _bus->Fire(app::ChangeViewSignal{app::States::Teams, TeamsViewOnLoadData{.TeamId = _message->TeamDetails->TeamID}});
}

}  // namespace corvane::social
