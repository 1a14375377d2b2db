// How the tutorial and the quest lines talk to the dialogue popup.
#pragma once

#include <string>
#include <vector>

#include "core/callback.h"
#include "core/fields_fwd.h"

namespace corvane::tutorial {

/// Where the compact box stands.
enum class DialoguePosition { Center, Bottom, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight };

enum class TutorialArrowPosition { None, Left, Right, Top, Bottom };

/// One line of a dialogue.
struct DialoguePayload {
  static void Describe(Fields<DialoguePayload>& f);

  /// The `Trigger` that takes the tutorial to the lounge.
  static constexpr std::string_view LoadLounge = "LOAD_LOUNGE";

  std::string TextTerm;
  /// A term whose translation names a video, or that name itself. For the compact box.
  std::string VideoTerm;
  /// A pilot's item id.
  int Speaker = 0;
  bool SpeakerPositionLeft = false;
  bool HidePortrait = false;
  /// Marks a conversation's last line; the popup does not need it.
  bool Close = false;
  /// Called once the line is set up.
  corvane::Callback<void()> Callback;
  std::string Trigger;
  bool IsTransparentBG = false;
  /// Ignores requests for the next line.
  bool KeepOpenOnClick = false;
  bool ShowContinue = false;
  bool ShowClose = false;
  /// A running video stays through a line without one.
  bool KeepVideoOpen = false;
  bool LoopVideo = false;
  DialoguePosition Position = DialoguePosition::Center;
  bool SendAnalytics = false;
  /// As the last line, it hides its text and leaves the popup open.
  bool KeepOpenTillNextStep = false;
};

/// Shows these lines in place of any others; without lines it closes the popup. Known as `DialoguePopup::Signal`.
struct DialoguePopupSignal {
  using Payload = DialoguePayload;

  static DialoguePopupSignal Close() { return {}; }

  std::vector<Payload> Messages;
  /// Large portraits in place of the compact box.
  bool UseFull = false;
  /// Called when the popup closes, unless other lines have replaced these.
  Callback<void()> EndCallback;
};

/// Does what a tap on the popup does.
struct NextDialogueSignal {};

/// Fired by the popup at every close.
struct DialogueCloseSignal {};

/// Fired by the popup for a tutorial's line that has `SendAnalytics`.
struct DialogueAnalyticsSignal {
  std::string Term;
};

/// A highlight has cut a hole into the dim background, or no longer does.
struct Background3DHoleSignal {
  bool Hole = false;
  TutorialArrowPosition ArrowPosition = TutorialArrowPosition::None;
};

}  // namespace corvane::tutorial
