#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "server/coupons.h"
#include "server/refusal.h"
#include "server/store.h"

namespace vosk::server {

class Form;

/// The six endpoints, apart from how requests travel. Any thread may call it.
class Api {
public:
    struct Request {
        std::string_view path;  ///< "/update.php".
        std::string_view body;
        std::string proof;  ///< Empty when the header is missing.
    };

    struct Reply {
        Status status = Status::Ok;
        std::string json;
    };

    Api(const std::string& storeFile, Coupons coupons) : store_(storeFile), coupons_(std::move(coupons)) {}

    Reply Answer(const Request& request);
    static Reply Refuse(const Refusal& refusal);

private:
    // Each reads its whole form before it writes anything, and gives the reply's text.
    std::string ChargeIap(const Form& form, const std::string& proof);
    std::string Update(const Form& form, const std::string& proof);
    std::string GetInfo(const Form& form);
    std::string SaveGame(const Form& form, const std::string& proof);
    std::string LoadGame(const Form& form, const std::string& proof);
    std::string Redeem(const Form& form) const;

    std::string Route(const Request& request);
    /// Whose the id is, or a `Refusal` if `proof` shows that it is another's. An upload first claims an id that nobody
    /// owns; a load never does, or whoever looked first would own it.
    Owner Confirm(const std::string& userId, const std::string& proof, bool uploads);
    /// The form's user id, once `proof` has shown it to be the sender's.
    const std::string& Uploader(const Form& form, const std::string& proof);

    std::mutex mutex_;
    Store store_;
    Coupons coupons_;
};

}  // namespace vosk::server
