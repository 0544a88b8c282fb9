#pragma once

#include "shell/prelude.h"

namespace vosk {

/// An arrow that bobs over a place in the world.
class TutorialArrowController : public Component {
public:
    Node* Body = nullptr;

    static void BuildView(Node& root);

    virtual bool IsUI() const { return false; }
    /// `distance` is in world units.
    void PointAt(Node& target, float distance);
    /// Null once the target is gone.
    Node* Target() const { return target_; }

protected:
    void Start() override;
    /// It shows only while what it points at does: a bought shaft's buy button is no longer there to tap.
    void LateUpdate() override;
    void MoveOverTarget();

    Ref<Node> target_;

private:
    float UnitLength() const;

    float distance_ = 0;
};

/// The same over a control. It stays with the control, which layouts and opening dialogs move.
class TutorialArrowUIController : public TutorialArrowController {
public:
    static void BuildView(Node& root);

    bool IsUI() const override { return true; }

private:
    void LateUpdate() override;
};

}  // namespace vosk
