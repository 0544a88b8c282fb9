// The game against its real server over HTTP: sign-in and the cloud savegame on two profiles of one account, coupons,
// the ranking, the forms as they go over the wire, and a server that is down, slow or talks rubbish.

#include <gmock/gmock.h>

#include <sstream>

#include "data/links.h"
#include "engine/core/log.h"
#include "engine/ui/text_input.h"
#include "platform/database.h"
#include "platform/files.h"
#include "services/server/api_helper.h"
#include "services/server/dialog_choose_save_game.h"
#include "services/server/dialog_coupon.h"
#include "services/social/dialog_friend.h"
#include "services/social/dialog_ranking.h"
#include "services/social/facebook_helper.h"
#include "services/social/friend_score_item.h"
#include "shell/game.h"
#include "support/game_test.h"
#include "support/local_server.h"

namespace vosk {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Each test gets a server of its own and the inherited playtest as its main profile. Tests that
// need a second player run another Playtest against the same server. What the game sent is judged
// by the request bodies that the server has recorded per path, so counts are taken before a step
// and compared after it.
class Online : public GameTest {
protected:
    /// The settings of a profile that plays the shared account against the test's server.
    std::string Settings(const std::string& account = "account.json") const {
        // The limit of one second ties in with the scripts: a wait of 1.5 outlasts a request that
        // gets no answer, and so does the delay of 1500 ms in the last test.
        return fmt::format(
            R"(config {{"server":{{"host":"{}"}},"social":{{"account":"{}"}},"http":{{"timeoutSeconds":1}}}})",
            LocalServer::Host(), server.File(account));
    }

    /// A mine that earns nothing by itself, with no manager at its warehouse.
    void Start(const std::string& setUp = {}) {
        // The caller's lines follow the include, so they override what it sets, and precede start,
        // so the game begins with them.
        Play(Settings() + "\n include _early.play\n set-state /Mines/0/GroundCurrentManager -1\n" + setUp +
             "\n start\n wait 1");
    }

    /// Signs in on the stand-in's sheet and gives the server time to answer.
    static void SignIn(Playtest& game) {
        // Goes through the global Game(), so the profile passed in has to be the one that is
        // running.
        Game().FacebookHelper->OnGetFriendPlayWithMe();
        // A login that the network still holds needs no sheet.
        Run(game, "wait 0.2\n tap-if SignInSheet/ButtonAccept\n wait 1.5");
    }
    void SignIn() { SignIn(playtest); }

    static std::string Run(Playtest& game, const std::string& script) {
        std::istringstream lines(script);
        const Playtest::Reply reply = game.Run(lines, "(other profile)");
        // Records the failure without leaving the function: the ASSERT macros return nothing and
        // cannot be used where a string is returned.
        if (!reply.error.empty()) ADD_FAILURE() << reply.error;
        return reply.json;
    }

    // Sends a code through the dialog as a player would, then clears the screen for the next one.
    void Redeem(const std::string& code) {
        Dialogs().DialogCoupon().OnShow();
        // Empties the field first, since the test may have typed an earlier code into it.
        Dialogs().DialogCoupon().InputField->SetText({});
        Play(fmt::format("wait 0.5\n tap InputField\n type {}\n tap ButtonSendCoupon\n wait 1.5", code));
        // The number of reward popups differs from code to code. tap-if passes when there is none,
        // so four rounds also serve a code that grants nothing.
        for (int popup = 0; popup < 4; ++popup) Play("tap-if ReceiveEffect/bkgImage\n wait 0.6");
        Dialogs().HideAllDialog();
        Play("wait 0.5");
    }

    static std::string MyId() { return Game().FacebookHelper->MyInfo->UserId; }

    /// The account's game in the cloud, as another profile left it. Gives the count of uploads so far.
    std::size_t UploadFromAnotherProfile(double superCash) {
        // This profile quits before the count is taken, so the upload made on quitting is included
        // and the caller can use the result as its baseline.
        Playtest other;
        Run(other, Settings() + fmt::format("\n set-state /SuperCash {}\n start\n wait 1", superCash));
        SignIn(other);
        Run(other, "quit");
        return server.Received("/saveGame.php").size();
    }

