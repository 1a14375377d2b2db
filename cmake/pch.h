// The precompiled header of the lower layers: the standard library, the third-party vocabulary and the core.
// Sources still include what they use.
#pragma once

// libstdc++ 12 implements std::stable_sort with a function that it has itself deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#include <memory>
#pragma clang diagnostic pop

#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json/value.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/async.h"
#include "core/container.h"
#include "core/event.h"
#include "core/fields.h"
#include "core/log.h"
#include "core/ordered_map.h"
#include "core/random.h"
#include "core/routine.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
