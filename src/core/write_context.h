#pragma once

namespace corvane {

/// What a write to JSON is for. It is handed through every nested write, and the write conditions of a field table
/// that take it may ask it.
struct WriteContext {
  /// Every member of a record, in the form in which a store keeps it and answers with it, rather than only what a
  /// request to that store carries.
  bool Whole = false;
};

}  // namespace corvane
