/*
 * Lets test scripts drive the interface by waiting on conditions. The factory functions build
 * `Condition` objects, which `WaitFor` polls until one is satisfied or the time runs out;
 * `LoadScene`, `AssertLabel` and `Press` are built on it. Conditions that take a path look it up
 * again at each poll, so the object may appear during the wait. Some also note why a check failed,
 * and `ToString` carries that into the timeout error. `ClickButton` stands apart: it acts at once
 * and waits for nothing.
 */
#include "game/devtools/test_utils.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/input/event_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "platform/stack_trace.h"

namespace corvane::devtools::TestUtils {
namespace {

// Lists an object before its descendants, inactive ones included, which fixes what "first" means
// in `FindFirst`.
void Collect(engine::SceneObject& object, std::vector<engine::SceneObject*>& into) {
  into.push_back(&object);
  for (engine::SceneObject* child : object.Children()) Collect(*child, into);
}

/// The first object in the loaded scenes named as the path's last step, within objects named as the steps before it,
/// in that order: "panel/ok" is an "ok" anywhere within a "panel". `activeOnly` passes over objects that are not
/// active in the hierarchy.
Ref<engine::SceneObject> FindFirst(std::string_view path, bool activeOnly = true) {
  std::vector<engine::SceneObject*> matches;
  std::vector<engine::SceneObject*> within = engine::Scenes().AllRoots();
  bool first = true;
  for (const auto part : std::views::split(path, '/')) {
    const std::string_view step(part.begin(), part.end());
    std::vector<engine::SceneObject*> candidates;
    for (engine::SceneObject* object : within) {
      // The first step may match a root itself. Later steps look only below the objects matched so
      // far, so "a/a" needs one "a" inside another.
      if (first) {
        Collect(*object, candidates);
      } else {
        for (engine::SceneObject* child : object->Children()) Collect(*child, candidates);
      }
    }
    matches.clear();
    for (engine::SceneObject* candidate : candidates) {
      // With a "panel" nested in a "panel", an "ok" in the inner one is reached from both; the
      // count keeps it from being listed twice.
      if (candidate->Name() == step && std::ranges::count(matches, candidate) == 0) matches.push_back(candidate);
    }
    within = matches;
    first = false;
  }
  for (engine::SceneObject* match : matches) {
    // Activity is tested only on full matches, so an inactive first match gives way to a later
    // active one.
    if (!activeOnly || match->ActiveInHierarchy()) return Ref<engine::SceneObject>(*match);
  }
  return {};
}

class Test final : public Condition {
 public:
  Test(std::function<bool()> test, std::string text) : Condition(std::move(text)), _test(std::move(test)) {}
  // An empty function counts as not satisfied, where calling it would throw.
  bool Satisfied() override { return _test && _test(); }
  std::string ToString() const override { return fmt::format("BoolCondition({})", param); }

 private:
  std::function<bool()> _test;
};

class Accessible final : public Condition {
 public:
  using Condition::Condition;
  explicit Accessible(Ref<engine::SceneObject> object) : Condition(object ? object->Name() : ""), _object(object) {}
  bool Satisfied() override {
    // An object given at construction is used as it is, active or not; a path finds only active
    // objects.
    const Ref<engine::SceneObject> object = _object ? _object : FindFirst(param);
    if (!object) {
      _failure = fmt::format("Button {} not found", param);
    } else if (!object->GetComponent<engine::Button>()) {
      _failure = fmt::format("GameObject {} does not have a Button component attached", param);
    } else {
      return true;
    }
    return false;
  }
  std::string ToString() const override {
    return _failure.empty() ? fmt::format("Button {} is accessible", param) : _failure;
  }

 private:
  Ref<engine::SceneObject> _object;
  std::string _failure;
};

class LabelText final : public Condition {
 public:
  LabelText(std::string target, std::string expected) : Condition(std::move(target)), _expected(std::move(expected)) {}
  bool Satisfied() override {
    // Inactive objects are let through here so that the failure can say "inactive" and not "does
    // not exist".
    const Ref<engine::SceneObject> object = FindFirst(param, false);
    const Ref<engine::Label> label = object ? object->GetComponent<engine::Label>() : nullptr;
    // Checked from the missing object down to the wrong text, so the message names the first
    // obstacle.
    if (!object) {
      _failure = fmt::format("Label object {} does not exist", param);
    } else if (!object->ActiveInHierarchy()) {
      _failure = fmt::format("Label object {} is inactive", param);
    } else if (!label) {
      _failure = fmt::format("Label object {} has no Text attached", param);
    } else if (label->Text() != _expected) {
      _failure = fmt::format("Label {}\n text expected: {},\n actual: {}", param, _expected, label->Text());
    } else {
      return true;
    }
    return false;
  }
  std::string ToString() const override { return _failure; }

 private:
  std::string _expected;
  std::string _failure;
};

class Appeared : public Condition {
 public:
  using Condition::Condition;
  bool Satisfied() override {
    // Kept so that `Press` can go on with the very object that ended the wait, without a second
    // lookup.
    Found = FindFirst(param);
    return static_cast<bool>(Found);
  }
  std::string ToString() const override { return fmt::format("ObjectAppeared({})", param); }

