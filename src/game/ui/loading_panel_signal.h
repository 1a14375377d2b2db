#pragma once

namespace corvane::ui {

/// Shows or hides the loading panel. Known as `LoadingPanel::Signal`.
struct LoadingPanelSignal {
  bool State = false;
};

}  // namespace corvane::ui
