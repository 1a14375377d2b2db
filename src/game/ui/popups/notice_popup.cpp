/*
 * Shows one notice from request to answer. Show stores the request, chooses a layout, and spawns
 * its blocks in order from the shared pool into the fixed or the scrolling column. The blocks call
 * back through Resolve, Button, Answer and the two accept-button setters, which all work on the
 * stored request and state. Answer and Dismiss run the request's callbacks and leave the closing
 * to BasePopup, whose OnClosed hook returns the blocks to the pool.
 */
#include "game/ui/popups/notice_popup.h"

#include <fmt/format.h>

#include "core/date_format.h"
#include "core/statics.h"
#include "core/text.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/version_information.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_component.h"
#include "game/ui/popups/notice_layout.h"
#include "game/ui/popups/term_or_text.h"

namespace corvane::ui {
namespace {

// Set by Show and reset in OnClosed, so a notice still counts as active while it fades out.
Static<Ref<NoticePopup>> shown;

}  // namespace

CORVANE_COMPONENT(NoticePopup);

bool NoticePopup::IsActive() {
  return static_cast<bool>(*shown);
}

void NoticePopup::Describe(Fields<NoticePopup>& f) {
  f.Base<BasePopup>();
  f("heading", &NoticePopup::_headlineLabel).Required();
  f("container", &NoticePopup::_popupContainer).Required();
  f("scroll", &NoticePopup::_scrollRect).Required();
  f("fixedContent", &NoticePopup::_contentContainer).Required();
  f("scrollContent", &NoticePopup::_contentScrollContainer).Required();
  f("errorSound", &NoticePopup::_errorSound).Required();
  f.Operation("OnBackgroundClicked", &NoticePopup::OnBackgroundClicked);
}

void NoticePopup::Show(Signal signal) {
  // A request without message and headline has nothing to show, so the popup goes at once, before
  // any block is spawned.
  if (IsBlank(signal.Message) && IsBlank(signal.Headline)) return CloseNow();
  // Stored first, because ChooseLayout, Resolve and the blocks read it from here.
  _signal = std::move(signal);
  *shown = this;

  const PopupDataTest layout = ChooseLayout();
  _popupContainer->SetWidth(layout.FrameWidth());
  _scrollRect->SetActive(layout.Scrolls());
  if (layout.Scrolls()) {
    _contentScrollContainer->GetComponent<engine::RectTransform>()->Resized += {this, &NoticePopup::FitScrollView};
  }
  _headlineLabel->SetText(Resolve(layout.Header));
  for (const ComponentData& data : layout.SortedComponents()) {
    // The buttons stay in the fixed column, so they remain in reach below a scrolling body.
    const bool scrolls = layout.Scrolls() && data.Type() != "Buttons";
    const auto component = _pool->Spawn(*this, data, scrolls ? *_contentScrollContainer : *_contentContainer);
    // A layout read from JSON may name an unknown type; the pool returns an empty Ref for it and
    // the block is left out.
    if (component) _components.push_back(component);
  }
  if (_signal.IsError && _audio) _audio->PlayEffect(_errorSound);
}

/// The scroll view is as tall as what it holds, up to its most, so that a short body leaves no gap above the buttons.
void NoticePopup::FitScrollView() {
  const float height = _contentScrollContainer->GetComponent<engine::RectTransform>()->Size().y;
  _scrollRect->GetComponent<engine::LayoutElement>()->SetPreferredHeight(height);
}

PopupDataTest NoticePopup::ChooseLayout() const {
  // Parameters are filled in block by block, where a value cannot break the JSON.
  const std::string headline = engine::Localization::Get().Find(_signal.Headline).value_or(_signal.Headline);
  // A headline whose translation is a layout replaces the built one entirely, including the
  // message and the footer.
  if (auto layout = PopupDataTest::Parse(headline)) return *std::move(layout);
  return PopupDataTest::Of(_signal, TermOrText(_signal.Message, _signal.LocaParams), Footer());
}

std::string NoticePopup::Footer() const {
  // The footer is for errors only, and needs a character with an id.
  if (!_signal.IsError || !_character || _character->Id().empty()) return {};
  return fmt::format("\n\n\n\n<size=75%>{} - {} - {}", app::VersionInformation::Load().ToStringLong(),
                     FormatDate(Time::Now(), "G", data::LocalizationHelper::CurrentCulture()), _character->Id());
}

std::string NoticePopup::Resolve(std::string_view termOrText) const {
  return TermOrText(termOrText, _signal.LocaParams);
}

const std::optional<NoticeButtonData>& NoticePopup::Button(Side side) const {
  if (side == Side::Center) return _signal.ButtonCenterData;
  return side == Side::Left ? _signal.ButtonLeftData : _signal.ButtonRightData;
}

void NoticePopup::Answer(Side side) {
  // The buttons can be hit again during the fade-out; this keeps the request's callbacks from
  // running twice.
  if (IsClosing()) return;
  Close();
  // A layout may show a middle button for a request that has side actions only.
  if (side == Side::Center && !Button(side)) side = Button(Side::Left) ? Side::Left : Side::Right;

  const std::optional<NoticeButtonData>& button = Button(side);
  // The flag skips OnClose, not the closing: with it set only the button's OnClick runs, without
  // it OnClose runs first. A side that has no button data gets OnClose in either case.
  const bool skipsClose = side == Side::Center ? _signal.NoDisposeButtonCenter
                          : side == Side::Left ? _signal.NoDisposeButtonLeft
                                               : _signal.NoDisposeButtonRight;
  if (!button || !skipsClose) _signal.OnClose();
  if (button) button->OnClick();
}

void NoticePopup::Dismiss() {
  if (IsClosing()) return;
  _signal.OnClose();
  // With NoDisposeClose set the notice stays open, and each further attempt to leave calls OnClose
  // again.
  if (!_signal.NoDisposeClose) Close();
}

void NoticePopup::OnBackgroundClicked() {
  if (_signal.IsError) Dismiss();
}

void NoticePopup::SetAcceptButton(Ref<KelmarButton> button) {
  _acceptButton = std::move(button);
  // Applies the state that a confirmation field may have set before the button was known.
  SetConfirmationAccepted(_acceptButtonInteractable);
}

void NoticePopup::SetConfirmationAccepted(bool accepted) {
  _acceptButtonInteractable = accepted;
  if (_acceptButton) _acceptButton->SetInteractable(accepted);
}

void NoticePopup::OnClosed() {
  // CloseNow destroys the popup's node right after this hook. The blocks lie below that node, so
  // they have to move back to the pool's home first.
  for (const Ref<NoticeComponent>& component : std::exchange(_components, {})) _pool->Despawn(component);
  shown->Reset();
}

}  // namespace corvane::ui
