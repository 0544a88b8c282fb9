#pragma once

#include "data/enums.h"
#include "engine/core/service.h"

namespace vosk {

class BaseDialog;
class DialogManagerItem;

/// The dialogs that deal with a station: its upgrades and its managers. They are built above the mine, which opens
/// them through this service; the dialogs' own folder provides it.
class StationDialogs {
public:
    /// The upgrade dialog of a station, ready to show. `tier` names the shaft; the elevator and the warehouse ignore
    /// it.
    virtual BaseDialog& Upgrade(ManagerArea area, int tier) = 0;
    /// The manager dialog of a station, likewise.
    virtual BaseDialog& Managers(ManagerArea area, int tier) = 0;
    /// Makes a manager's card read its saved manager again.
    virtual void Reload(DialogManagerItem& card) = 0;

protected:
    ~StationDialogs() = default;
};

}  // namespace vosk
