#pragma once

namespace vosk {

/// What the mine shows of the expedition under way. The expedition component, above the mine, provides it.
class ExpeditionStatus {
public:
    virtual bool IsExpeditionComplete() const = 0;

protected:
    ~ExpeditionStatus() = default;
};

}  // namespace vosk