    LocalServer server;
};

// Covers both answers to the offer: taking the cloud's game replaces the local one, and keeping
// the local game replaces the cloud's.
TEST_F(Online, TwoProfilesOfOneAccountShareTheCloudSavegame) {
    {
        // The first profile signs in and uploads its game when it is put away.
        Playtest first;
        Run(first, Settings() + "\n set-state /SuperCash 4321\n start\n wait 1");
        SignIn(first);
        Run(first, "pause\n wait 1.5\n resume\n quit");
    }
    // A snapshot by value. Its size is later compared with the live count, which would have grown
    // had the second profile uploaded.
    const auto uploads = server.Received("/saveGame.php");
    ASSERT_FALSE(uploads.empty()) << "on the pause, and again on the quit";
    // The body is a percent-encoded form: data[UserId] first, then data[SaveGame], whose value
    // starts as a JSON object.
    EXPECT_THAT(uploads.back(), MatchesRegex(R"(data%5BUserId%5D=player-[0-9a-f]+&data%5BSaveGame%5D=%7B%22.*)"));

    // The second differs in super cash: it is offered the cloud's game, uploads nothing meanwhile, and takes it.
    Start("set-state /SuperCash 7");
    SignIn();
    // A pause uploads in normal play, as the first profile showed, so pausing with the dialog open
    // tests that the pending choice holds the upload back.
    Play("expect DialogChooseSaveGame\n pause\n wait 1\n resume");
    EXPECT_EQ(server.Received("/saveGame.php").size(), uploads.size())
        << "no upload over the cloud's before the choice";
    Play("tap CloudSaveGameContent/ButtonSave\n tap DialogConfirm/ButtonOk\n wait 2");
    EXPECT_EQ(Save().SuperCash, 4321);
    Play("expect-no DialogChooseSaveGame\n expect-state /SuperCash == 4321");

    // Keeping the local game on the next offer uploads it over the cloud's.
    Save().SuperCash = 99;
    // Asks for the cloud's game again. It still holds 4321 against the local 99, and this
    // difference brings the offer back.
    Game().APIHelper->LoadGameData();
    Play(
        "wait 1.5\n expect DialogChooseSaveGame\n tap CurrentSaveGameContent/ButtonSave\n tap DialogConfirm/ButtonOk\n"
        "wait 1.5");
    // Decoded, this is "SuperCash":99, with its comma, which keeps a value such as 990 from
    // matching.
    EXPECT_THAT(server.Received("/saveGame.php").back(), HasSubstr("%22SuperCash%22%3A99%2C"));
}

TEST_F(Online, AReturnToTheGameLeavesTheChoiceOfTheCloudSavegameOpen) {
    const std::size_t uploads = UploadFromAnotherProfile(4321);

    // A mine that earns while the player is away, so that the return closes the dialogs and pays the idle cash.
    Play(Settings() + "\n include _early.play\n set-state /SuperCash 7\n start\n wait 1");
    // The sign-in fetches the cloud's 4321 against the local 7, so the choice is open before the
    // player goes away.
    SignIn();
    // Both dialogs are expected after the return: the idle cash has to appear without closing the
    // choice beneath it.
    Play("expect DialogChooseSaveGame\n away 120\n wait 1\n expect DialogIdleCash\n expect DialogChooseSaveGame");
    Play("pause\n wait 1.5\n resume");
    EXPECT_EQ(server.Received("/saveGame.php").size(), uploads) << "nothing over the cloud's before the choice";
}

TEST_F(Online, NothingIsUploadedUntilTheCloudSavegameHasBeenFetched) {
    const std::size_t uploads = UploadFromAnotherProfile(4321);
    Start("set-state /SuperCash 7");
    // The server is down just for the sign-in, so the fetch of the cloud's game fails. It is back
    // before the pause, when an upload would get through; an unchanged count therefore means that
    // the game itself held back.
    server.Stop();
    SignIn();
    server.Start();
    Play("pause\n wait 1.5\n resume\n wait 0.5");
    EXPECT_EQ(server.Received("/saveGame.php").size(), uploads) << "the server was down when the cloud's was asked for";

    // A fetch that succeeds brings the offer that the failed one could not, and the cloud's 4321
    // is still there to be taken.
    Game().APIHelper->LoadGameData();
    Play(
        "wait 1.5\n expect DialogChooseSaveGame\n tap CloudSaveGameContent/ButtonSave\n tap DialogConfirm/ButtonOk\n "
        "wait 2");
    EXPECT_EQ(Save().SuperCash, 4321);
}

TEST_F(Online, AnotherAccountWithTheSameIdIsRefused) {
    Start();
    SignIn();
    const std::string id = MyId();
    Play("pause\n wait 1.5\n resume\n stop clean");
    // Counted after the owner's own pause, so that any further upload would belong to the other
    // account.
    const std::size_t uploads = server.Received("/saveGame.php").size();

    // An impostor who knows the id, but not the proof.
    ReplaceFile(
        server.File("impostor.json"),
        fmt::format(R"({{"id":"{}","name":"Eve","picture":"","proof":"{}","friends":[]}})", id, std::string(64, 'e')));
    // Super cash of 1 makes the local game differ from the cloud's, so a savegame handed out by
    // the server would show up as an offer.
    Play(Settings("impostor.json") + "\n set-state /SuperCash 1\n start\n wait 1");
    SignIn();
    Play("expect-no DialogChooseSaveGame\n pause\n wait 1.5\n resume");
    EXPECT_EQ(server.Received("/saveGame.php").size(), uploads) << "the cloud's was refused, so nothing goes over it";
    // Shows that the request did reach the server under the owner's id, so the absent dialog stems
    // from the refusal and not from a request that was never made.
    EXPECT_THAT(server.Received("/loadGame.php").back(), HasSubstr(id));

    // The owner's game is as it was.
    Play("stop\n" + Settings() + "\n start\n wait 1");
    SignIn();
    Play("expect DialogChooseSaveGame");
}

TEST_F(Online, EachKindOfCouponGrantsItsRewardOnce) {
    // The coupon file is exchanged while the server is stopped, so it comes up with these codes.
    server.Stop();
    ReplaceFile(server.File("coupons.json"), R"({
      "welcome": {"itemType": 0, "itemValue": 100},
      "doubletime": {"itemType": 1, "itemValue": "x2 1h"},
      "oddtime": {"itemType": 2, "itemValue": 3600},
      "pocketmoney": {"itemType": 3, "itemValue": 5000},
      "brainwave": {"itemType": 4, "itemValue": "2s1"},
      "oddchest": {"itemType": 5, "itemValue": 1},
      "headstart": {"itemType": 6, "itemValue": "package.starter1"}
    })");
    server.Start();
    Start();
    // Amounts are noted after the start and before the first code, so that the checks below
    // measure what the coupons add.
    const double superCash = Save().SuperCash;
    const double cash = Save().Cash;
    const int boost = Data().BoostItemDictionary.At(ItemBoostMultiple::x2).At(ItemBoostDuration::Hour).ItemID;

