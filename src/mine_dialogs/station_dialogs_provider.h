#pragma once

#include "mine/station_dialogs.h"
#include "shell/prelude.h"

namespace vosk {

/// Opens the stations' dialogs for the mine, for as long as it lives. The game's root holds one.
class StationDialogsProvider final : public Component, public StationDialogs {
public:
    BaseDialog& Upgrade(ManagerArea area, int tier) override;
    BaseDialog& Managers(ManagerArea area, int tier) override;
    void Reload(DialogManagerItem& card) override;

private:
    Provide<StationDialogs> provided_{*this};
};

}  // namespace vosk
