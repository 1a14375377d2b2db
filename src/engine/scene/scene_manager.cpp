/*
 * Loads scenes by name or index, keeps them in load order, and takes them and their objects down
 * again. The Async calls wait for the next frame and then run LoadNow or UnloadNow, which do the
 * work at once. A load compiles a Blueprint, builds the objects, installs and injects the
 * container, and only then wakes them. Hooks may create, destroy or unload things in the middle of
 * a teardown, so the loops here look at their lists afresh after each step.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include <fmt/format.h>

#include "core/container.h"
#include "core/field_table.h"
#include "core/log.h"
#include "core/memory_use.h"
#include "core/scope_exit.h"
#include "core/waits.h"
#include "engine/assets/resources.h"
#include "engine/scene/assembly.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/settings.h"
#include "engine/scene/template.h"

namespace corvane::engine {
namespace {

// The attribute is wrapped in a nameless element so that ReadMarkup gets its line together with
// its text.
int IndexOf(std::string_view name) {
  const std::shared_ptr<const Markup> scene = Resources::LoadMarkup(fmt::format("scenes/{}", name));
  const MarkupAttribute* index = scene->Find("index");
  return index ? ReadMarkup<int>(Markup{.Text = index->Value, .Where = index->Where}) : Scene::NoIndex;
}

}  // namespace

CORVANE_SYSTEM(SceneManager, 0);

Ref<Container> Scene::GetContainer() const {
  return _container ? _container.GetRef() : ProjectContext::Current();
}

// The container is disposed first but released last, after the objects that may still refer to it.
void Scene::Clear() {
  if (_container) _container->Dispose();
  // The last first, since it may rely on what came before. A hook may add roots, or be destroying one already.
  const auto isLeft = [](const SceneObject* root) { return !root->_dying; };
  for (auto root = std::ranges::find_if(_roots | std::views::reverse, isLeft); root != _roots.rend();
       root = std::ranges::find_if(_roots | std::views::reverse, isLeft)) {
    (*root)->DestroyNow();
  }
  // What is left here is already dying: its DestroyNow is still running further up the stack, and
  // returns once it finds the object no longer alive.
  for (SceneObject* root : std::exchange(_roots, {})) root->Dismantle();
  _container.Reset();
}

bool SceneManager::Exists(std::string_view name) const {
  return Resources::Find(fmt::format("scenes/{}.xml", name)).has_value();
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
Async<> SceneManager::Load(std::string name, LoadMode mode) {
  co_await NextFrame();
  LoadNow(name, mode);
}

Async<> SceneManager::Load(int index, LoadMode mode) {
  co_await Load(NameOf(index), mode);
}

// An index not yet known makes this read the markup of all listed scenes. When two scenes share an
// index, emplace keeps the one listed first. Scenes without an index all fall under NoIndex, which
// is why that value is refused even though the map may contain it.
std::string SceneManager::NameOf(int index) {
  if (!_namesByIndex.contains(index)) {
    for (const std::string& name : Resources::List("scenes", ".xml")) _namesByIndex.emplace(IndexOf(name), name);
  }
  const auto found = _namesByIndex.find(index);
  if (found == _namesByIndex.end() || index == Scene::NoIndex)
    throw std::runtime_error(fmt::format("No scene has the index {}", index));
  return found->second;
}

void SceneManager::Prepare(std::string_view name) {
  Blueprint::OfScene(name);
}

namespace {

using AssetFields = std::map<std::pair<std::string_view, std::string_view>, SceneManager::AssetReader>;

// A static inside a function is built on first use, so AddAssetField can be called while other
// files' statics are still being initialised.
AssetFields& AssetFieldsKnown() {
  static AssetFields fields;
  return fields;
}

}  // namespace

// The map keeps views, so both names must outlive it, as string literals do. The constant result
// lets a call initialise a namespace-scope variable. Registering the same pair again replaces its
// reader.
bool SceneManager::AddAssetField(std::string_view component, std::string_view field, AssetReader read) {
  AssetFieldsKnown()[{component, field}] = read;
  return true;
}

// Every path gives null, so ReadAhead holds nothing for a template; the compiling is the whole
// effect. Exceptions other than MarkupError pass on to the caller.
std::shared_ptr<const void> SceneManager::CompileTemplate(const Json& value) {
  const Template named(value.is_string() ? std::string(value.get_string()) : std::string());
  try {
    if (named.Exists()) named.Prepare();
  } catch (const MarkupError&) {
    // A faulty template is reported where the scene makes its first copy of it.
    return nullptr;
  }
  // A compiled template is kept once it is used.
  return nullptr;
}

Async<> SceneManager::ReadAhead(std::string name) {
  // Compiled before any state changes, so a faulty scene leaves an earlier reading undisturbed.
  // The pointer also keeps the nodes alive across the waits below.
  const std::shared_ptr<const Blueprint> blueprint = Blueprint::OfScene(name);
  const uint64_t turn = ++_readAheadTurn;
  _readAheadScene = name;
  _readAhead.clear();
  const AssetFields& known = AssetFieldsKnown();
  for (const Blueprint::Node& node : blueprint->Nodes) {
    for (const Blueprint::Setting& setting : node.Settings) {
      if (setting.Target == nullptr) continue;
      const auto found = known.find({node.Components[setting.Component]->Name, setting.Target->Name});
      if (found == known.end()) continue;
      // Each in a frame of its own: they are read while a screen goes, in frames that have time to spare.
      co_await NextFrame();
      // Has to follow the wait, during which a load or another ReadAhead may have moved the count.
      // If this reading took turn 1 and a second one started, the count is 2 and this one ends
      // without adding to the other's assets.
      if (_readAheadTurn != turn) co_return;
      if (std::shared_ptr<const void> held = found->second(setting.Value)) _readAhead.push_back(std::move(held));
    }
  }
}

Scene& SceneManager::LoadNow(std::string_view name, LoadMode mode) {
  // What was read ahead for this scene is held by its objects once they are built.
  const ScopeExit readAheadUsed([&] {
    if (_readAheadScene != name) return;
    ++_readAheadTurn;
    _readAheadScene.clear();
    _readAhead.clear();
  });
  const std::shared_ptr<const Blueprint> blueprint = Blueprint::OfScene(name);
  // Blueprint and index are both read before anything is unloaded, so a scene that cannot be read
  // leaves the present ones standing.
  const int index = IndexOf(name);
  if (mode == LoadMode::Single) UnloadAll();
  // What the scenes before held, and what drawing them freed, goes back before the next one is built on top of it.
  ReturnFreeMemory();
  Scene& scene = *_scenes.emplace_back(MakeOwned<Scene>(std::string(name), index));
  try {
    const std::vector<Ref<SceneObject>> roots = Assembly::BuildScene(blueprint, scene);
    // Injection comes before waking, so that Awake already finds its dependencies; the context's
    // services start after the objects have woken.
    const Ref<Context> context = scene.FindComponent<Context>();
    if (context) context->Install(scene);
    if (const Ref<Container> container = scene.GetContainer()) Assembly::InjectAll(roots, *container);
    Assembly::Wake(roots);
    if (context) context->StartServices();
  } catch (...) {
    // The half-built scene is taken down without raising Unloaded, as Loaded was not raised
    // either. Scenes that a Single load has already unloaded do not come back.
    scene.Clear();
    std::erase_if(_scenes, [&](const Owned<Scene>& loaded) { return loaded.Get() == &scene; });
    throw;
  }
  Loaded(scene);
  return scene;
}

Async<> SceneManager::Unload(Ref<Scene> scene) {
  co_await NextFrame();
  if (scene) UnloadNow(*scene);
}

void SceneManager::UnloadNow(Scene& scene) {
  const auto isIt = [&](const Owned<Scene>& loaded) { return loaded.Get() == &scene; };
  if (std::ranges::none_of(_scenes, isIt)) return;
  scene.Clear();
  // Searched again because a hook run by Clear may have unloaded this scene itself or shifted the
  // list.
  const auto entry = std::ranges::find_if(_scenes, isIt);
  if (entry == _scenes.end()) return;
  // Holds the scene until the end of the function, so Unloaded handlers get a live one that
  // LoadedScenes no longer lists.
  const Owned<Scene> leaving = std::move(*entry);
  _scenes.erase(entry);
  if (_active == &scene) _active.Reset();
  Unloaded(scene);
}

// The latest scene goes first. The persistent scene is left alone, and the nameless one is emptied
// but stays.
void SceneManager::UnloadAll() {
  while (!_scenes.empty()) Log::Guard([this] { UnloadNow(*_scenes.back()); });
  _nameless->Clear();
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(_scenes, [&](const Owned<Scene>& scene) { return scene->Name() == name; });
  return found == _scenes.end() ? Ref<Scene>() : found->GetRef();
}

Ref<Scene> SceneManager::Find(int index) const {
  const auto found =
      std::ranges::find_if(_scenes, [&](const Owned<Scene>& scene) { return scene->BuildIndex() == index; });
  return found == _scenes.end() ? Ref<Scene>() : found->GetRef();
}

std::vector<Ref<Scene>> SceneManager::LoadedScenes() const {
  std::vector<Ref<Scene>> scenes;
  scenes.reserve(_scenes.size());
  for (const Owned<Scene>& scene : _scenes) scenes.push_back(scene.GetRef());
  return scenes;
}

// A load does not change the active scene. Without SetActive, or once that scene is unloaded, the
// earliest loaded one serves.
Scene& SceneManager::Active() {
  if (_active) return *_active;
  return _scenes.empty() ? *_nameless : *_scenes.front();
}

// The order decides which component FindComponent returns first. These are plain pointers, so a
// hook that destroys a root leaves its entry dangling.
std::vector<SceneObject*> SceneManager::AllRoots() const {
  std::vector<SceneObject*> roots = _nameless->_roots;
  for (const Owned<Scene>& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
  roots.insert(roots.end(), _persistent->_roots.begin(), _persistent->_roots.end());
  return roots;
}

// Hooks may ask for more destruction, so each list is swapped out before it is walked and the
// outer loop runs until both stay empty. A Ref reads false if its object has gone meanwhile, for
// instance along with its parent.
void SceneManager::DestroyPending() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) Log::Guard([&] { component->DestroyComponentNow(); });
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void SceneManager::DestroyEverything() {
  Loaded.Clear();
  Unloaded.Clear();
  ProjectContext::Dispose();
  // A last hook may create new objects, so this repeats until no root is left.
  do {
    UnloadAll();
    _persistent->Clear();
  } while (!AllRoots().empty());
}

}  // namespace corvane::engine
