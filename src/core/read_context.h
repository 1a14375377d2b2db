#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace corvane {

/// The state of one read: its options and the path reached. A layer whose codecs need more (the nodes of a template,
/// the theme) derives from it, and its codecs get at that with `As`. Lives on the stack of whoever starts the read.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  /// Unknown member names, and numbers that are no member of their enumeration, are errors.
  bool Strict = false;
  /// Values are attribute text: a list may be given as "a b c", and empty text is an absent optional.
  /// (Numbers, booleans and enumerations are accepted as text in any read.)
  bool AttributeText = false;

  /// Offered each error once, at the record member in which it arose. Return true to skip that member and read on.
  virtual bool Recover(const JsonError& /*error*/) { return false; }

  /// Throws a `JsonError` at the current path.
  [[noreturn]] void Fail(std::string reason) const;
  /// The same, worded "expected <what>, found <the value>".
  [[noreturn]] void FailExpected(std::string_view what, const Json& found) const;

  std::string Path() const;

  /// This context as the derived kind that a codec needs; fails the read if it is not one.
  template <class Derived>
  Derived& As() {
    if (auto* derived = dynamic_cast<Derived*>(this)) return *derived;
    Fail("this kind of value cannot be read here");
  }

  /// Extends the path by a member name or a list index while it lives. The name must outlive it.
  class Step {
   public:
    Step(ReadContext& context, std::string_view member);
    Step(ReadContext& context, std::size_t index);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

   private:
    ReadContext& _context;
  };

 private:
  friend class FieldTable;

  struct Segment {
    std::string_view Member;
    std::size_t Index = 0;
    bool IsIndex = false;
  };

  std::vector<Segment> _path;
  bool _errorOffered = false;
};

}  // namespace corvane
