#pragma once

#include "engine/scene/component.h"

namespace corvane {
class Container;
}

namespace corvane::engine {

/// Binds services into the container of the context on its own object or above it. The helpers for templates and
/// components are in engine/scene/bindings.h.
class Installer : public Component {
 public:
  /// The scene's fields are set, but nothing of it is injected or awake yet.
  virtual void InstallBindings(Container& container) = 0;
};

/// Gives a scene a container. When the scene loads, the installers run in the order written, every component is
/// injected, the scene wakes, and the container starts; from then on it ticks each frame. A scene has at most one.
class Context : public Component {
 public:
  // For the SceneManager.
  void Install(Scene& scene);
  void StartServices();

 protected:
  /// Makes room for the new container, and returns the scene that is to own it.
  virtual Scene& PrepareOwner(Scene& loading) = 0;

 private:
  void Update() override;

  Ref<Container> _container;
};

/// A container that ends with its scene, and asks the project's for what it lacks. It is disposed before the scene's
/// objects are destroyed, and its services stay alive until they are.
class SceneContext final : public Context {
  Scene& PrepareOwner(Scene& loading) override { return loading; }
};

/// The process-wide container, made by the scene that holds this component. Its object is kept across scenes.
class ProjectContext final : public Context {
 public:
  /// Empty before that scene has loaded and after Release.
  static Ref<Container> Current();

  /// A restart's first half: disposes the services and deactivates the context's object. All stay alive.
  static void Dispose();
  /// Its second half, once the scenes are gone: destroys the context's object, then the services.
  static void Release();

 private:
  Scene& PrepareOwner(Scene& loading) override;
};

}  // namespace corvane::engine
