#pragma once

#include <stdexcept>
#include <string>

namespace vosk::server {

/// The HTTP statuses that the server answers with.
enum class Status { Ok = 200, BadRequest = 400, Forbidden = 403, NotFound = 404, TooLarge = 413, Failed = 500 };

/// Thrown for a request that is turned down, before it has changed anything.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

}  // namespace vosk::server
