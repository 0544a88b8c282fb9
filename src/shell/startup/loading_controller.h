#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// The spinner that covers the game while a purchase is pending.
class LoadingController : public BaseController {
public:
    Text* LoadingText = nullptr;
    Image* LoadingImage = nullptr;

    static void BuildView(Node& root);

    void ToggleLoading(bool loading) { GetNode().SetActive(loading); }

private:
    void Update() override;
};

}  // namespace vosk
