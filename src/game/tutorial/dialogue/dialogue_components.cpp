#include "game/tutorial/dialogue/dialogue_components.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/text.h"
#include "engine/animation/tween.h"
#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/tutorial/dialogue/box_placement.h"
#include "game/tutorial/dialogue/kelmar_video_player.h"
#include "game/tutorial/widgets/kept_in_sight.h"

namespace corvane::tutorial {
namespace {

using engine::Tween;

constexpr float BackgroundFadeSeconds = 0.05f;
constexpr float BoxFadeSeconds = 0.3f;

constexpr std::array Sides{TutorialArrowPosition::Left, TutorialArrowPosition::Top, TutorialArrowPosition::Right,
                           TutorialArrowPosition::Bottom};
/// How far an arrow slides at a step along the side of its highlight, in canvas units.
constexpr float SlideStep = 12;
/// The step at which the compact box narrows to its text.
constexpr float BoxNarrowStep = 12;
/// A picture no wider or taller than this, in canvas units, reads as an icon.
constexpr float SmallPicture = 48;

std::size_t SideIndex(TutorialArrowPosition side) {
  return static_cast<std::size_t>(std::ranges::find(Sides, side) - Sides.begin());
}

/// The side asked for, the one across from it, and the other two.
std::array<TutorialArrowPosition, 4> SidesFrom(TutorialArrowPosition asked) {
  const std::size_t first = SideIndex(asked);
  return {Sides[first], Sides[(first + 2) % 4], Sides[(first + 1) % 4], Sides[(first + 3) % 4]};
}

/// From the middle outwards, both ways, up to `room`.
std::vector<float> Slides(float room) {
  std::vector<float> slides{0};
  for (float step = SlideStep; step <= room; step += SlideStep) {
    slides.push_back(step);
    slides.push_back(-step);
  }
  return slides;
}

struct Place {
  TutorialArrowPosition Side = TutorialArrowPosition::None;
  glm::vec2 Position{0};
  /// Of what the player reads, in square pixels.
  float Covered = 0;
};

void AddReadable(const engine::SceneObject& root, std::initializer_list<const engine::SceneObject*> except,
                 ScreenReading& reading);

/// The box on the screen around the lines that a label shows.

std::optional<engine::Rect> InkOf(const engine::Label& label) {
  std::optional<engine::Rect> ink;
  const engine::RectTransform& rect = label.GetRect();
  for (const engine::TextLayout::Line& line : label.Layout().Lines) {
    if (line.Width <= 0) continue;
    const glm::vec2 a = rect.LocalToScreen(label.LayoutToLocal({line.Left, line.Top}));
    const glm::vec2 b = rect.LocalToScreen(label.LayoutToLocal({line.Left + line.Width, line.Top + line.Height}));
    const engine::Rect box = engine::Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    ink = ink ? ink->Union(box) : box;
  }
  return ink;
}

/// What a player reads in the trees of `roots`, less what lies within `except`: the lines of each label shown, with
/// the chip that holds a short one (a counter and its icons, say), every icon, and every picture small enough to be
/// one (a star, a lock); and apart from those, what the objects marked `KeptInSight` show.
ScreenReading ReadingOf(const std::vector<engine::SceneObject*>& roots,
                        std::initializer_list<const engine::SceneObject*> except) {
  ScreenReading reading;
  for (const engine::SceneObject* root : roots) AddReadable(*root, except, reading);
  return reading;
}

void AddReadable(const engine::SceneObject& root, std::initializer_list<const engine::SceneObject*> except,
                 ScreenReading& reading) {
  std::vector<engine::Rect>& readable = reading.Read;
  const auto outside = [&](const engine::SceneObject& object) {
    return std::ranges::none_of(except, [&](const engine::SceneObject* other) { return object.IsWithin(*other); });
  };
  for (const Ref<engine::Label>& label : root.GetComponentsInChildren<engine::Label>()) {
    if (!label->IsActiveAndEnabled() || !outside(label->Node()) || IsBlank(label->ShownText())) continue;
    const std::optional<engine::Rect> ink = InkOf(*label);
    if (!ink) continue;
    readable.push_back(*ink);
    // A chip is little taller than its text.
    const engine::RectTransform* chip = label->GetRect().ParentRect();
    if (chip && outside(chip->Node()) && chip->ScreenRect().Height <= 2.5f * ink->Height)
      readable.push_back(chip->ScreenRect());
  }
  for (const Ref<engine::Icon>& icon : root.GetComponentsInChildren<engine::Icon>()) {
    if (icon->IsActiveAndEnabled() && outside(icon->Node())) readable.push_back(icon->GetRect().ScreenRect());
  }
  const float small = SmallPicture * engine::Canvas::ScaleFactor();
  for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>()) {
    if (!image->IsActiveAndEnabled() || !image->ActiveSprite() || !outside(image->Node())) continue;
    const engine::Rect area = image->GetRect().ScreenRect();
    if (area.Width <= small && area.Height <= small) readable.push_back(area);
  }
  for (const Ref<KeptInSight>& marked : root.GetComponentsInChildren<KeptInSight>()) {
    if (!marked->IsActiveAndEnabled() || !outside(marked->Node())) continue;
    if (const std::optional<engine::Rect> area = marked->ScreenArea()) reading.Marked.push_back(*area);
  }
}

engine::Rect Moved(const engine::Rect& box, glm::vec2 by) {
  return {box.X + by.x, box.Y + by.y, box.Width, box.Height};
}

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
  f("tapHint", &CompactDialogueComponent::_tapHint).Required();
  f("video", &CompactDialogueComponent::_video).Required();
  f("narrowest", &CompactDialogueComponent::_narrowest);
  f("narrowestToUncover", &CompactDialogueComponent::_narrowestToUncover);
}

