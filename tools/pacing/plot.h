#pragma once

#include <string>

#include "pacing/free_player.h"

namespace vosk::pacing {

/// An SVG picture of a run: each continent's income over time on logarithmic axes, with the marks and their windows.
std::string PlotRun(const Findings& findings);

}  // namespace vosk::pacing
