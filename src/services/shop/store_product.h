#pragma once

#include <string>

namespace vosk {

/// A product of the store, as a completed purchase reports it.
struct StoreProduct {
    std::string id;
    std::string transactionID;
    /// The store's proof of payment, for the server. Never written to the log.
    std::string receipt;
};

}  // namespace vosk