void CompactDialogueComponent::ShowDialogue(const DialoguePayload& line) {
  DialogueComponent::ShowDialogue(line);
  Place(line.Position);
  const bool closes = line.ShowClose && !line.ShowContinue;
  _closeLabel->SetActive(closes);
  // A line that waits for an action elsewhere does not invite a tap, and is the lower for it.
  _continueLabel->SetActive(!closes && !line.KeepOpenOnClick);
  _tapHint->SetActive(closes || !line.KeepOpenOnClick);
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
  _written = index < _places.size() ? index : std::to_underlying(DialoguePosition::Bottom);
  _slide = glm::vec2(0);
  PutAt(_written);
  _look.Renew();
}

void CompactDialogueComponent::PutAt(std::size_t place) {
  const engine::RectTransform& from = *_places.at(place);
  auto& box = *_box->GetComponent<engine::RectTransform>();
  box.SetAnchors(from.AnchorMin(), from.AnchorMax());
  box.SetPivot(from.Pivot());
  box.SetAnchoredPosition(from.AnchoredPosition());
  box.SetWidth(from.Width());
}

// The box narrows to its text and slides along its row, or up or down by at most half its height, where that uncovers
// much of what the screen under it shows: a chip as wide as the box's row (a warning over a guard, say) is uncovered
// only by a step across the row, and a longer one would take the box into the field that its place keeps clear.
// Where no slide leaves free what the line needs the player to see, the box takes the nearest other place that
// does, or else the one that covers least of it. A box that still covers something there grows narrower and taller,
// down to `_narrowestToUncover`, where that leaves all of it free. Looked for again each frame, as the screen under it
// and the text settle; from its place outwards, and the place by what is marked alone, so that the choice stays steady.
void CompactDialogueComponent::LateUpdate() {
  if (!_box->Node().ActiveSelf()) return;
  auto& box = *_box->GetComponent<engine::RectTransform>();
  const float unit = engine::Canvas::ScaleFactor();
  if (!_look.IsDue(Moved(box.ScreenRect(), -_slide * unit))) return;
  const ScreenReading reading = ReadingOf(engine::Scenes().AllRoots(), {&Node()});
  const BoxRoom room{.Screen = engine::Window::ScreenSize(), .Unit = unit};
  struct Choice {
    std::size_t Place = 0;
    float Width = 0;
    glm::vec2 Home{0};
    BoxSlide Slide;
  };
  const auto measure = [&](std::size_t place, float width) {
    box.SetWidth(width);
    box.RebuildLayout();
    const engine::Rect home = box.ScreenRect();
    return Choice{place, width, home.Center(), FindBoxSlide(home, reading, room)};
  };
  const auto tryAt = [&](std::size_t place) {
    PutAt(place);
    return measure(place, FitWidth(box));
  };
  Choice best = tryAt(_written);
  const glm::vec2 written = best.Home;
  const auto distance = [&](const Choice& choice) { return glm::distance(choice.Home, written); };
  if (best.Slide.Covered.Marked > 0) {
    for (std::size_t place = 0; place < _places.size(); ++place) {
      if (place == _written) continue;
      const Choice other = tryAt(place);
      const float marked = other.Slide.Covered.Marked;
      if (marked < best.Slide.Covered.Marked ||
          (marked == best.Slide.Covered.Marked && best.Place != _written && distance(other) < distance(best)))
        best = other;
    }
  }
  if (!best.Slide.Covered.IsNone()) {
    PutAt(best.Place);
    const float narrowest = std::max(_narrowestToUncover, _speakerLine);
    for (float width = best.Width - BoxNarrowStep; _narrowestToUncover > 0 && width >= narrowest;
         width -= BoxNarrowStep) {
      if (const Choice narrower = measure(best.Place, width); narrower.Slide.Covered.IsNone()) {
        best = narrower;
        break;
      }
    }
  }
  PutAt(best.Place);
  box.SetWidth(best.Width);
  box.SetAnchoredPosition(box.AnchoredPosition() + best.Slide.Slide);
  _slide = best.Slide.Slide;
}

