/*
 * Builds a guard from its table row and readies it for use again after a battle. `Assemble` loads
 * the model and looks up the nodes that other battle code aims at or fires from; `Cleanup` strips
 * attachments and effects and restores pose, material and paintwork. The signal bus and battle
 * progress come from the scene's container on first use. `TargetDummy` is a guard that serves as
 * its own point to aim at.
 */
#include "game/battle/playback/guard_object.h"

#include <stdexcept>

#include "core/container.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/render/box_collider.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/battle/playback/attacks/drone.h"
#include "game/battle/playback/i_battle_progress.h"
#include "game/guards/model/guard_table.h"
#include "game/ui/behaviours/material_lod.h"

namespace corvane::battle {
namespace {

void ResetPose(engine::Transform& transform) {
  transform.SetLocalPosition(glm::vec3(0));
  transform.SetLocalRotation(engine::NoRotation);
  transform.SetLocalScale(glm::vec3(1));
}

}  // namespace

CORVANE_COMPONENT(GuardObject);
CORVANE_COMPONENT(TargetDummy);

void GuardObject::Describe(Fields<GuardObject>& f) {
  f.Base<Component>();
  f("body", &GuardObject::Model);
}

void GuardObject::Assemble(const guards::GuardTableRow& row) {
  Renderer = Model->GetComponent<engine::ModelRenderer>();
  Animator = Model->GetComponent<engine::Animator>();
  if (!Animator) Log::Warning("GuardObject ({0}): Animator is null on {0}", Name());
  Lod = GetComponent<ui::MaterialLod>();
  Renderer->LoadModel(row.ModelID);
  _modelId = row.ModelID;
  // These nodes belong to the loaded model, so they can only be looked up after `LoadModel`.
  GameObjectToTarget = Renderer->FindNode("target");
  Overhead = Renderer->FindNode("overhead");
  StandardAttackSpawnPositions = {Renderer->FindNode("muzzle_l"), Renderer->FindNode("muzzle_r")};
  SpecialAttackSpawnPositions = {Renderer->FindNode("special_l"), Renderer->FindNode("special_r")};
  // Only a model with a `drone` node gets a drone, which is created on that node.
  if (const auto dock = Renderer->FindNode("drone")) engine::Instantiate<Drone>("guards/drone", *dock);
  StandardShotID = row.StandardShotID;
  // Index 0 is the first level. The ids are appended, so a second `Assemble` on the same guard
  // would repeat them.
  for (const auto& level : row.Levels) SpecialShotIDs.push_back(level.ShotID);
}

void GuardObject::SetItem(const items::GSItem& item) {
  ItemData = item;
  GuardId = item.ModelID;
}

void GuardObject::OnSpawned(Setup setup) {
  if (setup < Setup::None || setup > Setup::Lounge) throw std::out_of_range("setup");
  if (const auto collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(setup != Setup::Inspection);
  if (setup == Setup::Formation) GetTransform().SetEulerAngles({0, -180, 0});
}

void GuardObject::Cleanup(engine::Parent parent) {
  // Routines stop first, so that none goes on using what is destroyed below.
  StopAllRoutines();
  for (const auto& attachment : Node().GetComponents<IGuardAttachment>()) {
    if (const auto component = attachment.As<Component>()) component->DestroyComponentNow();
  }
  for (const auto& child : Node().ChildList()) {
    if (child && child->TryGet<IGuardEffect>()) child->DestroyNow();
  }
  // The member is emptied before the loop, so whatever runs during `DestroyNow` cannot alter the
  // list being walked.
  for (const auto& effect : std::exchange(StateEffects, {})) {
    if (effect) effect->GetGameObject().DestroyNow();
  }
  CurrentIndicator.Reset();
  _previousAction.reset();

  PlaceOn(parent);
  // A guard that fell in its last battle was knocked back and faded out.
  if (Model) ResetPose(*Model);
  if (Renderer) Renderer->SetMaterial({});
  if (Renderer) Renderer->WearSecondPaintwork(false);
}

void GuardObject::SetTeam(TakingTeam team) {
  Team = team;
  // Before a model is loaded only `Team` is kept, so the paintwork needs this call after
  // `Assemble`.
  if (!Renderer || !Renderer->GetModel()) return;
  // A guard's second paintwork is the defending side's.
  Renderer->WearSecondPaintwork(team == TakingTeam::Enemy);
}

void GuardObject::PlaceOn(engine::Parent parent) {
  Node().SetParent(parent);
  // The pose is local, so it is reset after the change of parent and puts the guard exactly on the
  // new one.
  ResetPose(GetTransform());
}

void GuardObject::SetModelScale(float scaleFactor) {
  // Scales the body, not the guard's own transform: `PlaceOn` leaves it as it is and `Cleanup`
  // sets it back to 1.
  if (Model) Model->SetLocalScale(glm::vec3(scaleFactor));
}

void GuardObject::OnEnable() {
  Idle();
}

SignalBus& GuardObject::Bus() {
  // The guard must be in a scene by the first call; the service is kept from then on.
  if (!_signalBus) _signalBus = Node().GetScene()->GetContainer()->Resolve<SignalBus>();
  return *_signalBus;
}

IBattleProgress& GuardObject::Progress() {
  if (!_progress) _progress = Node().GetScene()->GetContainer()->Resolve<IBattleProgress>();
  return *_progress;
}

void TargetDummy::Describe(Fields<TargetDummy>& f) {
  f.Base<GuardObject>();
}

void TargetDummy::Awake() {
  // Stands in for the model's `target` node, which `Assemble` would look up.
  GameObjectToTarget = Node();
}

}  // namespace corvane::battle
