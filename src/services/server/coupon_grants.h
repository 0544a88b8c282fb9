#pragma once

#include <string>

namespace vosk {

/// The grants of a coupon that go to the open mine. Its root provides them while it lives.
class CouponGrants {
public:
    /// The item of that name, with a popup; nothing for an unknown name.
    virtual void AddItemFromName(const std::string& name) = 0;
    /// Skill points as a coupon writes them; nothing for a text that names none.
    virtual void AddSkillPointFromName(const std::string& text) = 0;

protected:
    ~CouponGrants() = default;
};

}  // namespace vosk
