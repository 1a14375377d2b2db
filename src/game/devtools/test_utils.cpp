#include "game/devtools/test_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/automation/gestures.h"
#include "engine/automation/screen_reader.h"
#include "engine/input/event_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "platform/stack_trace.h"

namespace corvane::devtools::TestUtils {
namespace {

Ref<engine::SceneObject> FindFirst(const std::string& target) {
  const std::vector<Ref<engine::SceneObject>> found = engine::ScreenReader().Find(target);
  return found.empty() ? Ref<engine::SceneObject>() : found.front();
}

class Test final : public Condition {
 public:
  Test(std::function<bool()> test, std::string text) : Condition(std::move(text)), _test(std::move(test)) {}
  bool Satisfied() override { return _test && _test(); }
  std::string ToString() const override { return fmt::format("BoolCondition({})", param); }

 private:
  std::function<bool()> _test;
};

class Accessible final : public Condition {
 public:
  using Condition::Condition;
  bool Satisfied() override {
    const Ref<engine::SceneObject> object = FindFirst(param);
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
  std::string _failure;
};

class LabelText final : public Condition {
 public:
  LabelText(std::string target, std::string expected) : Condition(std::move(target)), _expected(std::move(expected)) {}
  bool Satisfied() override {
    const Ref<engine::SceneObject> object = FindFirst(param);
    const Ref<engine::Label> label = object ? object->GetComponentInChildren<engine::Label>() : nullptr;
    if (!object) {
      // What is not on screen may still be in a scene, switched off.
      const bool hidden =
          std::ranges::any_of(engine::Scenes().FindComponents<engine::Label>(engine::Inactive::Include),
                              [this](const Ref<engine::Label>& label) { return label->Node().Name() == param; });
      _failure = fmt::format("Label object {} {}", param, hidden ? "is inactive" : "does not exist");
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
  bool Satisfied() override { return static_cast<bool>(FindFirst(param)); }
  std::string ToString() const override { return fmt::format("ObjectAppeared({})", param); }
};

class Disappeared final : public Appeared {
 public:
  using Appeared::Appeared;
  bool Satisfied() override { return !Appeared::Satisfied(); }
  std::string ToString() const override { return fmt::format("ObjectDisappeared({})", param); }
};

class AnimationPlaying final : public Condition {
 public:
  AnimationPlaying(std::string target, std::string clip)
      : Condition(std::move(target), "ObjectAnimationPlaying"), _clip(std::move(clip)) {}
  bool Satisfied() override {
    const Ref<engine::SceneObject> object = FindFirst(param);
    const Ref<engine::Animator> animator = object ? object->GetComponentInChildren<engine::Animator>() : nullptr;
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

Async<> WaitFor(std::shared_ptr<Condition> condition) {
  // Taken before the first wait, while the caller is still on the stack, so that a timeout names the wait that failed.
  const std::string calledFrom = platform::CurrentStackTrace();
  co_await Delay(StartDelay);
  const double start = Time::UnscaledElapsed();
  while (!condition->Satisfied()) {
    if (Time::UnscaledElapsed() - start > WaitTimeout) {
      throw std::runtime_error(fmt::format("Operation timed out: {}\n{}", condition->ToString(), calledFrom));
    }
    co_await DelayFrames(WaitIntervalFrames);
  }
}

Async<> LoadScene(std::string name) {
  engine::Scenes().Load(name, engine::LoadMode::Single).Forget();
  co_await WaitFor(SceneLoaded(std::move(name)));
}

Async<> AssertLabel(std::string target, std::string expected) {
  co_await WaitFor(LabelTextAppeared(std::move(target), std::move(expected)));
}

Async<> Press(std::string target) {
  co_await WaitFor(ObjectAppeared(target));
  co_await WaitFor(ButtonAccessible(target));
  const Ref<engine::SceneObject> object = FindFirst(target);
  const std::optional<glm::vec2> point = object ? engine::ScreenReader().ReachablePoint(*object) : std::nullopt;
  if (!point) throw std::runtime_error(fmt::format("Button {} is covered", target));
  Log::Info("Button pressed: {}", target);
  co_await engine::Gestures::Tap(*point);
  co_await NextFrame();
}

void ClickButton(const std::string& target) {
  const Ref<engine::SceneObject> object = FindFirst(target);
  const Ref<engine::Button> button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  engine::GetSystem<engine::EventSystem>().Select(object);
  button->OnClick();
}

}  // namespace corvane::devtools::TestUtils