    // "WELCOME" is typed in capitals, yet the list checked below holds "welcome": codes are stored
    // in lower case.
    for (const char* code : {"WELCOME", "doubletime", "oddtime", "pocketmoney", "brainwave", "oddchest", "headstart"}) {
        Redeem(code);
    }
    // The 100 is the value of the welcome code; the other 400 comes from the codes after it.
    EXPECT_EQ(Save().SuperCash, superCash + 100 + 400);
    EXPECT_EQ(Save().Cash, cash + 5000);
    EXPECT_GE(Save().Inventory.Get(boost), 1);
    EXPECT_EQ(Save().SkillPointGrass, 2);
    EXPECT_EQ(std::ranges::count(Save().PurchasedIAPPackage, "package.starter1"), 1);
    EXPECT_THAT(Save().CouponSubmitList, testing::ElementsAre("welcome", "doubletime", "oddtime", "pocketmoney",
                                                              "brainwave", "oddchest", "headstart"));
    EXPECT_THAT(Play("events"), Not(HasSubstr("chargeIAP"))) << "an offer from a coupon is not a purchase";

    // The total stays at 100 + 400 = 500 above the start, so the second try adds nothing.
    Redeem("welcome");
    EXPECT_EQ(Save().SuperCash, superCash + 500) << "once for a saved game";
    Redeem("nosuchcode");
    // Seven codes were accepted; neither the repeated one nor the unknown one adds an entry.
    EXPECT_EQ(Save().CouponSubmitList.size(), 7U);
}

