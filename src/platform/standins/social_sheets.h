#pragma once

#include <string>

#include "engine/core/listeners.h"
#include "platform/standins/social_account.h"

// The sheets of the social stand-in.

namespace vosk {

void OpenSignInSheet(const SocialAccount::Person& player, engine::Callback onAccept, engine::Callback onCancel);
void OpenPostSheet(const std::string& title, const std::string& url, engine::Callback onPost);

}  // namespace vosk
