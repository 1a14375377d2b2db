/*
 * Creates a scene's container, has the installers bind into it, then starts it and ticks it each
 * frame. The project's container belongs to the persistent scene and is the one handed to each new
 * container.
 */
#include "engine/scene/context.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"

namespace corvane::engine {
namespace {

Ref<ProjectContext> FindProjectContext() {
  return Scenes().Persistent().FindComponent<ProjectContext>();
}

}  // namespace

CORVANE_COMPONENT(SceneContext);
CORVANE_COMPONENT(ProjectContext);

void Context::Install(Scene& scene) {
  Scene& owner = PrepareOwner(scene);
  // PrepareOwner has to run first: for a project context it releases the previous container, so
  // Current() is empty here.
  owner._container = MakeOwned<Container>(ProjectContext::Current());
  _container = owner._container.GetRef();
  for (const Ref<Installer>& installer : GetComponentsInChildren<Installer>()) installer->InstallBindings(*_container);
}

void Context::StartServices() {
  _container->Start();
}

void Context::Update() {
  if (_container) _container->Tick();
}

Ref<Container> ProjectContext::Current() {
  return Scenes().Persistent()._container.GetRef();
}

Scene& ProjectContext::PrepareOwner(Scene&) {
  // Released before this object is kept, or the search for the old context could find this one and
  // destroy it.
  Release();
  Node().KeepAcrossScenes();
  return Scenes().Persistent();
}

void ProjectContext::Dispose() {
  if (const Ref<Container> container = Current()) container->Dispose();
  if (const Ref<ProjectContext> context = FindProjectContext()) context->SetActive(false);
}

void ProjectContext::Release() {
  Dispose();
  if (const Ref<ProjectContext> context = FindProjectContext()) context->Node().DestroyNow();
  Scenes().Persistent()._container.Reset();
}

}  // namespace corvane::engine
