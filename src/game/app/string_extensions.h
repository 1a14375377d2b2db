#pragma once

#include <string_view>

namespace corvane {

/// Whether the text has the form of an e-mail address, in any case. It says nothing of whether anyone reads there.
bool IsEmail(std::string_view email);

}  // namespace corvane
