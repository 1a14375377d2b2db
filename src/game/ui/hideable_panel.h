#pragma once

#include <glm/vec2.hpp>

#include "core/routine.h"
#include "engine/animation/tween.h"
#include "engine/ui/ui_component.h"

namespace corvane::ui {

class IHideablePanel {
 public:
  virtual ~IHideablePanel() = default;

  virtual void Show(bool immediately = false) = 0;
  virtual void Hide(bool immediately = false) = 0;
  virtual void Toggle() = 0;
  /// Takes effect at the next Hide.
  virtual void SetHiddenPosition(glm::vec2 position) = 0;
  virtual void SkipToEnd() = 0;
  virtual bool IsInTransition() const = 0;
  /// True only once it has arrived.
  virtual bool IsVisible() const = 0;
};

/// Slides its object between two anchored positions. It starts out hidden.
class HideablePanel final : public engine::UiComponent, public IHideablePanel {
 public:
  static void Describe(Fields<HideablePanel>& f);

  void Show(bool immediately = false) override;
  void Hide(bool immediately = false) override;
  void Toggle() override;
  void SetHiddenPosition(glm::vec2 position) override { _hidden.Position = position; }
  void SkipToEnd() override { _slide.Complete(); }
  bool IsInTransition() const override { return _slide.IsRunning(); }
  bool IsVisible() const override;

 private:
  struct Stop {
    glm::vec2 Position{0};
    float Seconds = 0.15f;
    engine::Ease Easing = engine::Ease::Linear;
  };

  void Awake() override;
  void MoveTo(const Stop& stop, bool immediately);

  Stop _visible, _hidden;
  engine::Tween _slide;
  bool _showing = false;
  bool _placed = false;
};

/// Hands the place of one panel over to another, for a component to start: once neither slides any more, the first
/// slides out and the second in, at once when they may overlap, else after the first has gone. Ends when the second
/// has arrived.
Routine SwitchPanels(Ref<HideablePanel> first, Ref<HideablePanel> second, bool overlap);

}  // namespace corvane::ui
