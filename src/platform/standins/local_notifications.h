#pragma once

#include <string>
#include <vector>

#include "platform/standins/stand_in_context.h"
#include "services/notifications/notification_service.h"

namespace vosk {

/// Stands in for the device's notification service. The pending notices are kept in the profile, and appear on the
/// desktop when they fall due while the game runs, minimised too. Those that fell due between two runs are dropped.
class LocalNotifications final : public NotificationService {
public:
    explicit LocalNotifications(const StandInContext& context);

    std::int64_t Schedule(const Notice& notice) override;
    void Cancel(std::int64_t id) override;
    void CancelAll() override;

    void ShowDue();

private:
    struct Pending {
        std::int64_t id = 0;
        engine::Ticks due = 0;
        std::string title;
        std::string text;
        std::string icon;  ///< Its name in the desktop's icon theme.
        bool silent = false;
    };

    void Load();
    void Store() const;
    void Show(const Pending& notice) const;

    EventLog& events_;
    std::string file_;
    bool headless_;
    bool fails_;
    std::vector<Pending> pending_;
    std::int64_t lastId_ = 0;
};

}  // namespace vosk