  /// What the last check found.
  Ref<engine::SceneObject> Found;
};

class Disappeared final : public Appeared {
 public:
  using Appeared::Appeared;
  // Satisfied when no active object matches, so one that was merely deactivated, or never existed,
  // counts as gone.
  bool Satisfied() override { return !Appeared::Satisfied(); }
  std::string ToString() const override { return fmt::format("ObjectDisappeared({})", param); }
};

class AnimationPlaying final : public Condition {
 public:
  AnimationPlaying(std::string target, std::string clip)
      : Condition(std::move(target), "ObjectAnimationPlaying"), _clip(std::move(clip)) {}
  bool Satisfied() override {
    const Ref<engine::SceneObject> object = FindFirst(param);
    const Ref<engine::Animator> animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    // A missing object or animator is no error here; the wait simply goes on.
    return animator && animator->CurrentState().Name == _clip;
  }

 private:
  std::string _clip;
};

class Loaded final : public Condition {
 public:
  explicit Loaded(std::string name) : Condition(std::move(name), "SceneLoaded") {}
  bool Satisfied() override { return static_cast<bool>(engine::Scenes().Find(param)); }
};

class Presence final : public Condition {
 public:
  // `appeared` picks only the wording. For a disappearance, `found` itself must return true once
  // the object is gone. The type name is copied, as a view might not outlive the wait.
  Presence(std::function<bool()> found, std::string_view typeName, bool appeared)
      : Condition(std::string(typeName), appeared ? "ObjectAppeared" : "ObjectDisappeared"), _found(std::move(found)) {}
  bool Satisfied() override { return _found(); }

 private:
  std::function<bool()> _found;
};

}  // namespace

std::string Condition::ToString() const {
  return fmt::format("{} '{}'", _kind, param);
}

std::shared_ptr<Condition> ComponentPresence(std::function<bool()> found, std::string_view typeName, bool appeared) {
  return std::make_shared<Presence>(std::move(found), typeName, appeared);
}

std::shared_ptr<Condition> BoolCondition(std::function<bool()> test, std::string text) {
  return std::make_shared<Test>(std::move(test), std::move(text));
}
std::shared_ptr<Condition> ButtonAccessible(std::string target) {
  return std::make_shared<Accessible>(std::move(target));
}
std::shared_ptr<Condition> ButtonAccessible(Ref<engine::SceneObject> object) {
  return std::make_shared<Accessible>(std::move(object));
}
std::shared_ptr<Condition> LabelTextAppeared(std::string target, std::string expected) {
  return std::make_shared<LabelText>(std::move(target), std::move(expected));
}
std::shared_ptr<Condition> ObjectAppeared(std::string target) {
  return std::make_shared<Appeared>(std::move(target));
}
std::shared_ptr<Condition> ObjectDisappeared(std::string target) {
  return std::make_shared<Disappeared>(std::move(target));
}
std::shared_ptr<Condition> ObjectAnimationPlaying(std::string target, std::string clip) {
  return std::make_shared<AnimationPlaying>(std::move(target), std::move(clip));
}
std::shared_ptr<Condition> SceneLoaded(std::string name) {
  return std::make_shared<Loaded>(std::move(name));
}

// Holds a share of the condition, which keeps it alive across the suspensions.
Async<> WaitFor(std::shared_ptr<Condition> condition) {
  // Taken before the first wait, while the caller is still on the stack, so that a timeout names the wait that failed.
  const std::string calledFrom = platform::CurrentStackTrace();
  // Even a condition that already holds costs this delay, once for each `WaitFor`.
  co_await Delay(StartDelay);
  const double start = Time::UnscaledElapsed();
  while (!condition->Satisfied()) {
    // Reached only after a failed check, so the condition is tested at least once, and the error
    // below reports the reason from the latest check.
    if (Time::UnscaledElapsed() - start > WaitTimeout) {
      throw std::runtime_error(fmt::format("Operation timed out: {}\n{}", condition->ToString(), calledFrom));
    }
    co_await DelayFrames(WaitIntervalFrames);
  }
}

Async<> LoadScene(std::string name) {
  // Not awaited: the wait below polls for the scene instead, so a load that never completes ends
  // in the timeout error.
  engine::Scenes().Load(name, engine::LoadMode::Single).Forget();
  co_await WaitFor(SceneLoaded(std::move(name)));
}

Async<> AssertLabel(std::string target, std::string expected) {
  co_await WaitFor(LabelTextAppeared(std::move(target), std::move(expected)));
}

Async<> Press(std::string target) {
  // Held as `Appeared`, not as `Condition`, because `Found` is read after the wait.
  const auto appeared = std::make_shared<Appeared>(std::move(target));
  co_await WaitFor(appeared);
  // The overload waits again, this time for a button on the object, with a timeout of its own.
  co_await Press(appeared->Found);
}

Async<> Press(Ref<engine::SceneObject> object) {
  co_await WaitFor(ButtonAccessible(object));
  Log::Info("Button pressed: {}", object->Name());
  engine::GetSystem<engine::EventSystem>().Click(*object);
  // Gives the game a frame to react to the click before the caller goes on.
  co_await NextFrame();
}

void ClickButton(const std::string& target) {
  const Ref<engine::SceneObject> object = FindFirst(target);
  const Ref<engine::Button> button = object ? object->GetComponent<engine::Button>() : nullptr;
  // A missing object or button is passed over silently, unlike in `Press`, which throws after its
  // timeout.
  if (!button) return;
  engine::GetSystem<engine::EventSystem>().Select(object);
  button->OnClick();
}

}  // namespace corvane::devtools::TestUtils