TEST_F(Online, TheRankingListsThePlayerAmongTheFriendsByScore) {
    // The score is thirty times the super cash networth: 1000 gives the 30000 that stands third
    // below.
    Start("set-state /SuperCashNetworth 1000");
    SignIn();
    Game().FacebookHelper->OnGetFriendsScore();
    Play("wait 1.5\n expect DialogRanking");
    const auto rows = Dialogs().DialogRanking().GetNode().GetAllInChildren<FriendScoreItem>(Search::Active);
    // Five friends and the player.
    ASSERT_EQ(rows.size(), 6U);
    std::vector<int> scores;
    scores.reserve(rows.size());
    for (const FriendScoreItem* row : rows) scores.push_back(row->FriendScore.Score);
    // ElementsAre compares in order, so this checks the sorting from the highest score down as
    // well as the values.
    EXPECT_THAT(scores, testing::ElementsAre(214500, 58200, 30000, 13650, 2850, 360));
    EXPECT_TRUE(rows[2]->FriendScore.IsMe);
    // Ranks count from one, so the row at index 2 reads "3.".
    EXPECT_EQ(TextAt("DialogRanking/FriendScoreItem[2]/TextRank"), "3.");
}

TEST_F(Online, SigningInFromTheFriendsDialogWhileTheServerIsDownShowsTheInvitation) {
    Start();
    // Stopped before the login, which itself still succeeds. The dialog must then move on to the
    // invitation without the server's answer.
    server.Stop();
    Dialogs().DialogFriend().OnShow();
    Play("wait 0.5\n tap buttonLogin\n wait 0.3\n tap SignInSheet/ButtonAccept\n wait 2");
    Play("expect buttonInvite\n expect-no buttonLogin");
    EXPECT_EQ(TextAt("DialogFriend/TextNum"), std::to_string(Game().FacebookHelper->FriendCount()));
}

