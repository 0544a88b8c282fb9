#pragma once

#include "shell/prelude.h"

namespace vosk::RoutineHost {

/// Runs `routine` on a node of its own, so that it outlives its caller and any scene change. It must reach the objects
/// it works on through weak handles.
RoutineHandle StartRoutine(Routine routine);

}  // namespace vosk::RoutineHost
