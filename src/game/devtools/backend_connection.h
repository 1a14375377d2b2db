#pragma once

#include "core/fields_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::devtools {

/// Opens the build's backend connection when it wakes, unless it is open, and shows how it stands.
class BackendConnection final : public engine::Component {
 public:
  static void Describe(Fields<BackendConnection>& f);

  /// "Backend: signed in", "Backend: connected" or "Backend: connecting".
  static const char* Status();

 private:
  void Awake() override;
  void Update() override;

  Ref<engine::Label> _status;
};

}  // namespace corvane::devtools
