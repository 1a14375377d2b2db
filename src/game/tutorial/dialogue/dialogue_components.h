// The two looks of the dialogue popup, which owns them.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/engine_fwd.h"
#include "engine/render/rect.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/dialogue/dialogue_signals.h"

namespace corvane::tutorial {

class KelmarVideoPlayer;

/// A line's text, its speaker's name and the dim background. Pictures follow when they are loaded; nothing waits.
class DialogueComponent : public engine::Component {
 public:
  static void Describe(Fields<DialogueComponent>& f);

  virtual void ShowDialogue(const DialoguePayload& line);
  virtual void HideText() {}
  /// Hides it until the next line.
  virtual void Reset() { SetActive(false); }
  /// A highlight that cuts a hole dims the screen itself, and must get the pointer.
  void SetBackgroundHole(bool hole);
  engine::Label& Text() const;

 protected:
  data::UiAssetService& Assets() const;
  engine::Label& SpeakerName() const { return *_speakerName; }

 private:
  Ref<data::UiAssetService> _assets;
  Ref<items::IGameItemService> _catalogue;
  Ref<engine::CanvasGroup> _background;
  Ref<engine::LocalizedText> _chatText;
  Ref<engine::Label> _speakerName;

 public:
  using Services = engine::Injected<&DialogueComponent::_assets, &DialogueComponent::_catalogue>;
};

/// A box at one of nine places, with a small portrait and perhaps a video.
/// When to look again for a place that covers little of the screen: at once when what the place is taken against
/// moves, and otherwise at a slow beat, for text and layout that settle under it. A look reads every label shown.
class PlaceLook {
 public:
  bool IsDue(const engine::Rect& against) {
    if (against == _against && --_framesLeft > 0) return false;
    _against = against;
    _framesLeft = Beat;
    return true;
  }
  void Renew() { _framesLeft = 0; }

 private:
  static constexpr int Beat = 15;
  engine::Rect _against{};
  int _framesLeft = 0;
};

class CompactDialogueComponent final : public DialogueComponent {
 public:
  static void Describe(Fields<CompactDialogueComponent>& f);

  void ShowDialogue(const DialoguePayload& line) override;
  void HideText() override { ShowBox(false); }
  void Reset() override;

 private:
  void LateUpdate() override;
  void Place(DialoguePosition position);
  /// Takes that place's anchors, position and width.
  void PutAt(std::size_t place);
  /// The least width that takes no more lines of text than the box's width does, and shows the speaker's line whole.
  float FitWidth(engine::RectTransform& box);
  void ShowBox(bool shown);
  void ShowVideo(const DialoguePayload& line);

  Ref<engine::CanvasGroup> _box;
  /// In the order of `DialoguePosition`. The box takes one's place and width, and is as high as its text.
  std::vector<Ref<engine::RectTransform>> _places;
  Ref<engine::SceneObject> _portrait;
  Ref<engine::Image> _talker;
  Ref<engine::SceneObject> _continueLabel;
  Ref<engine::SceneObject> _closeLabel;
  /// The row of the two, with its chevron.
  Ref<engine::SceneObject> _tapHint;
  Ref<KelmarVideoPlayer> _video;
  /// The place written for the line, and how far the box has slid from the place that it shows at.
  std::size_t _written = 0;
  glm::vec2 _slide{0};
  /// The least width that the box narrows to, for a short text.
  float _narrowest = 0;
  /// How narrow the box may grow, taking more lines, where that leaves free all that it would cover; 0 for not at all.
  float _narrowestToUncover = 0;
  /// The width that the box needs for the speaker's whole name beside the skip chip, from the last `FitWidth`.
  float _speakerLine = 0;
  PlaceLook _look;
};

/// A large portrait on the speaker's side of the screen.
class FullDialogueComponent final : public DialogueComponent {
 public:
  static void Describe(Fields<FullDialogueComponent>& f);

  void ShowDialogue(const DialoguePayload& line) override;

 private:
  Ref<engine::Image> _leftTalker;
  Ref<engine::Image> _rightTalker;
};

/// Four arrows around a highlight's hole, of which one at most shows. The arrow keeps clear of what the player reads
/// around the highlight: it slides along its side of it and, where that side has no room, points from another.
class DialogueHoleArrowContainer final : public engine::Component {
 public:
  static void Describe(Fields<DialogueHoleArrowContainer>& f);

  void SetDirection(TutorialArrowPosition position);

  Ref<engine::RectTransform> Left;
  Ref<engine::RectTransform> Top;
  Ref<engine::RectTransform> Right;
  Ref<engine::RectTransform> Bottom;

 private:
  void Awake() override;
  void LateUpdate() override;
  Ref<engine::RectTransform> ArrowOn(TutorialArrowPosition side) const;
  void Show(TutorialArrowPosition side);

  /// The side that the highlight asked for, and the one that the arrow shows on.
  TutorialArrowPosition _asked = TutorialArrowPosition::None;
  TutorialArrowPosition _shown = TutorialArrowPosition::None;
  /// Where each arrow was written to stand, by side.
  std::array<glm::vec2, 4> _authored{};
  PlaceLook _look;
};

}  // namespace corvane::tutorial
