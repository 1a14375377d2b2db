#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/event.h"
#include "core/object.h"
#include "core/type_id.h"

namespace corvane {

/// Carries signals between areas that do not know each other. A service of the process-wide container.
///
///     bus.Subscribe(this, &Header::OnViewChanged);   // void OnViewChanged(const ViewChangedSignal&)
///     bus.Subscribe<PlayerLoggedOutSignal>({this, &Header::Clear});
///     bus.Fire(ViewChangedSignal{state});
///
/// A signal is a value of any type, and its exact type is its address; a shared record travels as `Shared<T>`.
/// Delivery is that of `Event`. Subscribing the same method twice subscribes it once.
class SignalBus final : public Object {
 public:
  template <class Signal>
  using Handler = Callback<void(const Signal&)>;

  template <class Signal>
  void Subscribe(std::type_identity_t<Handler<Signal>> handler) {
    auto& channel = _channels[TypeId::Of<Signal>()];
    if (!channel) channel = std::make_unique<Channel<Signal>>();
    auto& handlers = *HandlersOf<Signal>();
    if (!handlers.Contains(handler)) handlers.Add(std::move(handler));
  }
  template <class Owner, class Class, class R, class Signal>
  void Subscribe(Owner* owner, R (Class::*method)(Signal)) {
    Subscribe<std::remove_cvref_t<Signal>>({owner, method});
  }

  /// A handler that is not subscribed is no error.
  template <class Signal>
  void Unsubscribe(const std::type_identity_t<Handler<Signal>>& handler) {
    if (auto* handlers = HandlersOf<Signal>()) handlers->Remove(handler);
  }
  template <class Owner, class Class, class R, class Signal>
  void Unsubscribe(Owner* owner, R (Class::*method)(Signal)) {
    Unsubscribe<std::remove_cvref_t<Signal>>({owner, method});
  }

  /// Ends every subscription of an object that lives on. A destroyed one needs no unsubscribing.
  void UnsubscribeAll(const Object& owner) {
    for (const auto& [type, channel] : _channels) channel->RemoveAll(owner);
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    if (const auto* handlers = HandlersOf<Signal>()) (*handlers)(signal);
  }

 private:
  struct AnyChannel {
    virtual ~AnyChannel() = default;
    virtual void RemoveAll(const Object& owner) = 0;
  };

  template <class Signal>
  struct Channel final : AnyChannel {
    void RemoveAll(const Object& owner) override { Handlers.RemoveAll(owner); }
    Event<const Signal&> Handlers;
  };

  template <class Signal>
  Event<const Signal&>* HandlersOf() {
    const auto found = _channels.find(TypeId::Of<Signal>());
    return found == _channels.end() ? nullptr : &static_cast<Channel<Signal>&>(*found->second).Handlers;
  }

  std::map<TypeId, std::unique_ptr<AnyChannel>> _channels;
};

}  // namespace corvane
