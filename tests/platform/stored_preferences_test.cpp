/*
 * Checks that a store of key-value pairs in one file survives reopening, a kill, damage, a full
 * disk and a read-only folder. The tests open StoredPreferences on the fixture's path, often for a
 * single expression or block, so that the next object must read from disk what the last one left.
 * While a test runs, the engine's log lines gather in the fixture, which lets a test demand
 * silence as well as a message.
 */
#include "platform/stored_preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/log.h"
#include "platform/files.h"
#include "support/full_disk.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// As large as a real saved game, so that it spans many pages.
std::string LargeText(int generation) {
    // One repeated letter tells which write a value came from, and a mixture of two neighbouring
    // writes equals neither. Generation 0 gives all a and 27 gives all b, so letters recur after
    // 26.
    return std::string(150'000, static_cast<char>('a' + generation % 26));
}

class StoredPreferencesTest : public testing::Test {
protected:
    StoredPreferencesTest() {
        // The sink holds a pointer to this fixture, so the destructor has to replace it while log
        // still exists.
        engine::SetLogSink([this](std::string_view line) { log += line; });
    }
    ~StoredPreferencesTest() override { engine::SetLogSink({}); }

    TemporaryFolder folder;
    // A path mistaken for a URI would end at the question mark and have %20 decoded to a space.
    std::string file = folder.Path() + "/odd ?name%20.db";
    std::string log;
};

TEST_F(StoredPreferencesTest, KeepsValuesWithTheirKindsUntilWiped) {
    // Values that a careless conversion would change: 007 must not become the number 7, and the
    // last string needs its length of 4 (a, NUL and the two bytes of é) because it would otherwise
    // end at the NUL.
    const engine::Preferences::Values values = {
        {"7", -7}, {"digits", "007"}, {"empty", ""}, {"nul", std::string("a\0é", 4)}};
    {
        StoredPreferences store(file);
        store.SetInt("wiped", 1);
        store.DeleteAll();
        store.SetInt("7", -7);
        for (const char* key : {"digits", "empty", "nul"}) store.SetString(key, std::get<std::string>(values.at(key)));
    }
    EXPECT_EQ(StoredPreferences(file).All(), values);
    EXPECT_EQ(log, "");
}

TEST_F(StoredPreferencesTest, AKillLeavesTheOldValueOrTheNew) {
    StoredPreferences(file).SetString("save", LargeText(0));
    int generation = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        // The child loops until it is killed and so never returns into the test framework.
        if (writer == 0) {
            StoredPreferences store(file);
            for (int next = generation + 1;; ++next) {
                // The text goes first and its number second, as two writes, so a kill between them
                // leaves the text one generation ahead.
                store.SetString("save", LargeText(next));
                store.SetInt("generation", next);
            }
        }
        usleep(round * round * 60);  // From the middle of opening to well into the writes.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const StoredPreferences store(file);
        ASSERT_GE(store.GetInt("generation"), generation);
        generation = store.GetInt("generation");
        const std::string save = store.GetString("save");
        // With a stored number of 5 the text may be all f or, if the kill fell between the two
        // writes, all g. Comparing inside ASSERT_TRUE keeps 150,000 characters out of a failure
        // message.
        ASSERT_TRUE(save == LargeText(generation) || save == LargeText(generation + 1)) << "in round " << round;
    }
    EXPECT_GT(generation, 0);
    EXPECT_EQ(log, "");
}

TEST_F(StoredPreferencesTest, ADamagedStoreIsSetAsideAndTheCopyUsed) {
    StoredPreferences(file).SetString("save", LargeText(1));
    {
        StoredPreferences store(file);
        store.KeepCopy();  // What this start found.
        store.SetString("save", LargeText(2));
    }
    const std::string sound = ReadWholeFile(file).value();
    // In turn: no store at all, an empty file, one cut in half, and one whose start is intact but
    // has 20,000 bytes overwritten from offset 4096.
    const std::string damages[] = {"rubbish", "", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 20'000, 20'000, '\xFF')};

    for (const std::string& damaged : damages) {
        log.clear();
        ReplaceFile(file, damaged);
        EXPECT_TRUE(StoredPreferences(file).GetString("save") == LargeText(1));
        EXPECT_THAT(log, testing::AllOf(HasSubstr("is damaged"), HasSubstr("using the newest sound copy")));
    }
    for (int i = 0; i < std::ssize(damages); ++i) {
        EXPECT_TRUE(ReadWholeFile(file + ".damaged-" + std::to_string(i + 1)) == damages[i]) << i;
    }

    fs::remove(file + ".copy");
    fs::remove(file + ".copy.1");
    EXPECT_TRUE(StoredPreferences(file).GetString("save") == LargeText(1)) << "the copy was written to the new store";

    ReplaceFile(file, "rubbish");
    ReplaceFile(file + ".copy", "more rubbish");
    EXPECT_TRUE(StoredPreferences(file).All().empty());
    EXPECT_EQ(ReadWholeFile(file + ".copy.damaged-1"), "more rubbish");
}

