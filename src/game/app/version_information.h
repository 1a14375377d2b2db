/*
 * Holds the build's version numbers and descriptive texts as plain data, with a short and a long
 * text form.
 */
#pragma once

#include <string>

#include "core/fields_fwd.h"

namespace corvane::app {

/// The build's version, from assets/settings/VersionInformation.xml. Injected as `Shared<VersionInformation>`.
struct VersionInformation {
  static void Describe(Fields<VersionInformation>& f);
  static VersionInformation Load();

  /// "1.4.2"
  std::string ToString() const;
  /// "1.4.2.117"
  std::string ToStringLong() const;

  int Major = 0;
  int Minor = 0;
  int Revision = 0;
  int Build = 0;
  std::string Title;
  std::string Company;
  std::string Branch = "Default";
  std::string Date;
  std::string CommitHash;
};

}  // namespace corvane::app
