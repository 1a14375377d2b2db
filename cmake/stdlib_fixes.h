// Taken into every source of a build without precompiled headers, in place of the part of pch.h that it needs:
// libstdc++ 12 implements std::stable_sort with a function that it has itself deprecated.
#pragma once

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#include <memory>
#pragma clang diagnostic pop
