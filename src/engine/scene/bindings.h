// What an installer needs to bind components, and factories and pools of templates:
//
//   BindTemplate<Blocker>(container, "ui/blocker", _canvas).NonLazy();
//   BindNewComponent<CoroutineController>(container, "CoroutineHelper", this).As<ICoroutineController>();
//   BindTemplateFactory<Stat::Factory>(container, "ui/stat");
//   BindTemplatePool<ItemCard::Pool>(container, "items/item_card", this);
#pragma once

#include <string>

#include "core/container.h"
#include "core/factory.h"
#include "core/pool.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/template.h"

namespace corvane::engine {

/// A pool of components whose objects are active while spawned, and wait under their first parent while idle.
template <class T, class... Args>
class ComponentPool : public Pool<T, Args...> {
 protected:
  void OnCreated(T& item) override { _home = item.Node().GetParent(); }
  void OnSpawned(T& item) override { item.SetActive(true); }
  void OnDespawned(T& item) override {
    item.SetActive(false);
    item.Node().SetParent(_home);
  }

 private:
  Ref<SceneObject> _home;
};

namespace detail {

template <class T, class... Args>
Ref<T> CreateFromTemplate(Container& container, const Template& source, Parent parent, Args... args) {
  InstantiateOptions options{.InjectFrom = container};
  if constexpr (sizeof...(Args) > 0) {
    options.Prepare = [&](SceneObject& copy) { MainComponent<T>(copy)->OnCreate(std::move(args)...); };
  }
  return Instantiate<T>(source, parent, options);
}

template <class T, class... Args>
auto TemplateMaker(const Factory<Ref<T>(Args...)>*, Template source, Ref<SceneObject> parent) {
  return [=](Container& container, Args... args) {
    return CreateFromTemplate<T>(container, source, parent, std::move(args)...);
  };
}

template <class T, class... Args>
auto TemplateMaker(const Factory<Ref<T>(Parent, Args...)>*, Template source, Ref<SceneObject>) {
  return [=](Container& container, Parent parent, Args... args) {
    return CreateFromTemplate<T>(container, source, parent, std::move(args)...);
  };
}

}  // namespace detail

/// Binds the T of a copy of the template, made at first use.
template <class T>
Binder<T> BindTemplate(Container& container, Template source, Parent parent = {}) {
  return container.BindMethod<T>([source, under = Ref<SceneObject>(parent.Get())](Container& from) {
    return detail::CreateFromTemplate<T>(from, source, under);
  });
}

/// Binds a T on a new object, made and injected at first use.
template <class T>
Binder<T> BindNewComponent(Container& container, std::string name, Parent parent = {}) {
  return container.BindMethod<T>([name, under = Ref<SceneObject>(parent.Get())](Container& from) {
    SceneObject& object = SceneObject::Create(name, under);
    object.SetActive(false);
    const Ref<T> component = object.AddComponent<T>();
    detail::InjectOwn(*component, from);
    object.SetActive(true);
    return component;
  });
}

/// F is a Factory<Ref<T>(Args...)>. A leading `Parent` argument places the copy; the other arguments go to the public
/// T::OnCreate(args...), after Construct and before Awake.
template <class F>
Binder<F> BindTemplateFactory(Container& container, Template source, Parent parent = {}) {
  return container.BindFactory<F>(
      detail::TemplateMaker(static_cast<const F*>(nullptr), std::move(source), parent.Get()));
}

/// P is a ComponentPool, or derives from one. Its items are made inactive.
template <class P>
Binder<P> BindTemplatePool(Container& container, Template source, Parent parent = {}, size_t initialSize = 0) {
  const auto make = [source, under = Ref<SceneObject>(parent.Get())](Container& from) {
    return Instantiate<typename P::Item>(source, under, {.Active = false, .InjectFrom = from});
  };
  return container.BindPool<P>(make, initialSize);
}

}  // namespace corvane::engine
