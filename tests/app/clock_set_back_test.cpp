#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/game_test.h"

namespace vosk {
namespace {

/// Something that counts time, done while the clock is set back.
struct Timer {
    const char* what;
    const char* whileBack;  ///< Played with the clock ten days back.
    const char* after;      ///< Holds once the clock is right again.

    friend std::ostream& operator<<(std::ostream& out, const Timer& timer) { return out << timer.what; }
};

class ClockSetBack : public GameTest, public testing::WithParamInterface<Timer> {};

/// Ten days away are paid; then the clock is set back ten days, something is done, and the clock is set right again.
/// Whatever counts time counts those ten days once: a timer started while the clock was back runs from where the
/// game's time had reached, and a stamp made then lies after the stretch already paid.
TEST_P(ClockSetBack, NoTimerCountsTheSameStretchTwice) {
    const std::string settle = R"(
        wait 1
        tap-if DialogDailyReward/ButtonClose
        wait 1
        tap-if DialogIdleCash/ButtonCollect
        wait 2)";
    Play("include _middle.play\n start\n wait 1\n away 864000" + settle);
    Play(std::string("clock -864000\n wait 1\n") + GetParam().whileBack);
    Play("away 864000" + settle);
    Play(GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Timers, ClockSetBack,
                         testing::Values(
                             // Ten days of the first mine are 1.73ac.
                             Timer{"the map's collect bar",
                                   R"(tap ButtonWorldmap
                 wait 1
                 tap ButtonCollect
                 wait 0.5
                 tap ButtonCollectx2
                 wait 5.2
                 tap VideoSheet/ButtonClose
                 wait 1
                 tap ReceiveEffect/bkgImage
                 wait 1)",
                                   R"(tap-if ButtonCollect
                 wait 0.5
                 expect TextTotalCash
                 expect-no "1.73ac")"},
                             Timer{"a boost item's hour",
                                   R"(tap ButtonShop
                 wait 0.5
                 tap DialogShop/ShopBoostContent/ButtonUse
                 wait 2
                 tap ReceiveEffect/bkgImage
                 wait 1
                 tap DialogShop/ButtonClose
                 wait 1)",
                                   "expect-state /BoostMultipleEndTime/2 > 0"},
                             Timer{"an expedition",
                                   R"(tap ButtonExpedition
                 wait 0.5
                 tap ButtonSelectExpedition
                 wait 0.5
                 tap ExpeditionComponent/ButtonStart
                 wait 0.5
                 tap Expedition/ButtonClose
                 wait 1)",
                                   R"(tap ButtonWorldmap
                 wait 1
                 tap WorldMapController/ButtonExpedition
                 wait 0.5
                 expect CurrentExpedition/ButtonBoost
                 expect-no CurrentExpedition/ButtonComplete)"}),
                         [](const testing::TestParamInfo<Timer>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace vosk
