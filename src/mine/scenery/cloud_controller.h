#pragma once

#include "shell/prelude.h"

namespace vosk {

/// A single cloud that drifts left and comes round again some way off the right edge.
class CloudController : public Component {
public:
    float width = 0;  ///< In world units.

protected:
    void Start() override;

private:
    void Update() override;
};

}  // namespace vosk
