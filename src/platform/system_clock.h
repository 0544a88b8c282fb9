#pragma once

#include "engine/core/wall_clock.h"

namespace vosk {

/// The machine's clock, in its local time zone.
class SystemClock final : public engine::WallClock {
public:
    engine::Ticks Now() const override;
};

}  // namespace vosk
