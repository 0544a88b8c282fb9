#pragma once

#include <optional>
#include <string>

#include "platform/standins/stand_in_context.h"
#include "services/remote/remote_settings.h"

namespace vosk {

/// Stands in for the remote-settings service with a JSON file in the profile. The values are there from the start, as
/// if cached; the file is then "fetched" every few seconds, and a change raises `Updated`.
class LocalRemoteSettings final : public RemoteSettings {
public:
    explicit LocalRemoteSettings(const StandInContext& context);

    bool GetBool(std::string_view key, bool fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, const std::string& fallback) const override;

    void Advance(double realSeconds);

private:
    void Fetch();
    template <class T, class Getter>
    T Get(std::string_view key, T fallback, Getter get) const;

    EventQueue& queue_;
    std::string file_;
    bool fails_;
    Config preset_;  ///< From config.json, for the keys that the file lacks.
    Config fetched_;
    std::optional<std::string> fetchedText_;
    double sinceFetch_ = 0;
};

}  // namespace vosk