// A short line leaves the right of a wide box empty. The box keeps its place's width only where its text would take
// more lines when narrower; otherwise it is as narrow as its lines allow, but no narrower than `_narrowest`.
float CompactDialogueComponent::FitWidth(engine::RectTransform& box) {
  const engine::Label& text = Text();
  const float placed = box.Width();
  box.RebuildLayout();
  const float around = placed - text.GetRect().Width();
  const auto heightAt = [&](float width) { return text.PreferredSize(width - around).y; };
  // The text's room is at least as high as its least height.
  const float room = std::max(heightAt(placed), text.GetRect().Height());
  // The name takes what its line leaves beside the skip chip; it is never squeezed to make the box narrower.
  const engine::RectTransform& name = SpeakerName().GetRect();
  const float besideName = name.ParentRect() ? name.ParentRect()->Width() - name.Width() : 0;
  _speakerLine = around + besideName + SpeakerName().PreferredWidth();
  const float least = std::max(_narrowest, _speakerLine);
  float width = placed;
  while (width - BoxNarrowStep >= least && heightAt(width - BoxNarrowStep) <= room) width -= BoxNarrowStep;
  return width;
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

void DialogueHoleArrowContainer::Awake() {
  for (const auto side : Sides) _authored[SideIndex(side)] = ArrowOn(side)->AnchoredPosition();
}

Ref<engine::RectTransform> DialogueHoleArrowContainer::ArrowOn(TutorialArrowPosition side) const {
  switch (side) {
    case TutorialArrowPosition::Left: return Left;
    case TutorialArrowPosition::Top: return Top;
    case TutorialArrowPosition::Right: return Right;
    case TutorialArrowPosition::Bottom: return Bottom;
    default: return {};
  }
}

void DialogueHoleArrowContainer::SetDirection(TutorialArrowPosition position) {
  _asked = position;
  _look.Renew();
  Show(position);
}

void DialogueHoleArrowContainer::Show(TutorialArrowPosition side) {
  _shown = side;
  for (const auto each : Sides) {
    const Ref<engine::RectTransform> arrow = ArrowOn(each);
    arrow->SetActive(each == side);
    arrow->SetAnchoredPosition(_authored[SideIndex(each)]);
  }
}

// Layout and text may still settle after the highlight comes up, so the place is looked for again each frame; the
// order of the places keeps the choice steady.
void DialogueHoleArrowContainer::LateUpdate() {
  if (_asked == TutorialArrowPosition::None) return;
  const engine::RectTransform* frame = engine::RectTransform::Of(Node().GetParent());
  if (!frame) return;
  const engine::Rect hole = frame->ScreenRect();
  if (!_look.IsDue(hole)) return;
  const ScreenReading reading = ReadingOf({&Node().Root()}, {&frame->Node(), &Node()});
  const engine::Rect screen = engine::Rect::FromMinMax({0, 0}, engine::Window::ScreenSize());
  const float unit = engine::Canvas::ScaleFactor();

  std::optional<Place> best;
  for (const TutorialArrowPosition side : SidesFrom(_asked)) {
    const Ref<engine::RectTransform> arrow = ArrowOn(side);
    const glm::vec2 authored = _authored[SideIndex(side)];
    // The arrow's box where it was written to stand, whether or not it shows now.
    const engine::Rect shown = arrow->ScreenRect();
    const engine::Rect home = Moved(shown, (authored - arrow->AnchoredPosition()) * unit);
    const bool across = side == TutorialArrowPosition::Top || side == TutorialArrowPosition::Bottom;
    const float room = std::max(0.f, ((across ? hole.Width - home.Width : hole.Height - home.Height) / 2) / unit);
    for (const float slide : Slides(room)) {
      const glm::vec2 offset = across ? glm::vec2(slide, 0) : glm::vec2(0, slide);
      const engine::Rect box = Moved(home, offset * unit);
      if (!screen.Contains(box)) continue;
      const Place place{side, authored + offset, CoverageOf(box, reading).Total()};
      if (!best || place.Covered < best->Covered) best = place;
      if (place.Covered == 0) break;
    }
    if (best && best->Covered == 0) break;
  }
  if (!best) return;
  if (best->Side != _shown) Show(best->Side);
  ArrowOn(best->Side)->SetAnchoredPosition(best->Position);
}

}  // namespace corvane::tutorial
