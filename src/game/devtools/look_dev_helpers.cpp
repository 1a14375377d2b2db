/*
 * Drives the scenes in which guards, charges, lights and camera tracks are looked at, from keys,
 * sliders, dropdowns and buttons. Describe exposes each component's slots and the operations that
 * the scene's controls call, while the Update methods carry the current choice over to the scene
 * in every frame. Spawned objects go through MakeAt, which names them with CloneName and places
 * them in the world. What a spawn point holds is read from its first child, so the components that
 * fill or inspect one depend on that order.
 */
#include "game/devtools/look_dev_helpers.h"

#include <algorithm>

#include "core/time.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"

namespace corvane::devtools {
namespace {

// Looks at the first child alone. A missing point, a point without children and one whose first
// child bears the NoGuard name all count as empty.
bool HoldsGuard(const Ref<engine::SceneObject>& point) {
  return point && point->ChildCount() > 0 && point->Child(0).Name() != SpawnPointMover::NoGuard;
}

/// Makes a template's object at a place in the world, under a parent that keeps it there.
Ref<engine::SceneObject> MakeAt(const engine::Template& source, engine::Parent parent, glm::vec3 position,
                                glm::quat rotation) {
  Ref<engine::SceneObject> made = engine::Instantiate(source, parent);
  made->SetName(CloneName(source));
  // Set after the object has its parent, and in world coordinates, so the parent's own position
  // and rotation are not added on top.
  made->GetTransform().SetPosition(position);
  made->GetTransform().SetRotation(rotation);
  return made;
}

void DestroyAll(std::vector<Ref<engine::SceneObject>>& objects) {
  for (const Ref<engine::SceneObject>& object : objects) {
    // A reference may be empty by now if its object went away by other means.
    if (object) object->Destroy();
  }
  objects.clear();
}

}  // namespace

// Turns a template's path into a display name: "guards/iron_wolf" becomes "Iron Wolf(Clone)". Only
// the letters a to z are raised; digits and other characters stay as they are.
std::string CloneName(const engine::Template& source) {
  const std::string& path = source.Name();
  // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole path is kept.
  std::string name = path.substr(path.find_last_of('/') + 1);
  bool wordStart = true;
  for (char& letter : name) {
    if (letter == '_') letter = ' ';
    if (wordStart && letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    // Tested after the underscore has become a space, so the letter that follows an underscore
    // starts a word.
    wordStart = letter == ' ';
  }
  return name + "(Clone)";
}

CORVANE_COMPONENT(FreeMovementCamera);
CORVANE_COMPONENT(CameraController);
CORVANE_COMPONENT(SpawnPointMover);
CORVANE_COMPONENT(FreeCamTrackCamSwapper);
CORVANE_COMPONENT(KelmarChargeSwapper);
CORVANE_COMPONENT(BattleScene_LookDev_Helper);
CORVANE_COMPONENT(VisualSettingsController);
CORVANE_COMPONENT(timelineTimeSlider);
CORVANE_COMPONENT(childAnimatorSwapper);

void FreeMovementCamera::Describe(Fields<FreeMovementCamera>& f) {
  f("moveSpeed", &FreeMovementCamera::_moveSpeed);
  f("rotateSpeed", &FreeMovementCamera::_rotateSpeed);
  f.Operation("InvertCameraRotation", &FreeMovementCamera::InvertCameraRotation);
  f.Operation("ResetFreeCamPos", &FreeMovementCamera::ResetFreeCamPos);
}

void FreeMovementCamera::Start() {
  _startPosition = GetTransform().LocalPosition();
  _startRotation = GetTransform().LocalEulerAngles();
  // The rotation is kept apart from the transform, because Update writes it back in every frame.
  _currentRot = _startRotation;
}

void FreeMovementCamera::Update() {
  const engine::Input& input = engine::Input::Current();
  engine::Transform& transform = GetTransform();
  // The order has to match _moveKeys, as both are read with the same index: forward, back, left,
  // right, up, down.
  const std::array<glm::vec3, 6> directions{transform.Forward(), -transform.Forward(), -transform.Right(),
                                            transform.Right(),   transform.Up(),       -transform.Up()};
  for (std::size_t move = 0; move < _moveKeys.size(); ++move) {
    // The velocity is replaced, not added to, so of several held keys the last in the order
    // counts: with the first and fourth held, the camera moves right. Releasing the fourth stops
    // it for that frame, and the first takes over in the next.
    if (input.IsHeld(_moveKeys[move])) _velocity = directions[move] * _moveSpeed;
    if (input.WasReleased(_moveKeys[move])) _velocity = glm::vec3(0);
  }
  transform.SetLocalPosition(transform.LocalPosition() + _velocity * Time::Delta());

  // Applies the angles chosen in the previous frame, then reads them back as the base for this
  // one. At a y of 90 and a speed of 2, turning right stores 92, which shows in the next frame.
  // Since each key starts from the same base, the last held key wins here too.
  transform.SetLocalEulerAngles(_currentRot);
  const glm::vec3 angles = transform.LocalEulerAngles();
  if (input.IsHeld(_turnKeys[TurnRight])) _currentRot = {angles.x, angles.y + _rotateSpeed, angles.z};
  if (input.IsHeld(_turnKeys[TurnLeft])) _currentRot = {angles.x, angles.y - _rotateSpeed, angles.z};
  if (input.IsHeld(_turnKeys[TurnUp])) _currentRot = {angles.x + _rotateSpeed * _inverter, angles.y, angles.z};
  if (input.IsHeld(_turnKeys[TurnDown])) _currentRot = {angles.x - _rotateSpeed * _inverter, angles.y, angles.z};
}

void FreeMovementCamera::ResetFreeCamPos() {
  GetTransform().SetLocalPosition(_startPosition);
  // Without this the next Update would turn the camera back to the old angles.
  _currentRot = _startRotation;
  GetTransform().SetLocalEulerAngles(_startRotation);
  _velocity = glm::vec3(0);
}

void CameraController::Describe(Fields<CameraController>& f) {
  f("start", &CameraController::_start).Required();
  f("overview", &CameraController::_overview).Required();
  f("cm2", &CameraController::_cm2).Required();
  f("cm3", &CameraController::_cm3).Required();
  f.Operation("ToStart", &CameraController::ToStart);
  f.Operation("ToOverview", &CameraController::ToOverview);
  f.Operation("ToCM2", &CameraController::ToCM2);
  f.Operation("ToCM3", &CameraController::ToCM3);
}

void CameraController::Show(const Ref<engine::SceneObject>& shown) {
  // Compares each camera with the chosen one, so turning one on turns the other three off.
  for (const Ref<engine::SceneObject>& camera : {_start, _overview, _cm2, _cm3}) camera->SetActive(camera == shown);
}

void SpawnPointMover::Describe(Fields<SpawnPointMover>& f) {
  f("spawnPoint1", &SpawnPointMover::_spawnPoint1).Required();
  f("spawnPoint2", &SpawnPointMover::_spawnPoint2).Required();
}

void SpawnPointMover::Update() {
  const bool first = HoldsGuard(_spawnPoint1);
  const bool second = HoldsGuard(_spawnPoint2);
  // With both points empty the object stays where it last was.
  if (!first && !second) return;
  glm::vec3 position = GetTransform().LocalPosition();
  // Guards at both points give 0, a guard at the first alone 5, at the second alone -5. The x and
  // y are kept.
  position.z = first && second ? 0.0f : first ? 5.0f : -5.0f;
  GetTransform().SetLocalPosition(position);
}

void FreeCamTrackCamSwapper::Describe(Fields<FreeCamTrackCamSwapper>& f) {
  f("freeCam", &FreeCamTrackCamSwapper::_freeCam).Required();
  f("trackCam", &FreeCamTrackCamSwapper::_trackCam).Required();
  f("alertText", &FreeCamTrackCamSwapper::_alertText).Required();
  f.Operation("SwapCamera", &FreeCamTrackCamSwapper::SwapCamera);
}

void FreeCamTrackCamSwapper::Start() {
  // The scene begins on the track camera; the first Update makes the cameras match.
  _freeCamOn = false;
  _alertText->SetActive(false);
}

void FreeCamTrackCamSwapper::Update() {
  // The flag is applied in every frame, so a change made to these objects elsewhere is soon
  // overwritten.
  _freeCam->SetActive(_freeCamOn);
  _alertText->SetActive(_freeCamOn);
  _trackCam->SetActive(!_freeCamOn);
}

void KelmarChargeSwapper::Describe(Fields<KelmarChargeSwapper>& f) {
  f("charges", &KelmarChargeSwapper::_charges).Required();
  f("levelDropdown", &KelmarChargeSwapper::_levelDropdown).Required();
  f.Operation("KelmarChargeSwap", &KelmarChargeSwapper::KelmarChargeSwap);
}

void KelmarChargeSwapper::KelmarChargeSwap() {
  _level = _levelDropdown->Value();
  // The old charge goes before the range check, so choosing the entry 0 clears the place.
  if (_shown) _shown->Destroy();
  _shown = nullptr;
  // Entry 0 stands for no charge and the rest are counted from 1: with three charges, entry 3
  // shows _charges[2] and entry 4 would show nothing.
  if (_level < 1 || _level > static_cast<int>(_charges.size())) return;
  _shown = MakeAt(_charges[_level - 1], {}, GetTransform().Position(), GetTransform().Rotation());
}

void BattleScene_LookDev_Helper::Describe(Fields<BattleScene_LookDev_Helper>& f) {
  f("guards", &BattleScene_LookDev_Helper::_guards).Required();
  f("playerSlotHolder", &BattleScene_LookDev_Helper::_playerSlotHolder).Required();
  f("enemySlotHolder", &BattleScene_LookDev_Helper::_enemySlotHolder).Required();
  f("squadSize", &BattleScene_LookDev_Helper::_squadSize);
  f.Operation("CreateRandomSquads_Button", &BattleScene_LookDev_Helper::CreateRandomSquads_Button);
}

void BattleScene_LookDev_Helper::Start() {
  _random = Random(Random::SystemSeed());
  const auto slotsOf = [](const engine::SceneObject& holder) {
    std::vector<Ref<engine::SceneObject>> slots;
    for (engine::SceneObject* const row : holder.Children()) {
      // The slot is the first child of a row; a row without children offers none.
      if (row->ChildCount() > 0) slots.emplace_back(&row->Child(0));
    }
    return slots;
  };
  // Collected once, before any guard is placed, and used again for later squads.
  _playerSlots = slotsOf(*_playerSlotHolder);
  _enemySlots = slotsOf(*_enemySlotHolder);
  CreateSquads();
}

void BattleScene_LookDev_Helper::CreateRandomSquads_Button() {
  // The old guards must be destroyed first, as CreateSquads replaces the lists that refer to them.
  DestroyAll(_playerSquad);
  DestroyAll(_enemySquad);
  CreateSquads();
}

void BattleScene_LookDev_Helper::CreateSquads() {
  // Place picks from this list and needs at least one template in it.
  if (_guards.empty()) return;
  _playerSquad = Place(_playerSlots);
  _enemySquad = Place(_enemySlots);
}

std::vector<Ref<engine::SceneObject>> BattleScene_LookDev_Helper::Place(
    const std::vector<Ref<engine::SceneObject>>& slots) {
  // Raised to 0 before the cast, since a negative size would turn into a huge unsigned one. A size
  // of 5 with 3 slots gives 3 guards; a size of -1 gives none.
  const std::size_t size = std::min(static_cast<std::size_t>(std::max(_squadSize, 0)), slots.size());
  std::vector<engine::Template> squad;
  squad.reserve(size);
  // Each pick is made from the full list, so a squad can hold the same guard twice.
  for (std::size_t guard = 0; guard < size; ++guard) squad.push_back(_random.Pick(_guards));
  std::vector<Ref<engine::SceneObject>> formation = slots;
  for (std::size_t slot = 0; slot < size; ++slot) {
    // A partial shuffle: each step swaps a slot from the remaining part to the front, so no slot
    // is used twice. With 6 slots, step 2 draws an offset of at most 3 and so stays within index
    // 5. The work is done on a copy, which leaves the caller's slots in order.
    std::swap(formation[slot], formation[slot + _random.Range(0, static_cast<int>(formation.size() - slot) - 1)]);
  }
  std::vector<Ref<engine::SceneObject>> placed;
  for (std::size_t guard = 0; guard < size; ++guard) {
    const engine::Transform& slot = formation[guard]->GetTransform();
    // The guard stands one unit above its slot, with the slot's rotation.
    placed.push_back(MakeAt(squad[guard], formation[guard], slot.Position() + glm::vec3(0, 1, 0), slot.Rotation()));
  }
  return placed;
}

void VisualSettingsController::Describe(Fields<VisualSettingsController>& f) {
  f("rigs", &VisualSettingsController::_rigs).Required();
  f("guards", &VisualSettingsController::_guards).Required();
  f("spawnPoint1", &VisualSettingsController::_spawnPoint1).Required();
  f("spawnPoint2", &VisualSettingsController::_spawnPoint2).Required();
  f("lightingDropdown", &VisualSettingsController::_lightingDropdown).Required();
  f("guardDropdown1", &VisualSettingsController::_guardDropdown1).Required();
  f("guardDropdown2", &VisualSettingsController::_guardDropdown2).Required();
  f.Operation("ChangeGuard", &VisualSettingsController::ChangeGuard);
  f.Operation("ChangeGuard2", &VisualSettingsController::ChangeGuard2);
}

void VisualSettingsController::Start() {
  for (const engine::Template& guard : _guards) {
    std::string name = CloneName(guard);
    // CloneName ends every name with this suffix, so the subtraction cannot go below zero. The
    // names keep the order of _guards, because Spawn uses the dropdown's value as an index into
    // it.
    _names.push_back(name.substr(0, name.size() - std::string_view("(Clone)").size()));
  }
  _guardDropdown1->SetOptions(_names);
  _guardDropdown2->SetOptions(_names);
  // Set without notice, so that the listeners stay quiet and the two calls below do the first
  // spawning.
  _guardDropdown1->SetValueWithoutNotify(0);
  _guardDropdown2->SetValueWithoutNotify(0);
  Spawn(_spawnPoint1, _guardDropdown1);
  Spawn(_spawnPoint2, _guardDropdown2);
}

void VisualSettingsController::Update() {
  const int rig = _lightingDropdown->Value();
  // Any other value leaves the lights as they were.
  if (rig < 0 || rig > 2) return;
  _rigs->directionalLighting->SetActive(rig == 0);
  _rigs->dramaticLighting->SetActive(rig == 1);
  _rigs->threePointLighting->SetActive(rig == 2);
}

void VisualSettingsController::Spawn(const Ref<engine::SceneObject>& point, const Ref<engine::Dropdown>& choice) {
  const int chosen = choice->Value();
  // Checked before the point is cleared, so an invalid choice keeps the guard that is there.
  if (chosen < 0 || chosen >= static_cast<int>(_guards.size())) return;
  // Gone at once, so that what the point holds is the new guard from this frame on.
  while (point->ChildCount() > 0) point->Child(0).DestroyNow();
  const engine::Transform& place = point->GetTransform();
  MakeAt(_guards[chosen], point, place.Position(), place.Rotation());
}

void timelineTimeSlider::Describe(Fields<timelineTimeSlider>& f) {
  f("timeline", &timelineTimeSlider::_timeline).Required();
  f("positionSlider", &timelineTimeSlider::_positionSlider).Required();
  f("speedSlider", &timelineTimeSlider::_speedSlider).Required();
  f("jumpDropdown", &timelineTimeSlider::_jumpDropdown).Required();
  f.Operation("UpdateCameraPositionOnTrack", &timelineTimeSlider::UpdateCameraPositionOnTrack);
  f.Operation("UpdateCameraSpeed", &timelineTimeSlider::UpdateCameraSpeed);
  f.Operation("PauseTrackCamera", &timelineTimeSlider::PauseTrackCamera);
  f.Operation("JumpToTrackPoint", &timelineTimeSlider::JumpToTrackPoint);
}

void timelineTimeSlider::Start() {
  _positionSlider->SetMinValue(0);
  // The slider runs over the timeline's own time, so its value can be passed on unchanged.
  _positionSlider->SetMaxValue(_timeline->Duration());
  // The track stands still until a speed is chosen.
  _timeline->Speed = 0;
}

void timelineTimeSlider::Update() {
  // The sliders follow the timeline without notice; otherwise each frame would look like a move by
  // the user and set the time again.
  _positionSlider->SetValueWithoutNotify(_timeline->CurrentTime());
  _speedSlider->SetValueWithoutNotify(_timeline->Speed);
}

void timelineTimeSlider::UpdateCameraPositionOnTrack() {
  _timeline->SetTime(_positionSlider->Value());
}

void timelineTimeSlider::UpdateCameraSpeed() {
  _speed = _speedSlider->Value();
  _timeline->Speed = _speed;
}

void timelineTimeSlider::PauseTrackCamera() {
  _timeline->Speed = 0;
}

void timelineTimeSlider::JumpToTrackPoint() {
  _timeline->Speed = 0;
  const int point = _jumpDropdown->Value();
  // Two of the options are not counted as parts of the track. With 6 options the duration is split
  // into 4, so on a track of 20 the entry 3 jumps to 5 * 2 - 0.1 = 9.9, and the last entry, 5, to
  // 19.9. Entry 0 just stops the track.
  const int points = static_cast<int>(_jumpDropdown->Options().size()) - 2;
  if (point > 0 && points > 0) {
    _timeline->SetTime(_timeline->Duration() / static_cast<float>(points) * static_cast<float>(point - 1) - 0.1f);
  }
  _positionSlider->SetValueWithoutNotify(_timeline->CurrentTime());
}

void childAnimatorSwapper::Describe(Fields<childAnimatorSwapper>& f) {
  f("clipDropdown", &childAnimatorSwapper::_clipDropdown).Required();
  f.Operation("PlayAnimation", &childAnimatorSwapper::PlayAnimation);
}

void childAnimatorSwapper::Update() {
  // Looked up anew in every frame, since the child that carries the animator may have been
  // exchanged.
  _animator = Node().GetComponentInChildren<engine::Animator>();
  if (!_animator || !_animator->Controller()) return;
  std::vector<std::string> names;
  for (const engine::AnimatorState& state : _animator->Controller()->States) names.push_back(state.Name);
  // The options are set again only when the names differ, so an unchanged dropdown is left alone.
  if (names == _clipNames) return;
  _clipNames = std::move(names);
  _clipDropdown->SetOptions(_clipNames);
}

void childAnimatorSwapper::PlayAnimation() {
  const int chosen = _clipDropdown->Value();
  // The index refers to the names last given to the dropdown, which may be fewer than its value
  // suggests, or none before the first animator is found.
  if (!_animator || chosen < 0 || chosen >= static_cast<int>(_clipNames.size())) return;
  _animator->Play(_clipNames[chosen]);
}

}  // namespace corvane::devtools
