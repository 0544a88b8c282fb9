#pragma once

#include "data/links.h"
#include "platform/config.h"
#include "platform/curl_http.h"

// What the profile's config.json may set (docs/settings.md).
namespace vosk {

Links ReadLinks(const Config& config);
CurlHttp::Limits ReadHttpLimits(const Config& config);

}  // namespace vosk
