#pragma once

namespace corvane {

// The steps that a container takes its services through, each in the order of binding.

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  /// Runs when the container starts, after every eager service has been made.
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  /// Runs when the container's context ends. The other services can still be used.
  virtual void Dispose() = 0;
};

}  // namespace corvane
