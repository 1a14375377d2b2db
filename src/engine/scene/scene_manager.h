#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/async.h"
#include "core/event.h"
#include "core/json.h"
#include "core/owned.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace corvane {
class Container;
}

namespace corvane::engine {

/// A loaded assets/scenes/<name>.xml. It owns its root objects; the SceneManager owns it. A Ref to it reads false
/// once it is unloaded.
class Scene final : public Object {
 public:
  static constexpr int NoIndex = -1;

  explicit Scene(std::string name, int index = NoIndex) : _name(std::move(name)), _index(index) {}

  const std::string& Name() const { return _name; }
  /// The file's `index` attribute.
  int BuildIndex() const { return _index; }
  std::vector<Ref<SceneObject>> RootObjects() const { return {_roots.begin(), _roots.end()}; }

  /// The container of this scene's context, else the project's; empty when there is neither.
  Ref<Container> GetContainer() const;

  /// The first T in any root or below it, inactive ones too.
  template <class T>
  Ref<T> FindComponent() const {
    for (const SceneObject* root : _roots) {
      if (Ref<T> found = root->GetComponentInChildren<T>(Inactive::Include)) return found;
    }
    return {};
  }

 private:
  friend class Context;
  friend class ProjectContext;
  friend class SceneManager;
  friend class SceneObject;

  void Clear();

  std::string _name;
  int _index;
  std::vector<SceneObject*> _roots;
  Owned<Container> _container;
};

enum class LoadMode {
  /// Unloads every other scene first.
  Single,
  Additive,
};

/// The loaded scenes, and through them every scene object. Reach it with Scenes().
class SceneManager final : public System {
 public:
  /// Raised after the scene's objects have woken, and before the load's task ends.
  Event<Scene&> Loaded;
  /// Raised after its objects are destroyed.
  Event<Scene&> Unloaded;

  /// Whether there is such a scene to load.
  bool Exists(std::string_view name) const;
  /// Loads in the next frame, in the order asked. The task fails when the scene is missing or faulty.
  Async<> Load(std::string name, LoadMode mode = LoadMode::Single);
  Async<> Load(int index, LoadMode mode = LoadMode::Single);
  Scene& LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Reads and compiles the scene now, so that loading it later only builds its objects. Throws when it is missing or
  /// faulty.
  void Prepare(std::string_view name);
  /// Prepares the scene, then reads one a frame the assets that its fields name and that a component has said how to
  /// read, so that a load a few frames later finds them read and builds its objects alone. What is read is held until
  /// that scene loads or another is read ahead; the reading stops then too.
  Async<> ReadAhead(std::string name);

  /// Reads now what a value of a component's field names, and gives what holds it; null when there is nothing to hold.
  /// One that cannot be read is left to the scene, which reports it as it is built.
  using AssetReader = std::shared_ptr<const void> (*)(const Json& value);
  /// For a component type's file: the field, by its component's and its own name, that names an asset.
  static bool AddAssetField(std::string_view component, std::string_view field, AssetReader read);
  /// The reader for a field that names a template of which the screen makes copies as it loads: compiles it. A faulty
  /// one is left to the screen, which reports it as it makes the copies.
  static std::shared_ptr<const void> CompileTemplate(const Json& value);
  /// Unloads in the next frame; for a scene that is not loaded then, nothing happens.
  Async<> Unload(Ref<Scene> scene);
  void UnloadNow(Scene& scene);

  /// Empty when not loaded.
  Ref<Scene> Find(std::string_view name) const;
  Ref<Scene> Find(int index) const;
  /// In the order of loading.
  std::vector<Ref<Scene>> LoadedScenes() const;

  /// Where an object without a parent goes. With no scene loaded, a nameless one that the next single load clears.
  Scene& Active();
  void SetActive(Scene& scene) { _active = scene; }
  /// Holds the objects that are kept across scenes; never among the loaded ones.
  Scene& Persistent() { return *_persistent; }

  /// The roots of every scene, for use at once.
  std::vector<SceneObject*> AllRoots() const;

  /// Searches every scene.
  template <class T>
  std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : AllRoots()) {
      if (inactive == Inactive::Include || root->ActiveSelf()) root->AppendComponentsInChildren(found, inactive);
    }
    return found;
  }
  template <class T>
  Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
    const std::vector<Ref<T>> found = FindComponents<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
  }

  /// For the engine: carries out the Destroy calls of this frame.
  void DestroyPending();
  /// For the engine: unloads every scene and destroys the kept objects.
  void DestroyEverything();

 private:
  friend class Component;
  friend class SceneObject;

  void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void UnloadAll();
  std::string NameOf(int index);

  std::map<int, std::string> _namesByIndex;
  /// The scene read ahead, what holds its assets, and a count that stops a reading that was left behind.
  std::string _readAheadScene;
  std::vector<std::shared_ptr<const void>> _readAhead;
  uint64_t _readAheadTurn = 0;
  std::vector<Owned<Scene>> _scenes;
  Owned<Scene> _nameless = MakeOwned<Scene>("");
  Owned<Scene> _persistent = MakeOwned<Scene>("Persistent");
  Ref<Scene> _active;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

inline SceneManager& Scenes() {
  return GetSystem<SceneManager>();
}

}  // namespace corvane::engine
