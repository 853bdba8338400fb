/*
 * Checks that the settings store keeps typed values across reloads and survives damaged files,
 * killed writers and bad text. Each test works in its own temporary folder, which is removed
 * afterwards. Most of them write through one store and read through a newly built one, so the
 * answers come from disk and not from memory. A save leaves the previous good file as a .bak copy,
 * which loading falls back to when the main file is damaged.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/store/SettingsStore.h"
#include "support/EngineFixture.h"

using engine::SettingsStore;

namespace {
class Store : public ::testing::Test {
protected:
    void SetUp() override { folder = makeTempFolder(); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string file() const { return folder + "/" + SettingsStore::fileName(); }
    // Two saves: the file holds level 2, its last good copy level 1.
    void saveLevelOneThenTwo() const {
        SettingsStore store(folder);
        store.setIntegerForKey("level", 1);
        store.flush();
        store.setIntegerForKey("level", 2);
        store.flush();
    }
    std::string folder;
};

// Binary mode keeps the bytes exactly as stored; a file that can't be opened reads as an empty
// string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}
}  // namespace

TEST_F(Store, ValuesSurviveAReloadWithTheirTypes) {
    {
        SettingsStore store(folder);
        store.setBoolForKey("flag", true);
        store.setIntegerForKey("count", -7);
        store.setFloatForKey("ratio", 0.1f);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store(folder);
    EXPECT_TRUE(store.getBoolForKey("flag"));
    EXPECT_EQ(store.getIntegerForKey("count"), -7);
    EXPECT_EQ(store.getFloatForKey("ratio"), 0.1f);  // exact round trip
    EXPECT_EQ(store.getIntegerForKey("missing", 42), 42);
    // Entries are listed by key, not in the order they were set. Nine significant digits are
    // enough to bring any float back exactly, which is why 0.1f is written as 0.100000001.
    EXPECT_EQ(store.dump(), (std::vector<std::string>{"count=-7", "flag=true", "ratio=0.100000001"}));
}

TEST_F(Store, TheSavedHookRunsAfterEachSaveThatLanded) {
    int saves = 0;
    SettingsStore::setSavedHook([&] {
        ++saves;
        EXPECT_TRUE(std::filesystem::exists(file()));  // the new file is in place when it runs
    });
    SettingsStore store(folder);
    store.setIntegerForKey("count", 1);
    EXPECT_TRUE(store.flush());
    // Nothing has changed since the last flush, yet this one saves again and runs the hook, making
    // two calls.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(saves, 2);
    // A folder that cannot be written: no save, no call.
    SettingsStore blocked(file() + "/inside");
    // This store's folder would lie beneath a regular file, so it can't be created and the flush
    // has to fail.
    blocked.setIntegerForKey("count", 2);
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(saves, 2);
    // The hook is shared by all stores and captures this test's locals by reference, so it must be
    // cleared before they go out of scope.
    SettingsStore::setSavedHook(nullptr);
}

TEST_F(Store, ADamagedFileFallsBackToTheLastGoodCopy) {
    saveLevelOneThenTwo();
    const std::string good = readAll(file());
    // Every way of cutting the file short, and a flipped byte, is noticed.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        // Cuts run from an empty file to one that lacks just its last byte. The copy isn't
        // touched, so each round must find level 1 there.
        writeAll(file(), good.substr(0, cut));
        SettingsStore store(folder);
        EXPECT_EQ(store.getIntegerForKey("level"), 1) << "cut at " << cut;
    }
    std::string flipped = good;
    // The digit sits 10 characters into "level int 2". Changing it to 9 leaves a well-formed
    // entry, so the damage can't be noticed from the syntax alone.
    flipped[flipped.find("level int 2") + 10] = '9';
    writeAll(file(), flipped);
    EXPECT_EQ(SettingsStore(folder).getIntegerForKey("level"), 1);
}

TEST_F(Store, BothCopiesDamagedStartsFromDefaults) {
    writeAll(file(), "garbage\n");
    writeAll(file() + ".bak", "level int\n");
    SettingsStore store(folder);
    // With neither copy usable, the key counts as missing and the caller's default of 5 comes
    // back. The save below shows that the store still works after that.
    EXPECT_EQ(store.getIntegerForKey("level", 5), 5);
    store.setIntegerForKey("level", 3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(folder).getIntegerForKey("level"), 3);
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeStore) {
    // The fixed seed repeats the same series of delays, though where each kill lands still depends
    // on the system's timing.
    std::mt19937 random(1234);
    // Starts below 0 so that a first round killed before any save, which reads a counter of 0,
    // still passes.
    int lastSeen = -1;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves in an endless loop and leaves it only by being killed, so it doesn't run
        // on into the rest of the test.
        if (child == 0) {
            SettingsStore store(folder);
            // Carries on from the last value on disk, so the counter keeps growing from round to
            // round.
            int value = store.getIntegerForKey("counter", 0);
            for (;;) {
                ++value;
                // Two keys that must always agree.
                store.setIntegerForKey("counter", value);
                store.setIntegerForKey("mirror", -value);
                store.flush();
            }
        }
        // Waits between 200 and 3199 microseconds, so kills can fall at different points of
        // loading and saving.
        usleep(200 + random() % 3000);
        // SIGKILL can't be caught, so the child gets no chance to finish a write or tidy up.
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it can't write while the parent reads, and
        // leaves no zombie process.
        waitpid(child, nullptr, 0);
        SettingsStore store(folder);
        const int counter = store.getIntegerForKey("counter", 0);
        EXPECT_EQ(store.getIntegerForKey("mirror", 0), -counter);
        EXPECT_GE(counter, lastSeen);  // never goes back past a completed write
        lastSeen = counter;
    }
    // Proves that at least one save landed; with none, the checks in the loop would have passed on
    // zeros alone.
    EXPECT_GT(lastSeen, 0);
}

TEST_F(Store, TextValuesAreTypedLikeTheStoredKey) {
    SettingsStore store(folder);
    store.setIntegerForKey("unlock", 0);
    EXPECT_TRUE(store.setFromText("unlock", "3"));
    // The key already holds an integer, so text that reads as a bool is refused and the 3 stays.
    EXPECT_FALSE(store.setFromText("unlock", "true"));
    EXPECT_FALSE(store.setFromText("bad key", "1"));
    EXPECT_TRUE(store.setFromText("fresh", "false"));
    EXPECT_EQ(store.getIntegerForKey("unlock"), 3);
    // A new key takes its type from the text. The default here is true, so the false must come
    // from the stored value.
    EXPECT_FALSE(store.getBoolForKey("fresh", true));
}

TEST_F(Store, EveryEntryItWritesReadsBackAndBadTextIsRefused) {
    SettingsStore store(folder);
    store.setIntegerForKey("unlock", 0);
    store.setFloatForKey("ratio", 0.5f);
    // Integers must be plain decimal text that fits: spaces, a plus sign, hex, exponents and
    // eleven digits of 9 are all refused.
    for (const char* text : {"\n3", " 3", "3 ", "+3", "0x3", "3\t", "", "99999999999", "1e3"})
        EXPECT_FALSE(store.setFromText("unlock", text)) << "'" << text << "'";
    for (const char* text : {"inf", "nan", "0x1p3", "1e999", "1.", ".5", "1e"})
        EXPECT_FALSE(store.setFromText("ratio", text)) << "'" << text << "'";
    for (const char* key : {"end", "a b", "a\nb", "#x", "tab\there", ""})
        EXPECT_FALSE(store.setFromText(key, "1")) << key;
    store.setFloatForKey("ratio", std::numeric_limits<float>::infinity());  // refused: it would not read back
    // This key is refused without an error, as the dump below shows by not listing it.
    store.setIntegerForKey("end", 1);
    EXPECT_TRUE(store.setFromText("unlock", "007"));
    EXPECT_TRUE(store.setFromText("big", "3e38"));
    ASSERT_TRUE(store.flush());
    SettingsStore again(folder);
    EXPECT_TRUE(again.problem().empty());
    EXPECT_EQ(again.dump(), (std::vector<std::string>{"big=3.00000001e+38", "ratio=0.5", "unlock=7"}));
    // Floats just below 2^31 lie 128 apart, so 2147483648 - 128 = 2147483520 is the largest float
    // that still fits an int.
    EXPECT_EQ(again.getIntegerForKey("big"), 2147483520);  // the nearest int, not an overflow
}

TEST_F(Store, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder in the file's place makes loading fail in a way that differs from damage: the store
    // reports a problem and its flush is refused.
    std::filesystem::create_directory(file());
    SettingsStore store(folder);
    EXPECT_NE(store.problem().find(file() + ": is a folder, not a file"), std::string::npos) << store.problem();
    store.setIntegerForKey("level", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(Store, DamagedCopiesAreKeptAsideAtTheFirstSave) {
    saveLevelOneThenTwo();
    writeAll(file(), "level int 3\n");  // no closing line
    {
        SettingsStore store(folder);
        EXPECT_EQ(store.getIntegerForKey("level"), 1);               // the last good copy
        EXPECT_FALSE(std::filesystem::exists(file() + ".damaged"));  // reading writes nothing
        // Nothing was set, but the flush still saves, and that is when the damaged file is moved
        // aside.
        store.flush();
    }
    EXPECT_EQ(readAll(file() + ".damaged"), "level int 3\n");
    writeAll(file(), "other garbage\n");
    // The temporary store loads the new garbage and saves at once; the name .damaged is taken, so
    // this copy goes to .damaged.2.
    SettingsStore(folder).flush();
    EXPECT_EQ(readAll(file() + ".damaged"), "level int 3\n");  // an earlier one is not written over
    EXPECT_EQ(readAll(file() + ".damaged.2"), "other garbage\n");
}
