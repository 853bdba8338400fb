// Bad files and bad input given to the program: each is a clear error with
// its cause, never a crash, a hang, or saved progress lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/EngineFixture.h"
#include "support/Program.h"
#include "support/ProgramRunFixture.h"

namespace fs = std::filesystem;

namespace {
// Runs the real program as a child process against a save folder of its own and judges it by exit
// status, output, trace and the files left behind. In these tests status 2 goes with bad options,
// values or scripts, and status 1 with trouble over the store, the lock or the trace.
class BadInput : public ProgramRunFixture {
protected:
    void SetUp() override {
        ProgramRunFixture::SetUp();
        // The script ends with quit, so a run that does start also finishes by itself.
        writeFile(script, "wait 0.1\nquit\n");
    }

    // Kept as a list with the program first, so that a test can swap the program, add options at
    // the end or put another command in front.
    std::vector<std::string> playArgs() const {
        return {VELMORA_BINARY, "--headless", "--save-dir", save, "--script", script, "--trace", trace};
    }
    // The runs in this fixture whose output is searched pass true as the second argument.
    ProgramResult play() const { return runCommand(playArgs(), true); }
    // A saved game: the first launch played, one riddle solved.
    void saveAGame() const {
        // ASSERT can only be used in a function that returns void, which is why this helper hands
        // nothing back.
        ASSERT_EQ(play().status, 0);
        ASSERT_EQ(runProgram({"--save-dir", save, "--set", "quizSolved0=true", "--dump-save"}).status, 0);
        // Later checks read the trace to see whether the game started; one left over from this run
        // would answer for the wrong run.
        fs::remove(trace);
    }
    std::string storeFile() const { return save + "/settings.txt"; }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST_F(BadInput, AStoreThatCannotBeReadStopsTheGameAndIsLeftAsItIs) {
    saveAGame();
    const std::string saved = readFile(storeFile());
    // Permission denied: root reads anything, so run the game as nobody then.
    fs::permissions(folder, fs::perms::all);
    // Both folders are opened to everyone, so that nobody can reach the store and the refusal
    // comes from the file's own mode.
    fs::permissions(save, fs::perms::all);
    ::chmod(storeFile().c_str(), 0600);
    std::vector<std::string> command = playArgs();
    if (geteuid() == 0) {
        // nobody may not reach the build folder: give it a copy of the program and its data.
        const std::string copy = folder + "/velmora";
        fs::copy_file(command[0], copy);
        for (const char* data : {"assets", "content"})
            fs::copy(std::string(VELMORA_SOURCE_DIR) + "/" + data, folder + "/" + data, fs::copy_options::recursive);
        // Must come before the setpriv words are inserted at the front, because after that index 0
        // is no longer the game.
        command[0] = copy;
        command.insert(command.end(), {"--assets", folder + "/assets"});
        // 65534 is the usual id of nobody. Clearing the extra groups keeps root's group rights
        // from opening the file after all.
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        // A lock left by the earlier runs would belong to root, and the game as nobody could stop
        // at that instead of at the store.
        fs::remove(save + "/lock");
    } else {
        ::chmod(storeFile().c_str(), 0);
    }
    ProgramResult result = runCommand(command, true);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.output, "cannot read the saved progress " + storeFile() + ": Permission denied"))
        << result.output;
    EXPECT_FALSE(contains(readFile(trace), "scene-run")) << "the game started";
    ::chmod(storeFile().c_str(), 0600);
    // Compared byte for byte after the mode is restored: a failed read must not lead to a fresh
    // store being written over the old one.
    EXPECT_EQ(readFile(storeFile()), saved);

    // A folder in its place: a read error of another kind.
    fs::rename(storeFile(), folder + "/kept.txt");
    // This refusal does not depend on permissions, so the plain play() will do here, even for
    // root.
    fs::create_directory(storeFile());
    result = play();
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.output, storeFile() + ": is a folder, not a file")) << result.output;
    EXPECT_TRUE(fs::is_directory(storeFile()));
}

TEST_F(BadInput, ADamagedStoreIsKeptAsideBeforeTheFirstSaveReplacesIt) {
    saveAGame();
    // With the backup gone the game has nothing to fall back on and must begin again.
    fs::remove(storeFile() + ".bak");
    std::string damaged = readFile(storeFile());
    // "quizSolved0 bool " is 11 + 1 + 4 + 1 = 17 characters, so the 4 replaced are the word true.
    // The entry still reads well, and only the checksum can tell that it was changed.
    damaged.replace(damaged.find("quizSolved0 bool true") + 17, 4, "false");
    writeFile(storeFile(), damaged);
    const ProgramResult result = play();
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(contains(result.output, "settings file " + storeFile() +
                                            " is damaged: its checksum does not match (kept as " + storeFile() +
                                            ".damaged), and there is no good copy; starting afresh"))
        << result.output;
    EXPECT_FALSE(contains(result.output, "last good copy")) << result.output;
    // The kept copy must hold the damaged bytes exactly as they were found.
    EXPECT_EQ(readFile(storeFile() + ".damaged"), damaged);
    EXPECT_TRUE(contains(readFile(trace), "scene-run StoryOpenScene"));
}

