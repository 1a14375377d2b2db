#pragma once

#include "core/object.h"
#include "game/app/i_update_client_controller.h"
#include "game/backend/model/authentication_response.h"

namespace corvane::app {

/// Lets every client go on: one that is too old is refused by the backend at the sign-in. A service.
class UpdateClientController final : public Object, public IUpdateClientController {
 public:
  UpdateClientData CheckClientVersion(const backend::CustomAuthenticationResponse& response) override {
    return {.LatestVersion = true, .CloudSyncVersions = response.MetaList.value_or(data::MetaList())};
  }
};

}  // namespace corvane::app
