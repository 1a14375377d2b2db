#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/ordered_map.h"

namespace corvane::devtools {

/// Counts the backend requests by name: over every run, in "cv_counterLog.txt" of the data folder, and in this one.
/// It warns of a name that is sent again within 4 seconds, and offers the debug panel a button that prints the
/// counts. A service of development builds.
class PersistentCounter final : public Object, public IDisposable {
 public:
  static constexpr const char* FileName = "cv_counterLog.txt";
  static constexpr double WarningSeconds = 4.0;

  /// When one name was sent, the time before and the time now, in seconds of the game's clock.
  struct Times {
    explicit Times(double now) : Previous(now), Current(now) {}

    double SecondsPassed() const { return Current - Previous; }
    double SinceLast(double now) const { return now - Current; }
    void Trigger(double now) {
      Previous = Current;
      Current = now;
    }

    double Previous;
    double Current;
  };

  PersistentCounter(std::filesystem::path dataFolder, SignalBus& bus);

  void Trigger(const std::string& name);
  /// Writes the counts of every run.
  void Dispose() override;

  /// The lines that the debug button prints.
  std::vector<std::string> Report() const;
  int OverallCount(const std::string& name) const;
  int SessionCount(const std::string& name) const;

 private:
  void Print() const;

  SignalBus& _bus;
  std::filesystem::path _file;
  /// None when the file held null, which stops the counting.
  std::optional<OrderedMap<std::string, int>> _overall;
  std::map<std::string, int> _session;
  std::map<std::string, Times> _times;
  bool _registered = false;
};

}  // namespace corvane::devtools
