#pragma once

#include "shell/prelude.h"

namespace vosk {

/// An endless glow behind a button that should catch the eye: three pulses and two glints.
class EffectButton : public Component {
public:
    Image* c1 = nullptr;
    Image* c2 = nullptr;
    Image* c3 = nullptr;
    Image* l1 = nullptr;
    Image* l2 = nullptr;

    /// Fills the box of `root`.
    static void BuildView(Node& root);

protected:
    void Start() override;

private:
    void Pulse(Image& image, float delay);
    void Glint(Image& image, float delay);
};

}  // namespace vosk