TEST_F(BadInput, ValuesAreReadStrictlyAndNeverSplitAnEntry) {
    saveAGame();
    const std::string saved = readFile(storeFile());
    // The first four use a real key with a badly formed number; the last has a tab inside the key.
    // A line break is among them because the dump puts one entry on a line.
    for (const char* bad : {"unlockBlockNum=\n3", "unlockBlockNum= 3", "unlockBlockNum=+3", "unlockBlockNum=0x3",
                            "appVersion=inf", "end=1", "a\tb=1"}) {
        const ProgramResult result = runProgram({"--save-dir", save, "--set", bad}, true);
        EXPECT_EQ(result.status, 2) << bad;
        EXPECT_TRUE(contains(result.output, "not a valid value for that key")) << bad << " -> " << result.output;
    }
    // Checked once after the loop, which is enough: a change made by any of the seven runs would
    // still show.
    EXPECT_EQ(readFile(storeFile()), saved);
    // The same key with a plain 3 is accepted, so the refusals above were about the form of the
    // value and not the key.
    const ProgramResult dump = runProgram({"--save-dir", save, "--set", "unlockBlockNum=3", "--dump-save"}, true);
    EXPECT_TRUE(contains(dump.output, "unlockBlockNum=3\n")) << dump.output;
    EXPECT_FALSE(contains(dump.output, "damaged")) << dump.output;
}

TEST_F(BadInput, ASecondCopyOnTheSameSaveFolderSaysTheGameIsRunning) {
    saveAGame();
    const std::string saved = readFile(storeFile());
    const int fd = ::open((save + "/lock").c_str(), O_RDWR | O_CREAT, 0600);
    // LOCK_NB makes the call fail at once if the lock is taken, where a plain flock would wait and
    // hang the test.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // as the first copy holds it
    ProgramResult result = play();
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.output, "the game is already running")) << result.output;
    // Means something only because saveAGame removed its own trace.
    EXPECT_FALSE(fs::exists(trace));
    EXPECT_EQ(readFile(storeFile()), saved);
    ::close(fd);
    // The test does not delete the lock file, so this run also shows that the file alone, with no
    // holder, does not stop a start.
    EXPECT_EQ(play().status, 0);  // the lock goes with the copy that held it
}

// /dev/zero never ends, so it has to be refused for its kind; reading on to find its size would
// not finish.
TEST_F(BadInput, AScriptMustBeAFileOfBoundedSize) {
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "cannot read script /dev/zero: is not a regular file"},
        {folder, "cannot read script " + folder + ": is a folder, not a file"},
        {folder + "/big.txt", "is larger than 4 MiB"},
        {folder + "/none.txt", "cannot read script " + folder + "/none.txt: does not exist"},
    };
    // 4 << 20 is 4194304 bytes, exactly 4 MiB; one more byte is the smallest size over the limit.
    writeFile(folder + "/big.txt", std::string((4 << 20) + 1, '\n'));
    for (const auto& [path, message] : cases) {
        const ProgramResult result = runProgram({"--headless", "--save-dir", save, "--script", path}, true);
        EXPECT_EQ(result.status, 2) << path;
        EXPECT_TRUE(contains(result.output, message)) << message << " -> " << result.output;
    }
}

TEST_F(BadInput, AnUnknownAdNameStopsTheScriptBeforeItStarts) {
    writeFile(script, "wait 0.1\nads banner off\nquit\n");
    const ProgramResult result = play();
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(contains(result.output, "line 2: no ad named 'banner' (the ads are: footer, inst, rewarded)"))
        << result.output;
    // No earlier run was made in this test, so a store here could only come from the run that
    // should have stopped.
    EXPECT_FALSE(fs::exists(storeFile())) << "the first launch was used up";
}

TEST_F(BadInput, ATraceThatCannotBeWrittenIsAnError) {
    const ProgramResult result =
        runProgram({"--headless", "--save-dir", save, "--script", script, "--trace", "/dev/full"}, true);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.output, "cannot write trace /dev/full: No space left on device")) << result.output;
}
