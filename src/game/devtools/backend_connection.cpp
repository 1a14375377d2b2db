/*
 * Opens the current host's backend link on waking if it has not been started, and writes the
 * link's state into an optional label on each update.
 */
#include "game/devtools/backend_connection.h"

#include "core/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/app/host.h"
#include "platform/backend/backend_link.h"
#include "platform/platform_services.h"

namespace corvane::devtools {
namespace {

platform::BackendLink& Link() {
  return app::Host::Current().Platform().Link();
}

}  // namespace

CORVANE_COMPONENT(BackendConnection);

void BackendConnection::Describe(Fields<BackendConnection>& f) {
  f("status", &BackendConnection::_status);
}

const char* BackendConnection::Status() {
  const platform::BackendLink& link = Link();
  // Authentication is tested first, so a link that is both available and authenticated reads
  // "signed in", not "connected".
  return link.IsAuthenticated() ? "Backend: signed in"
         : link.IsAvailable()   ? "Backend: connected"
                                : "Backend: connecting";
}

void BackendConnection::Awake() {
  if (!Link().IsStarted()) Link().Connect();
}

void BackendConnection::Update() {
  if (_status) _status->SetText(Status());
}

}  // namespace corvane::devtools
