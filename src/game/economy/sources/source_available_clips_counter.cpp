/*
 * Feeds a notification counter with the number of free sources, and has it checked again when the
 * source controller reports a change.
 */
#include "engine/scene/component_type.h"
#include "game/economy/sources/i_source_controller.h"
#include "game/ui/notification_counter.h"

namespace corvane::economy {
namespace {

/// Counts the sources that can be opened for free.
class SourceAvailableClipsCounter final : public ui::NotificationCounter {
  using Self = SourceAvailableClipsCounter;

 public:
  static void Describe(Fields<Self>& f) { f.Base<NotificationCounter>(); }

  int Value() const override { return _sources ? _sources->FreeAvailableSourcesCount() : 0; }

 private:
  void OnInitialize() override {
    // Both events are needed, one for the whole list and one for a single source. When waiting
    // alone makes a source free, the controller's timer refetches the list, which raises the
    // first.
    _sources->OnSourceDetailsChanged += {this, [this] { CheckValues(); }};
    _sources->OnSourceDetailChanged += {this, [this](const Shared<SourceData>&) { CheckValues(); }};
  }

  Ref<ISourceController> _sources;

 public:
  using Services = engine::Injected<&SourceAvailableClipsCounter::_sources>;
};

}  // namespace

CORVANE_COMPONENT(SourceAvailableClipsCounter);

}  // namespace corvane::economy
