#pragma once

#include "mine/base_mine_controller.h"

namespace vosk {

class SandController;
class SunController;

/// The continent's surface: its sky and hills, the elevator house, the warehouse and the turf, with the desert's
/// clouds and sun or the falling petals.
class SurfaceController : public BaseMineController {
public:
    SpriteRenderer* Background = nullptr;
    SpriteRenderer* Cloud = nullptr;
    vosk::SandController* SandController = nullptr;
    vosk::SunController* SunController = nullptr;
    SpriteRenderer* ElevatorHouse = nullptr;
    SpriteRenderer* WareHouse = nullptr;
    SpriteRenderer* Grass = nullptr;
    Node* SakuraFalling = nullptr;

    static void BuildView(Node& root);

protected:
    void Awake() override;
};

}  // namespace vosk
