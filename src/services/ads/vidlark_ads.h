#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace vosk {

/// The Vidlark video network. Once initialised it loads its videos by itself.
class VidlarkAds {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    virtual ~VidlarkAds() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    /// `onResult` runs once, on a later frame, unless `owner` is gone by then.
    virtual void Show(const engine::Object& owner, const std::string& placementId,
                      std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace vosk
