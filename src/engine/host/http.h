#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/object.h"

namespace vosk::engine {

/// A downloaded picture. Whoever shows `sprite` keeps the picture alive.
struct Picture {
    Texture texture;
    Sprite sprite;
};

/// Web requests that never block a frame: http(s) only, with a time limit and a size limit. A reply arrives on a later
/// frame, and not at all once its owner is destroyed or frozen; the request itself still goes out.
class Http {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Form {
        std::string url;
        Fields fields;   ///< Sent in this order.
        Fields headers;  ///< Never logged.
    };

    struct Reply {
        std::string error;  ///< Empty on success, which is a 2xx status.
        int status = 0;     ///< 0 when no answer came.
        std::string body;
    };

    virtual ~Http() = default;

    /// A redirect counts as a failure: the form goes to its own address or nowhere.
    virtual void Post(const Object& owner, Form form, std::function<void(const Reply&)> onReply) = 0;
    /// Follows redirects; gives null on any failure.
    virtual void GetPicture(const Object& owner, std::string url,
                            std::function<void(std::shared_ptr<const Picture>)> onPicture) = 0;
};

/// It begins with "http://" or "https://", in any case.
bool IsWebUrl(std::string_view url);
/// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace vosk::engine
