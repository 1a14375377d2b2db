#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/object.h"
#include "engine/render/sprite.h"
#include "game/data/data_fwd.h"

namespace corvane::ui {

/// Loads the icons of a whole list, so that it can wait for them before it builds its rows. A service.
class ItemIconLoadingService final : public Object {
 public:
  explicit ItemIconLoadingService(data::UiAssetService& assets) : _assets(assets) {}

  /// An id without a picture is left out.
  Async<std::map<std::string, engine::Sprite>> Get(std::vector<std::string> iconIds);

 private:
  data::UiAssetService& _assets;
};

}  // namespace corvane::ui
