#pragma once

namespace vosk {

/// The chests that watching videos earns. The chest component, above the ads, provides it.
class AdChests {
public:
    /// Counts a watched video towards its chest.
    virtual void GenerateWatchAdChest() = 0;

protected:
    ~AdChests() = default;
};

}  // namespace vosk
