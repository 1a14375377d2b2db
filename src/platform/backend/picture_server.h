#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace corvane::platform {

class WebSocketListener;

/// Serves the files of a folder of pictures over HTTP on a loopback port of its own, as "/pictures/NAME.png", on a
/// thread of its own: what the embedded backend serves beside its in-process link. Stops when destroyed.
class PictureServer {
 public:
  /// Throws std::runtime_error when no port can be had.
  explicit PictureServer(std::filesystem::path folder);
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;
  ~PictureServer();

  /// Such as "http://127.0.0.1:43127/pictures".
  [[nodiscard]] const std::string& Address() const { return _address; }

 private:
  std::unique_ptr<WebSocketListener> _listener;
  std::string _address;
  std::thread _thread;
};

}  // namespace corvane::platform
