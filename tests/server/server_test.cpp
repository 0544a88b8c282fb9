/*
 * Drives a running server over HTTP and checks what its endpoints store, refuse and give out. Post
 * sends a form with a player's proof and returns the raw response, while Ask parses the body of
 * one sent with the usual proof. The first accepted upload for an id ties it to the proof sent
 * along, so the order of requests and the choice of proof decide what later ones may do. Some
 * tests stop the server to read or fill its database file directly.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <map>

#include "engine/host/http.h"
#include "platform/database.h"
#include "support/local_server.h"

namespace vosk {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

const std::string Proof = "the-proof-of-ada-0123456789";
// As long as the other proof, so only the content can tell them apart.
const std::string OtherProof = "the-proof-of-eve-0123456789";
const std::string Ada = "data[UserId]=ada";

// The name goes in as it stands, so callers encode it themselves and can also send broken escapes.
std::string Record(const std::string& id, const std::string& name, const std::string& score = "90") {
    return "data[Name]=" + name + "&data[UserId]=" + id + "&data[UrlAvatar]=&data[Rank]=3&data[Score]=" + score +
           "&data[CurrentMine]=4&data[CurrentShaft]=12&data[CurrentContinent]=1&data[IsMe]=1";
}

std::string Purchase(const std::string& id) {
    return "data[UserId]=" + id +
           "&data[Receipt]=r&data[DeviceId]=d&data[DevicePlatform]=Android&data[PackageName]=package.gold1"
           "&data[PackageValue]=5&data[CurrentContinent]=0&data[CurrentMine]=0&data[CurrentShaft]=3";
}

// A savegame may contain &, + and %, which would split or change the form if they were not
// encoded.
std::string Upload(const std::string& savegame) {
    return Ada + "&data[SaveGame]=" + engine::PercentEncode(savegame);
}

class ServerTest : public testing::Test {
protected:
    httplib::Response Post(const std::string& endpoint, const std::string& body, const std::string& proof = Proof) {
        httplib::Client client(LocalServer::Host(), LocalServer::Port);
        httplib::Headers headers;
        // An empty proof leaves the header out altogether instead of sending it empty.
        if (!proof.empty()) headers.emplace("X-Player-Proof", proof);
        const auto result = client.Post("/" + endpoint + ".php", headers, body, "application/x-www-form-urlencoded");
        // Throwing here keeps a lost connection from passing for a status.
        if (!result) throw std::runtime_error("no answer from " + endpoint);
        return *result;
    }

    Json Ask(const std::string& endpoint, const std::string& body) { return Json::parse(Post(endpoint, body).body); }

    LocalServer server;
};

TEST_F(ServerTest, KeepsALargeSavegameByteForByteAcrossARestart) {
    EXPECT_FALSE(Ask("loadGame", Ada).contains("SaveGame"));

    // The text mixes SQL, form separators and UTF-8. The number is above 2^53, so a server that
    // read it as a double and wrote it again would change its last digits.
    std::string savegame = R"({"Ticks":639082224000000001,"Names":["'); DROP TABLE savegames;-- é+&%")";
    while (savegame.size() < 700'000) savegame += R"(,"Pip \"the pick\" Underhill")";
    savegame += "]}";
    EXPECT_EQ(Post("saveGame", Upload(savegame)).status, 200);

    // After the restart the savegame can only come from the file.
    server.Stop();
    server.Start();
    EXPECT_TRUE(Ask("loadGame", Ada)["SaveGame"] == savegame);
}

TEST_F(ServerTest, ServesAPlayerOnlyWithTheProofOfTheirFirstRequest) {
    Post("update", Record("ada", "Ada"));
    Post("saveGame", Upload(R"({"own":1})"));

    for (const std::string& wrong : {OtherProof, std::string()}) {
        EXPECT_EQ(Post("update", Record("ada", "Eve"), wrong).status, 403);
        EXPECT_EQ(Post("saveGame", Upload("{}"), wrong).status, 403);
        EXPECT_EQ(Post("chargeIAP", Purchase("ada"), wrong).status, 403);
        const auto load = Post("loadGame", Ada, wrong);
        EXPECT_EQ(load.status, 403);
        EXPECT_THAT(load.body, Not(HasSubstr("own")));
    }
    // An id nobody has used cannot be claimed without a proof either, but a purchase that names no
    // player needs none.
    EXPECT_EQ(Post("update", Record("newcomer", "Eve"), "").status, 403);
    EXPECT_EQ(Post("chargeIAP", Purchase("newcomer"), "").status, 403);
    EXPECT_EQ(Post("chargeIAP", Purchase(""), "").status, 200);
    // This id was not claimed in the test and still cannot be taken over, even with a proof.
    EXPECT_EQ(Post("update", Record("sample-1", "Eve"), OtherProof).status, 403);

    EXPECT_EQ(Ask("loadGame", Ada)["SaveGame"], R"({"own":1})");
    EXPECT_EQ(Ask("getInfo", "data[0]=ada")["data"][0]["Name"], "Ada");
    server.Stop();
    const std::string stored = ReadWholeFile(server.File("server.db")).value();
    // Finding the name shows that stored text is readable in the file, which gives the missing
    // proof in the next check its meaning.
    EXPECT_NE(stored.find("Ada"), std::string::npos);
    EXPECT_EQ(stored.find(Proof), std::string::npos);
}

TEST_F(ServerTest, OnlyAnUploadClaimsAnUnusedId) {
    // Reading an unused id succeeds with any proof and ties it to none, so the upload below can
    // still claim it with a different one.
    const auto load = Post("loadGame", Ada, OtherProof);
    EXPECT_EQ(load.status, 200);
    EXPECT_THAT(load.body, Not(HasSubstr("SaveGame")));

    EXPECT_EQ(Post("saveGame", Upload(R"({"own":1})")).status, 200);
    EXPECT_EQ(Post("loadGame", Ada, OtherProof).status, 403);
    EXPECT_EQ(Ask("loadGame", Ada)["SaveGame"], R"({"own":1})");

    // A purchase report is an upload.
    EXPECT_EQ(Post("chargeIAP", Purchase("bea"), OtherProof).status, 200);
    EXPECT_EQ(Post("update", Record("bea", "Bea")).status, 403);
}

TEST_F(ServerTest, KeepsOnlyTheNewestPurchaseReportsOfEachPlayer) {
    server.Stop();
    {
        server::Store store(server.File("server.db"));
        for (const auto& [id, kept] :
             {std::pair{"ada", server::Store::PurchasesPerPlayer}, std::pair{"", server::Store::AnonymousPurchases}}) {
            // Receipts count up from 0 and three more are added than are kept. Were 10 kept, 0 to
            // 12 would go in and 3 to 12 remain, so the oldest is 3 whatever the limit.
            for (int report = 0; report < kept + 3; ++report) {
                store.AddPurchase({.userId = id, .receipt = std::to_string(report)});
            }
        }
        store.AddPurchase({.userId = "bea", .receipt = "0"});
    }
    Database stored(server.File("server.db"), Database::Access::ReadWrite);
    std::map<std::string, std::pair<int, int>> reports;  // By player: how many, and the oldest.
    // Receipts are text, and as text 10 sorts before 3, so the minimum needs the cast.
    stored.Run("SELECT user_id, count(*), min(CAST(receipt AS INTEGER)) FROM purchases GROUP BY user_id", {},
               [&](std::span<Database::Value> row) {
                   reports[std::get<std::string>(row[0])] = {std::get<int>(row[1]), std::get<int>(row[2])};
               });
    EXPECT_EQ(reports["ada"], std::pair(server::Store::PurchasesPerPlayer, 3));
    EXPECT_EQ(reports[""], std::pair(server::Store::AnonymousPurchases, 3));
    EXPECT_EQ(reports["bea"], std::pair(1, 0));
}

TEST_F(ServerTest, GivesEachKnownFriendOnceAndNeverAsThePlayer) {
    Post("update", Record("ada", "Ada+L%C3%B6w"));
    // Four ids give two friends, in the order asked: the stranger is unknown and the second ada is
    // a repeat.
    const Json friends = Ask("getInfo", "data[0]=ada&data[1]=stranger&data[2]=sample-2&data[3]=ada")["data"];
    ASSERT_EQ(friends.size(), 2);
    // The record was sent with a rank of 3 and IsMe set, but others get 0 and false.
    EXPECT_EQ(friends[0], Json::parse(R"({"Name":"Ada Löw","UserId":"ada","UrlAvatar":"","Rank":0,"Score":90,
        "CurrentMine":4,"CurrentShaft":12,"CurrentContinent":1,"IsMe":false})"));
    EXPECT_EQ(friends[1]["Name"], "Marla Tuftail");
    EXPECT_EQ(Ask("getInfo", "")["data"], Json::array());
}

TEST_F(ServerTest, RefusesWhatIsMalformedOrOversizedAndChangesNothing) {
    // Among the less obvious cases, 2147483648 is one more than a signed 32-bit integer holds, %FF
    // is not valid UTF-8, %4 is half an escape, one body names UserId twice, and 300,000 open
    // brackets would exhaust the stack of a parser that recurses without a limit.
    const struct {
        const char* endpoint;
        std::string body;
        int status;
    } cases[] = {
        {"update", Ada, 400},
        {"update", Record("", "Nobody"), 400},
        {"update", Record("ada", "Ada", "12x"), 400},
        {"update", Record("ada", "Ada", "-1"), 400},
        {"update", Record("ada", "Ada", "2147483648"), 400},
        {"update", Record("ada", "%FF"), 400},
        {"update", Record("ada", "%4"), 400},
        {"update", Record("ada", "Ada") + "&" + Ada, 400},
        {"update", Record("ada", std::string(2000, 'a')), 413},
        {"saveGame", Upload(""), 400},
        {"saveGame", Upload("[1]"), 400},
        {"saveGame", Upload(std::string(300'000, '[')), 400},
        {"saveGame", Upload("{\"a\":\"" + std::string(5 << 20, 'a') + "\"}"), 413},
        {"loadGame", "UserId=ada", 400},
        {"getInfo", "data[1]=ada", 400},
        {"coupon", "", 400},
        {"chargeIAP", Ada, 400},
        {"other", Ada, 404},
    };
    for (const auto& [endpoint, body, status] : cases) {
        EXPECT_EQ(Post(endpoint, body, OtherProof).status, status) << endpoint << " " << body.substr(0, 120);
    }

    // Not even the id has been taken.
    const auto load = Post("loadGame", Ada);
    EXPECT_EQ(load.status, 200);
    EXPECT_THAT(load.body, Not(HasSubstr("SaveGame")));
    EXPECT_EQ(Ask("getInfo", "data[0]=ada")["data"], Json::array());
}

TEST_F(ServerTest, DoesNotStartOnATakenAddressOrWithAFaultyCoupon) {
    // The fixture's own server already listens on this address.
    EXPECT_THROW(server::HttpServer(LocalServer::Host(), LocalServer::Port, {}), std::runtime_error);

    // Among the faults are a value given as text, a missing one, a negative one and a capital
    // letter in the code.
    for (const char* coupons : {R"({"a":{"itemType":1,"itemValue":5}})", R"({"a":{"itemType":0,"itemValue":"5"}})",
                                R"({"a":{"itemType":0}})", R"({"A":{"itemType":0,"itemValue":5}})",
                                R"({"a":{"itemType":0,"itemValue":-5}})", R"({"a":{"itemType":100,"itemValue":5}})"}) {
        ReplaceFile(server.File("faulty.json"), coupons);
        EXPECT_THROW(server::LoadCoupons(server.File("faulty.json")), std::runtime_error) << coupons;
    }
}

}  // namespace
}  // namespace vosk
