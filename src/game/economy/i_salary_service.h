#pragma once

namespace corvane::economy {

class ISalaryService {
 public:
  virtual ~ISalaryService() = default;

  /// The player's salary segment: -1 without segments, and their count for one that is not listed.
  virtual int Index() const = 0;
};

}  // namespace corvane::economy
