/*
 * Keeps a crate's model over a rectangle of the interface, and lets it leave for an opening and
 * come back. Initialize builds the model and starts the following; from then on LateUpdate places
 * the card anew each frame. FlyTo hands the position over to tweens under another parent, and
 * SlideToPivotPosition takes it back, restoring parent, scale and idle animation.
 */
#include "game/economy/sources/card_3d.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/maths.h"
#include "engine/render/physics.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/app/host.h"

namespace corvane::economy {
namespace {

using namespace engine;

constexpr int WallLayer = 18;
constexpr float DistanceWithoutWall = 20;
constexpr float SettleSeconds = 0.1f;
constexpr float ShrinkDelay = 0.4f;
constexpr float ShrunkScale = 0.5f;
/// The rest of a crate's model within the card.
const glm::quat ModelRest = Euler(0, 180, 0);

}  // namespace

CORVANE_COMPONENT(Card3D);

void Card3D::Describe(Fields<Card3D>& f) {
  f("spawnContainer", &Card3D::_spawnContainer).Required();
  f("animator", &Card3D::_animator).Required();
  f("offsetFromPivot2D", &Card3D::_offsetFromPivot2D);
  f("idleStart", &Card3D::_idleStart);
  f("idleSpeed", &Card3D::_idleSpeed);
}

void Card3D::Initialize(const Template& model, Ref<Camera> camera, Ref<RectTransform> pivot) {
  _camera = std::move(camera);
  _pivot = std::move(pivot);
  // Remembered before any flight changes the parent; SlideToPivotPosition, called below, already
  // needs it.
  _home = Node().GetParent();
  _random = app::Host::Current().ForkRandom();
  _model = Instantiate(model, _spawnContainer);
  _model->GetTransform().SetRotation(ModelRest);
  _rarityEffect = _model->Find("SourceTicket_Effect_RarityOutline");
  // Comes after the model is made, so that its objects take the card's layer as well.
  Node().SetLayerRecursively(Node().Layer());
  SlideToPivotPosition();
}

void Card3D::LateUpdate() {
  if (!_isFollowingPivot || !_pivot || !_camera) return;
  const auto distanceAlong = [](const Ray& ray) {
    const auto wall = Raycast(ray, LayerMask::Only(WallLayer));
    return wall ? wall->Distance : DistanceWithoutWall;
  };
  Ray ray = _camera->ScreenPointToRay(_pivot->LocalToScreen({0, 0}));
  if (_offsetFromPivot2D != glm::vec3(0)) {
    // The pivot stands in the world where the camera sees it on the wall; the offset moves it from there.
    const glm::vec3 pivot = ray.Origin + ray.Direction * distanceAlong(ray);
    ray.Direction = Normalized(pivot + _offsetFromPivot2D - ray.Origin);
  }
  // The distance is measured again here, since an offset changes the ray and it may meet the wall
  // nearer or farther away.
  GetTransform().SetPosition(ray.Origin + ray.Direction * distanceAlong(ray));
}

void Card3D::FlyTo(const Ref<Transform>& target, float seconds, Ease curve) {
  // Otherwise LateUpdate would overwrite the tweened position every frame.
  _isFollowingPivot = false;
  // Keeping the world position avoids a jump. The local position then runs to zero, which is the
  // target itself, and as its child the card moves along with it.
  Node().SetParent(target, Keep::World);
  Tween::LocalPosition(this, glm::vec3(0), seconds).Eased(curve);
  Tween::LocalRotation(this, NoRotation, seconds);
}

void Card3D::SlideToPivotPosition() {
  // A flight or a delayed shrink that is still pending would otherwise go on changing the card
  // after the reset.
  Tween::Cancel(Node());
  Node().SetParent(_home);
  GetTransform().SetLocalScale(glm::vec3(1));
  _isFollowingPivot = true;
  PlayIdleAnimation();
}

void Card3D::PlayIdleAnimation() {
  // StopIdleAnimation's settling tween runs on the container, which the cancel on the card's own
  // node does not name.
  Tween::Cancel(_spawnContainer);
  _animator->SetEnabled(true);
  // Square to the table, so that the crates of the list turn their sides to the camera as they pass it.
  GetTransform().SetRotation(NoRotation);
  _spawnContainer->SetLocalRotation(NoRotation);
  _model->GetTransform().SetLocalRotation(ModelRest);
  // Random start and speed keep several cards from moving in step.
  _animator->Play("idle", _random.Range(_idleStart.Min, _idleStart.Max));
  _animator->Speed = _random.Range(_idleSpeed.Min, _idleSpeed.Max);
}

void Card3D::StopIdleAnimation() {
  _animator->SetEnabled(false);
  Tween::LocalRotation(_spawnContainer, NoRotation, SettleSeconds);
}

void Card3D::ShrinkSize() {
  // Half size is reached 0.5 seconds after the call: 0.4 of delay and 0.1 of shrinking.
  Tween::Scale(this, ShrunkScale, SettleSeconds).After(ShrinkDelay);
}

void Card3D::ShowRarityEffect(bool shown) {
  if (_rarityEffect) _rarityEffect->SetActive(shown);
}

}  // namespace corvane::economy
