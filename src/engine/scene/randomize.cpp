// Copies of one effect or prop that should not look alike.
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/fields.h"
#include "core/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

/// Sizes and turns its object anew each time it is shown, within the given ranges, so that copies of one effect or
/// prop do not look alike. The turns add up about the object's own z axis.
class Randomize final : public Component {
  using Self = Randomize;

 public:
  static void Describe(Fields<Self>& f) {
    f("RandomScale", &Self::_randomScale);
    f("RandomRotation", &Self::_randomRotation);
    f("MinScale", &Self::_minScale);
    f("MaxScale", &Self::_maxScale);
    f("MinRotation", &Self::_minRotation);
    f("MaxRotaion", &Self::_maxRotation);
  }

 private:
  // Seeded by its place, so that every run repeats.
  void Awake() override {
    _scale = GetTransform().LocalScale();
    _random = Random(std::hash<std::string>()(Node().Path()) + Node().SiblingIndex());
  }

  void OnEnable() override {
    Transform& transform = GetTransform();
    if (_randomScale) transform.SetLocalScale(_scale * _random.Range(_minScale, _maxScale));
    if (_randomRotation) {
      const float degrees = _random.Range(_minRotation, _maxRotation);
      transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
  }

  bool _randomScale = false;
  bool _randomRotation = false;
  float _minScale = 1;
  float _maxScale = 1;
  float _minRotation = 0;
  float _maxRotation = 0;
  glm::vec3 _scale{1};
  Random _random;
};

}  // namespace

CORVANE_COMPONENT(Randomize);

}  // namespace corvane::engine
