#pragma once

namespace corvane::play {

/// The body of `corvane-play` (docs/journeys.md).
int RunJourney(int argc, char** argv);

}  // namespace corvane::play
