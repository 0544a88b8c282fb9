/*
 * Checks which addresses count as web addresses and how text is encoded byte by byte for use in
 * one.
 */
#include "engine/host/http.h"

#include <gtest/gtest.h>

namespace vosk::engine {
namespace {

TEST(Urls, OnlyHttpAndHttpsAreOfTheWeb) {
    // The scheme is matched in either case, but it needs its `://` and may have nothing before it.
    for (const char* url : {"http://a", "HTTPS://a/b"}) EXPECT_TRUE(IsWebUrl(url)) << url;
    for (const char* url : {"", "http", "file:///a", " http://a", "httpx://a"}) EXPECT_FALSE(IsWebUrl(url)) << url;
}

TEST(Urls, EncodingLeavesOnlyUnreservedBytes) {
    // The accented letter is two bytes in UTF-8, and each is encoded on its own.
    EXPECT_EQ(PercentEncode("aZ9-._~ &=+%/\xC3\xA9"), "aZ9-._~%20%26%3D%2B%25%2F%C3%A9");
    // Built by length, since a plain literal would end at the zero byte.
    EXPECT_EQ(PercentEncode(std::string(1, '\0')), "%00");
}

}  // namespace
}  // namespace vosk::engine
