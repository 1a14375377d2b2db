#pragma once

namespace corvane::tutorial {

/// A component that switches a control off while the tutorial runs. Whoever switches the control back on asks it first.
class IDisableInTutorial {
 public:
  virtual ~IDisableInTutorial() = default;

  /// No tutorial runs, and the control was on when the component was made.
  virtual bool ShouldBeEnabled() const = 0;
};

}  // namespace corvane::tutorial
