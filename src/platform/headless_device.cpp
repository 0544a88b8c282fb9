/*
 * Records clipboard and link requests as events instead of passing them to a desktop, and keeps an
 * id in the profile for later runs to find.
 */
#include "platform/headless_device.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/event_log.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace vosk {
namespace {

constexpr int IdBytes = 16;

// Takes the file's first 32 characters only if there are 32 and all are hexadecimal digits; a
// missing or short file gets a new id, written back for the next run.
std::string KeepId(const std::string& file) {
    std::string id = ReadWholeFile(file).value_or("").substr(0, 2 * IdBytes);
    if (std::ranges::count_if(id, [](unsigned char c) { return std::isxdigit(c); }) == 2 * IdBytes) return id;
    id = RandomHex(IdBytes);
    ReplaceFile(file, id + '\n');
    return id;
}

}  // namespace

HeadlessDevice::HeadlessDevice(const Profile& profile, EventLog& events)
    : events_(events), uniqueId_(KeepId(profile.File("device-id"))) {}

void HeadlessDevice::SetFrameRate(int framesPerSecond) {
    frameRate_ = std::max(framesPerSecond, 1);
}

void HeadlessDevice::SetClipboard(std::string_view text) {
    clipboard_ = text;
    events_.Record({"clipboard", {{"text", clipboard_}}});
}

bool HeadlessDevice::OpenUrl(std::string_view url) {
    events_.Record({"url", {{"url", std::string(url)}}});
    return true;
}

std::string RandomHex(int bytes) {
    std::random_device source;
    std::string digits;
    // Two digits for each byte, so 7 becomes 07: `KeepId` counts on exactly twice as many digits
    // as bytes.
    for (int i = 0; i < bytes; ++i) digits += fmt::format("{:02x}", source() & 0xFF);
    return digits;
}

}  // namespace vosk
