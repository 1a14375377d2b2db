/*
 * Stands in for the tutorial and listens on the signal bus in tests. The fake answers from public
 * fields that a test may change at any moment, and it counts requests to continue instead of
 * acting on them. The recorder subscribes in its constructor and appends a copy of each signal it
 * receives, in order of arrival. It must therefore be built before the signal it is meant to catch
 * is sent.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "game/tutorial/i_ftue_controller.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::test {

/// A tutorial that stands wherever a test puts it.
struct FakeTutorial final : Object, tutorial::IFTUEController {
  bool TutorialIsInProgress() const override { return InProgress; }
  app::States CurrentViewState() const override { return Required; }
  tutorial::TutorialHooks WaitingForHook() const override { return Waiting; }
  tutorial::ETutorialState TutorialState() const override { return State; }
  bool AutomatedControl() const override { return Automated; }
  void SetAutomatedControl(bool automated) override { Automated = automated; }
  // Stays empty even while `InProgress` is true, so callers must cope with a running tutorial that
  // has no step.
  std::optional<tutorial::TutorialStepData> GetCopyOfCurrentStep() const override { return {}; }
  void ContinueTutorial() override { ++Continued; }
  void SkipTutorial() override {}
  Async<tutorial::TutorialPackageResponse> SelectTutorialPackage(int) override { co_return Package; }
  void PointAtCollectionCard(bool, const Ref<tutorial::ITutorialHighlight>&,
                             const Ref<tutorial::ITutorialHighlight>&) override {}

  bool InProgress = false;
  tutorial::ETutorialState State{};
  tutorial::TutorialHooks Waiting{};
  bool Automated = false;
  app::States Required = app::States::None;
  int Continued = 0;
  tutorial::TutorialPackageResponse Package;
};

/// Keeps the signals of one type.
template <class Signal>
struct Heard final : Object {
  explicit Heard(SignalBus& bus) {
    bus.Subscribe<Signal>({this, [this](const Signal& signal) { All.push_back(signal); }});
  }

  std::vector<Signal> All;
};

}  // namespace corvane::test