TEST_F(Online, AFriendsPictureComesOnlyFromTheNetworksAddressForTheirId) {
    Start();
    SignIn();
    server.Intercept([](const server::Api::Request& request) -> std::optional<server::Api::Reply> {
        // An empty result leaves the request to the server's normal handling, so just this one
        // path is answered falsely.
        if (request.path != "/getInfo.php") return std::nullopt;
        return server::Api::Reply{.json = R"({"data":[{"UserId":"sample-3","UrlAvatar":"http://10.9.9.9/track"}]})"};
    });
    // Reading the events also clears them. This drops those of the sign-in, which fetched pictures
    // too, and leaves the later check with what follows the false reply.
    Play("events");
    // The lists are filled, and the pictures fetched, once the server has answered.
    Game().FacebookHelper->FetchFacebookFriendInfo([] { Game().FacebookHelper->OnGetFriendPlayWithMe(); });
    const std::string events = Play("wait 1.5\n events");
    EXPECT_THAT(events, Not(HasSubstr("10.9.9.9")));
    EXPECT_THAT(events, HasSubstr(Links::Current().AvatarUrl("sample-3")));
}

TEST_F(Online, TheFormsGoOverTheWireAsTheServerReadsThem) {
    // The fraction goes before the score is worked out: 12.9 becomes 12, and 12 times 30 is the
    // 360 expected in the form. Multiplying first would give 387.
    Start("set-state /SuperCashNetworth 12.9");
    SignIn();
    const std::string id = MyId();
    EXPECT_THAT(server.Received("/update.php").back(),
                MatchesRegex("data%5BName%5D=Digby%20Burrows&data%5BUserId%5D=" + id +
                             "&data%5BUrlAvatar%5D=https%3A%2F%2F.*" + id +
                             ".*&data%5BRank%5D=0&data%5BScore%5D=360&data%5BCurrentMine%5D=0"
                             "&data%5BCurrentShaft%5D=3&data%5BCurrentContinent%5D=0&data%5BIsMe%5D=1"));
    // The friends' ids travel as a list with numbered keys, data[0] to data[4].
    EXPECT_THAT(server.Received("/getInfo.php").back(),
                MatchesRegex("data%5B0%5D=sample-1&data%5B1%5D=sample-2&data%5B2%5D=sample-3&data%5B3%5D=sample-4"
                             "&data%5B4%5D=sample-5"));

    // The receipt is itself JSON, so its braces and quotes must arrive percent-encoded inside the
    // form.
    Game().PurchaseProductSuccess("package.gold1", R"({"Store":"x"})", 5);
    Play("wait 1");
    EXPECT_THAT(server.Received("/chargeIAP.php").back(),
                MatchesRegex("data%5BUserId%5D=" + id +
                             "&data%5BReceipt%5D=%7B%22Store%22%3A%22x%22%7D&data%5BDeviceId%5D=[^&]+"
                             "&data%5BDevicePlatform%5D=Android&data%5BPackageName%5D=package.gold1"
                             "&data%5BPackageValue%5D=5&data%5BCurrentContinent%5D=0&data%5BCurrentMine%5D=0"
                             "&data%5BCurrentShaft%5D=3"));
    // A recorded request proves that the report was sent, not that it was accepted, so the
    // purchase is looked up in the server's own database.
    int kept = 0;
    Database(server.File("server.db"), Database::Access::ReadWrite)
        .Run("SELECT count(*) FROM purchases WHERE user_id = ?", {id},
             [&kept](std::span<Database::Value> row) { kept = std::get<int>(row[0]); });
    EXPECT_EQ(kept, 1) << "the server turned the report down";
}

TEST_F(Online, ACloudSavegameBeyondTheBoundsIsNotOfferedAndOneWithinThemIsReadAtOnce) {
    Start();
    SignIn();
    std::string log;
    // The sink holds a reference to the local log, so it has to be taken off again before this
    // test returns.
    engine::SetLogSink([&log](std::string_view line) { log.append(line).append("\n"); });
    // Answers the next fetch with a savegame of the given number of empty mines: 3 gives
    // [{},{},{}]. The quotes inside are escaped because SaveGame carries the savegame as a JSON
    // text within the JSON reply.
    const auto cloudHolding = [this](int mines) {
        std::string save = R"({\"SuperCash\":4321,\"Mines\":[{})";
        for (int mine = 1; mine < mines; ++mine) save += ",{}";
        server.Intercept([reply = R"({"SaveGame":")" + save + R"(]}"})"](const server::Api::Request& request) {
            // Both returns spell out the optional, because a lambda without a declared return type
            // needs them to agree.
            if (request.path != "/loadGame.php") return std::optional<server::Api::Reply>{};
            return std::optional(server::Api::Reply{.json = reply});
        });
        Game().APIHelper->LoadGameData();
    };

    cloudHolding(400'000);  // Once, as many empty mines froze every start.
    Play("wait 1.5\n expect-no DialogChooseSaveGame");
    EXPECT_THAT(log, HasSubstr("The cloud savegame is not offered: it holds too many records"));

    // Many mines, but within the bounds: the offer must appear within the same 1.5 seconds.
    cloudHolding(90'000);
    Play("wait 1.5\n expect DialogChooseSaveGame");
    engine::SetLogSink({});
    server.Intercept({});
}

TEST_F(Online, AServerThatIsDownSlowOrTalksRubbishHarmsNothing) {
    Start();
    SignIn();
    // A copy, to compare the game with after all the failures.
    const SavegameData before = Save();

    // Rubbish for every request, then silence beyond the time limit.
    const std::vector<std::string> replies = {"<html>not json</html>",
                                              "{}",
                                              R"({"SaveGame":{"Mines":[]}})",
                                              R"({"SaveGame":"{\"SuperCash\":1,\"Mines\":[]}"})",
                                              R"({"SaveGame":"not a savegame"})",
                                              R"({"success":true})",
                                              R"({"success":true,"data":{"itemType":"x"}})",
                                              R"({"data":[{"Name":5}]})"};
    for (const std::string& reply : replies) {
        // Replies the same to every path, so each text reaches the savegame, friends and coupon
        // requests alike, including those for which its shape is wrong.
        server.Intercept([reply](const server::Api::Request&) { return server::Api::Reply{.json = reply}; });
        Game().APIHelper->LoadGameData();
        Game().FacebookHelper->OnGetFriendPlayWithMe();
        // Its waits also give the two requests before it time to be answered before the dialog is
        // looked for.
        Redeem("welcome");
        Play("expect-no DialogChooseSaveGame");
    }
    server.Intercept([](const server::Api::Request&) {
        // Sleeps past the limit of one second set in Settings, then lets the server handle the
        // request, by which time the game has given up on it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return std::optional<server::Api::Reply>{};
    });
    Redeem("welcome");
    // The interceptor comes off first, so that the next code meets a stopped server and not a slow
    // one.
    server.Intercept({});
    server.Stop();
    Redeem("welcome");
    Play("pause\n wait 0.5\n resume");

    EXPECT_EQ(Game().FacebookHelper->FriendCount(), 5) << "the friends stay";
    // A code that got no valid answer must not be noted as used.
    EXPECT_TRUE(Save().CouponSubmitList.empty());
    EXPECT_EQ(Save().SuperCash, before.SuperCash);
    EXPECT_EQ(Save().Cash, before.Cash);
    EXPECT_EQ(Save().Mines.size(), before.Mines.size());
    Play("expect-no DialogChooseSaveGame");
}

}  // namespace
}  // namespace vosk
