#include "platform/desktop_device.h"

#include <gmock/gmock.h>

#include "platform/event_log.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace vosk {
namespace {

class DesktopDeviceTest : public testing::Test {
protected:
    /// The id that a device on the profile in `folder` has, as a fresh start of the game finds it.
    std::string IdIn(const std::string& folder) {
        const Profile profile(folder);
        return HeadlessDevice(profile, events).UniqueId();
    }

    TemporaryFolder root;
    std::string folder = root.Path() + "/profile";
    EventLog events;
};

TEST_F(DesktopDeviceTest, TheIdIsMadeAtRandomOnceForEachProfile) {
    const std::string id = IdIn(folder);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(IdIn(folder), id);
    EXPECT_NE(IdIn(root.Path() + "/other"), id);

    // A damaged id is made anew, and kept from then on.
    ReplaceFile(folder + "/device-id", id.substr(0, 20) + "zz\n");
    const std::string remade = IdIn(folder);
    EXPECT_THAT(remade, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(remade, id);
    EXPECT_EQ(IdIn(folder), remade);
}

TEST_F(DesktopDeviceTest, AnAddressWithoutASchemeIsNeverHandedToTheOpener) {
    const Profile profile(folder);
    DesktopDevice device(profile, events);
    for (const char* address : {"", "--help", "-a", "index.html", "/etc/passwd", "1:2"}) {
        EXPECT_FALSE(device.OpenUrl(address)) << address;
    }
}

}  // namespace
}  // namespace vosk