TEST_F(StoredPreferencesTest, KeepsTheFirstCopyOfEachOfTheLastThreeDaysOfPlay) {
    // Moving the file times back a day stands in for waiting; copies not yet made are skipped.
    const auto dayBefore = [&](const std::string& copy) {
        if (fs::exists(copy)) fs::last_write_time(copy, fs::last_write_time(copy) - std::chrono::hours(24));
    };
    for (int day = 1; day <= 5; ++day) {
        for (const char* age : {".copy.1", ".copy.2", ".copy.3"}) dayBefore(file + age);
        StoredPreferences store(file);
        store.SetString("save", LargeText(day));
        store.KeepCopy();
        store.SetString("save", LargeText(day + 10));
        store.KeepCopy();  // Later on the same day, only the newest copy moves on.
    }
    const auto saveIn = [](const std::string& copy) { return StoredPreferences(copy).GetString("save"); };
    // On day 5 the first copy held 5 and the later one 15, while days 4 and 3 moved down a place
    // and days 2 and 1 fell off the end.
    EXPECT_TRUE(saveIn(file + ".copy") == LargeText(15));
    EXPECT_TRUE(saveIn(file + ".copy.1") == LargeText(5));
    EXPECT_TRUE(saveIn(file + ".copy.2") == LargeText(4));
    EXPECT_TRUE(saveIn(file + ".copy.3") == LargeText(3));
    EXPECT_FALSE(fs::exists(file + ".copy.4"));

    // Each damaged copy gives way to the next.
    ReplaceFile(file, "rubbish");
    ReplaceFile(file + ".copy", "rubbish");
    ReplaceFile(file + ".copy.1", "");
    EXPECT_TRUE(StoredPreferences(file).GetString("save") == LargeText(4));
    // The first match and the last fall together, so the log announces a copy in use no more than
    // once, however many were passed over.
    EXPECT_EQ(log.find("using the newest sound copy"), log.rfind("using"));
}

TEST_F(StoredPreferencesTest, AFailedWriteKeepsWhatWasStoredAndGoesWithTheNext) {
    StoredPreferences(file).SetString("save", "old");
    const auto failToSave = [&](StoredPreferences& store) {
        const FullDisk full(40'000);  // A few pages: the large text does not fit.
        store.SetString("save", LargeText(1));
    };
    {
        StoredPreferences store(file);
        failToSave(store);
        EXPECT_THAT(log, HasSubstr("failed"));
        EXPECT_EQ(store.WriteFailure(), "the disk is full");
        EXPECT_EQ(store.Unwritten(), std::set<std::string>{"save"});
        EXPECT_GT(store.FailingFor().count(), 0);
    }
    {
        StoredPreferences store(file);
        EXPECT_EQ(store.GetString("save"), "old");
        failToSave(store);
        // The value that failed is still held as unwritten, so this small write carries it along.
        store.SetInt("other", 1);
        EXPECT_EQ(store.WriteFailure(), "");
        EXPECT_TRUE(store.Unwritten().empty());
        EXPECT_THAT(log, HasSubstr("works again"));
    }
    EXPECT_TRUE(StoredPreferences(file).GetString("save") == LargeText(1));
}

TEST_F(StoredPreferencesTest, AReadOnlyFolderIsReadAndLeftAlone) {
    StoredPreferences(file).SetString("save", "old");
    fs::permissions(file, fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    const uid_t user = geteuid();
    constexpr uid_t Nobody = 65534;
    ASSERT_TRUE(user != 0 || seteuid(Nobody) == 0);  // Permissions do not bind root.
    std::string found, why;
    EXPECT_NO_THROW({
        StoredPreferences store(file);
        found = store.GetString("save");
        store.SetString("save", "new");
        why = store.WriteFailure();
    });
    // The effective user has to come back first, because the unprivileged one may not change the
    // folder's permissions.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_EQ(found, "old");
    EXPECT_THAT(log, HasSubstr("failed"));
    EXPECT_EQ(why, "the folder " + fs::absolute(folder.Path()).string() + " cannot be written");
    EXPECT_EQ(StoredPreferences(file).GetString("save"), "old");
}

TEST_F(StoredPreferencesTest, AReadOnlyFolderWithAJournalToReplayRefusesToStartAndSaysWhy) {
    StoredPreferences(file).SetString("save", "old");
    const pid_t writer = fork();
    if (writer == 0) {
        StoredPreferences store(file);
        store.SetString("save", "new");
        _exit(0);  // As a kill would: the journal stays.
    }
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(fs::exists(file + "-wal"));
    fs::permissions(folder.Path(), fs::perms(0555));
    const uid_t user = geteuid();
    constexpr uid_t Nobody = 65534;
    ASSERT_TRUE(user != 0 || seteuid(Nobody) == 0);
    std::string refusal;
    try {
        StoredPreferences store(file);
    } catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_THAT(refusal, HasSubstr("the profile folder " + fs::absolute(folder.Path()).string() + " is not writable"));
    // The newer value was still in the journal, so it appears only now that the folder is
    // writable.
    EXPECT_EQ(StoredPreferences(file).GetString("save"), "new");
}

}  // namespace
}  // namespace vosk
