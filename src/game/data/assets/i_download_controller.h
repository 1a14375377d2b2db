#pragma once

#include <optional>
#include <string>

#include "core/async.h"
#include "core/ref.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"

namespace corvane::data {

/// Fetches from http and https addresses. A failure is logged and gives nothing.
class IDownloadController {
 public:
  virtual ~IDownloadController() = default;

  /// Sets the image's override sprite once the picture is there.
  virtual void GetImage(std::string address, const Ref<engine::Image>& image) = 0;
  /// Pictures and bytes are kept on the device for 15 days; text never is.
  virtual Async<engine::Sprite> GetImage(std::string address) = 0;
  virtual Async<std::optional<std::string>> GetBytes(std::string address) = 0;
  virtual Async<std::optional<std::string>> GetText(std::string address) = 0;
};

}  // namespace corvane::data
