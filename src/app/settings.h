#pragma once

#include "data/links.h"
#include "platform/config.h"
#include "platform/curl_http.h"
#include "services/server/coupon_commands.h"

// What the profile's config.json may set (docs/settings.md).
namespace vosk {

Links ReadLinks(const Config& config);
CouponCommands ReadCouponCommands(const Config& config);
CurlHttp::Limits ReadHttpLimits(const Config& config);

}  // namespace vosk
