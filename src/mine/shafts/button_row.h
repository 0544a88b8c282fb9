#pragma once

#include "shell/prelude.h"

namespace vosk {

/// Stands the shown ones of its children side by side, `gap` apart, as one row centred on `middle`: a shaft's buy
/// buttons, the second of which shows only while the mine earns idle cash. Widths are those of their colliders.
class ButtonRow : public Component {
public:
    ButtonRow(float middle, float gap) : middle_(middle), gap_(gap) {}

private:
    void LateUpdate() override;

    float middle_;
    float gap_;
};

}  // namespace vosk
