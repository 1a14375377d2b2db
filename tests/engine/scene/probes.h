// Components that report what happens to them.
#pragma once

#include <string>
#include <vector>

#include "core/event.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace corvane::test {

/// Everything noted since the last call, separated by spaces.
std::string TakeTrace();
void Trace(std::string_view entry);

// Each hook goes through Hook, which traces it as name.hook, such as "a.awake", and then raises
// Hooked, where a test can step in.
class Probe : public engine::Component {
 public:
  struct Row {
    int Count = 0;
    Ref<engine::SceneObject> Target;
    std::vector<float> Weights;

    static void Describe(Fields<Row>& f);
  };

  static void Describe(Fields<Probe>& f);

  // Also an operation that a message can call: with no text sent, a probe named b gives "b.".
  void Note(std::string what) const { Trace(Name() + "." + what); }

  std::string Text;
  int Number = 0;
  engine::Color Tint;
  Ref<Probe> Partner;
  std::vector<Row> Rows;
  engine::Template Source;
  Event<int> Fired;
  /// Called after each hook, with its name.
  Event<std::string_view> Hooked;

 private:
  void Hook(std::string_view name);

  void Awake() override { Hook("awake"); }
  void OnEnable() override { Hook("enable"); }
  void Start() override { Hook("start"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }
};

// Adds the per-frame steps that a plain probe lacks. They use Note and not Hook, so Hooked isn't
// raised for them.
class TickingProbe : public Probe {
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};

class ProbeOwner : public engine::Component {
 public:
  using Requires = engine::Components<Probe>;

  // Part is marked as required, and the operation Take traces its number: 5 sent to an owner named
  // x gives "x.took5".
  static void Describe(Fields<ProbeOwner>& f);

  Ref<Probe> Part;
};

}  // namespace corvane::test
