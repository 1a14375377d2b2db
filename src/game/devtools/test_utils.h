#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/async.h"
#include "core/ref.h"
#include "core/type_id.h"
#include "engine/engine_fwd.h"
#include "engine/scene/scene_manager.h"

namespace corvane::devtools {

/// The interface test driver of development scenes: it waits for objects, labels and scenes, and presses buttons. An
/// object is found by its name, or by a path of names ("panel/ok"), among those active in the loaded scenes. A
/// condition that does not hold within `WaitTimeout` fails the wait.
namespace TestUtils {

inline constexpr double WaitTimeout = 120.0;
inline constexpr int WaitIntervalFrames = 5;
inline constexpr double StartDelay = 3.0;

/// What a wait waits for. `param` is what it was made from, for the message of a timeout.
class Condition {
 public:
  explicit Condition(std::string param, std::string_view kind = "Condition") : param(std::move(param)), _kind(kind) {}
  virtual ~Condition() = default;

  virtual bool Satisfied() = 0;
  /// By default the kind of condition, a blank, and `param` in single quotes.
  virtual std::string ToString() const;

  std::string param;

 private:
  std::string_view _kind;
};

/// An active object with a component of a type is somewhere in the loaded scenes, or is not.
std::shared_ptr<Condition> ComponentPresence(std::function<bool()> found, std::string_view typeName, bool appeared);

std::shared_ptr<Condition> BoolCondition(std::function<bool()> test, std::string text = "BoolCondition");
/// The object exists and has a button.
std::shared_ptr<Condition> ButtonAccessible(std::string target);
std::shared_ptr<Condition> ButtonAccessible(Ref<engine::SceneObject> object);
/// The label exists, shows, and reads exactly so.
std::shared_ptr<Condition> LabelTextAppeared(std::string target, std::string expected);
std::shared_ptr<Condition> ObjectAppeared(std::string target);
std::shared_ptr<Condition> ObjectDisappeared(std::string target);
/// The object's animator is in the state of that name.
std::shared_ptr<Condition> ObjectAnimationPlaying(std::string target, std::string clip);
std::shared_ptr<Condition> SceneLoaded(std::string name);

/// An active object with a component of this type is somewhere in the loaded scenes.
template <class T>
std::shared_ptr<Condition> ObjectAppeared() {
  return ComponentPresence([] { return static_cast<bool>(engine::Scenes().FindComponent<T>()); },
                           TypeId::Of<T>().Name(), true);
}
template <class T>
std::shared_ptr<Condition> ObjectDisappeared() {
  return ComponentPresence([] { return !engine::Scenes().FindComponent<T>(); }, TypeId::Of<T>().Name(), false);
}

/// Waits 3 s, then checks every 5 frames. Throws std::runtime_error "Operation timed out: ..." after 120 s, with the
/// condition and, on the lines below, the calls that started the wait.
Async<> WaitFor(std::shared_ptr<Condition> condition);
Async<> LoadScene(std::string name);
Async<> AssertLabel(std::string target, std::string expected);
/// Waits for the object, then for its button, and clicks it through the event system, wherever it lies.
Async<> Press(std::string target);
Async<> Press(Ref<engine::SceneObject> object);
/// Runs the button's click at once, without a pointer.
void ClickButton(const std::string& target);

}  // namespace TestUtils
}  // namespace corvane::devtools
