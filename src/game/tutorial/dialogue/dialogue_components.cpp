#include "game/tutorial/dialogue/dialogue_components.h"

#include "core/text.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/tutorial/dialogue/kelmar_video_player.h"

namespace corvane::tutorial {
namespace {

using engine::Tween;

constexpr float BackgroundFadeSeconds = 0.05f;
constexpr float BoxFadeSeconds = 0.3f;

}  // namespace

CORVANE_COMPONENT(DialogueComponent);
CORVANE_COMPONENT(CompactDialogueComponent);
CORVANE_COMPONENT(FullDialogueComponent);
CORVANE_COMPONENT(DialogueHoleArrowContainer);

void DialogueComponent::Describe(Fields<DialogueComponent>& f) {
  f("background", &DialogueComponent::_background).Required();
  f("chatText", &DialogueComponent::_chatText).Required();
  f("speakerName", &DialogueComponent::_speakerName).Required();
}

void DialogueComponent::Construct(Ref<data::UiAssetService> assets, Ref<items::IGameItemService> catalogue) {
  _assets = std::move(assets);
  _catalogue = std::move(catalogue);
}

engine::Label& DialogueComponent::Text() const {
  return _chatText->GetLabel();
}

data::UiAssetService& DialogueComponent::Assets() const {
  return *_assets;
}

void DialogueComponent::ShowDialogue(const DialoguePayload& line) {
  Tween::Cancel(_background);
  _background->SetActive(true);
  _background->SetAlpha(1);
  _background->GetComponent<engine::Image>()->SetEnabled(!line.IsTransparentBG);
  _speakerName->SetActive(line.Speaker != 0);
  if (line.Speaker != 0) _speakerName->SetText(_catalogue->GetItemName(line.Speaker));
  Text().SetText("");
  _chatText->SetTerm(line.TextTerm);
  SetActive(true);
}

void DialogueComponent::SetBackgroundHole(bool hole) {
  Tween::Cancel(_background);
  _background->SetActive(!hole);
  _background->GetComponent<engine::Image>()->SetEnabled(true);
  Tween::Alpha(_background, hole ? 0 : 1, BackgroundFadeSeconds).Unscaled();
}

void CompactDialogueComponent::Describe(Fields<CompactDialogueComponent>& f) {
  f.Base<DialogueComponent>();
  f("box", &CompactDialogueComponent::_box).Required();
  f("places", &CompactDialogueComponent::_places).Required();
  f("portrait", &CompactDialogueComponent::_portrait).Required();
  f("talker", &CompactDialogueComponent::_talker).Required();
  f("continueLabel", &CompactDialogueComponent::_continueLabel).Required();
  f("closeLabel", &CompactDialogueComponent::_closeLabel).Required();
  f("video", &CompactDialogueComponent::_video).Required();
}

void CompactDialogueComponent::ShowDialogue(const DialoguePayload& line) {
  DialogueComponent::ShowDialogue(line);
  Place(line.Position);
  const bool closes = line.ShowClose && !line.ShowContinue;
  _closeLabel->SetActive(closes);
  // A line that waits for an action elsewhere does not invite a tap.
  _continueLabel->SetActive(!closes && !line.KeepOpenOnClick);
  const bool hasPortrait = !line.HidePortrait && line.Speaker != 0;
  _portrait->SetActive(hasPortrait);
  if (hasPortrait) data::ShowSprite(_talker, Assets().GetItemIcon(items::ItemData{.Id = line.Speaker}));
  ShowBox(!IsBlank(Text().Text()));
  // Last: a video that is missing is reported as over at once, and that may close the popup.
  ShowVideo(line);
}

void CompactDialogueComponent::Reset() {
  _video->Hide();
  ShowBox(false);
  DialogueComponent::Reset();
}

void CompactDialogueComponent::Place(DialoguePosition position) {
  const auto index = static_cast<std::size_t>(position);
  const auto& place = *_places.at(index < _places.size() ? index : std::to_underlying(DialoguePosition::Bottom));
  auto& box = *_box->GetComponent<engine::RectTransform>();
  box.SetAnchors(place.AnchorMin(), place.AnchorMax());
  box.SetPivot(place.Pivot());
  box.SetAnchoredPosition(place.AnchoredPosition());
  box.SetWidth(place.Width());
}

void CompactDialogueComponent::ShowBox(bool shown) {
  if (shown == _box->Node().ActiveSelf()) return;
  Tween::Cancel(_box);
  _box->SetActive(shown);
  if (!shown) return;
  _box->SetAlpha(0);
  Tween::Alpha(_box, 1, BoxFadeSeconds).Unscaled();
}

void CompactDialogueComponent::ShowVideo(const DialoguePayload& line) {
  if (IsBlank(line.VideoTerm)) {
    if (!line.KeepVideoOpen || !_video->IsBusy()) _video->Hide();
    return;
  }
  _video->Play(engine::Localization::Get().Translate(line.VideoTerm).value_or(line.VideoTerm),
               {.Loop = line.LoopVideo, .KeepOpenOnComplete = line.KeepVideoOpen && line.LoopVideo});
}

void FullDialogueComponent::Describe(Fields<FullDialogueComponent>& f) {
  f.Base<DialogueComponent>();
  f("leftTalker", &FullDialogueComponent::_leftTalker).Required();
  f("rightTalker", &FullDialogueComponent::_rightTalker).Required();
}

void FullDialogueComponent::ShowDialogue(const DialoguePayload& line) {
  DialogueComponent::ShowDialogue(line);
  _leftTalker->SetActive(line.SpeakerPositionLeft);
  _rightTalker->SetActive(!line.SpeakerPositionLeft);
  data::ShowSprite(line.SpeakerPositionLeft ? _leftTalker : _rightTalker, Assets().GetPilotPortrait(line.Speaker));
}

void DialogueHoleArrowContainer::Describe(Fields<DialogueHoleArrowContainer>& f) {
  f("left", &DialogueHoleArrowContainer::Left).Required();
  f("top", &DialogueHoleArrowContainer::Top).Required();
  f("right", &DialogueHoleArrowContainer::Right).Required();
  f("bottom", &DialogueHoleArrowContainer::Bottom).Required();
}

void DialogueHoleArrowContainer::SetDirection(TutorialArrowPosition position) {
  Left->SetActive(position == TutorialArrowPosition::Left);
  Top->SetActive(position == TutorialArrowPosition::Top);
  Right->SetActive(position == TutorialArrowPosition::Right);
  Bottom->SetActive(position == TutorialArrowPosition::Bottom);
}

}  // namespace corvane::tutorial
