#pragma once

#include "core/object.h"
#include "core/shared.h"
#include "game/app/i_update_client_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/data/model/sync_status.h"

namespace corvane::app {

struct VersionInformation;

/// Holds this build's version against the oldest one that the backend names at the sign-in, and keeps the collection
/// versions of the last answer that it judged. A service.
class UpdateClientController final : public Object, public IUpdateClientController {
 public:
  explicit UpdateClientController(Shared<VersionInformation> version);

  void CheckClientVersion(Callback<void(UpdateClientData)> onChecked,
                          const backend::CustomAuthenticationResponse& response) override;
  Async<UpdateClientData> CheckClientVersionAsync(backend::CustomAuthenticationResponse response) override;

  const data::MetaList& LastMetaList() const { return _metaList; }

 private:
  UpdateClientData Check(const backend::CustomAuthenticationResponse& response);

  Shared<VersionInformation> _version;
  data::MetaList _metaList;
};

}  // namespace corvane::app
