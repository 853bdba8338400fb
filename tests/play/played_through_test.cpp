// Faults found by playing the whole game (issue 9), each replayed by a
// scripted headless run of the program and read back from its trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/Program.h"
#include "support/ProgramRunFixture.h"

namespace {
class PlayedThrough : public ProgramRunFixture {
protected:
    // Plays `commands` on a store that has seen its first launch, with `sets`.
    ProgramResult play(const std::string& commands, std::vector<std::string> sets = {},
                       const std::string& frame = "1080x1920") {
        writeFile(script, commands);
        std::vector<std::string> args = {
            "--headless", "--frame", frame,   "--save-dir",          save, "--script", script,
            "--trace",    trace,     "--set", "appFirstLaunch=false"};
        for (const std::string& set : sets) {
            args.push_back("--set");
            args.push_back(set);
        }
        return runProgram(args);
    }
    std::string traced() const { return readFile(trace); }
    // How often a trace line ends in exactly `event` (time stamps aside).
    int count(const std::string& event) const {
        std::istringstream in(traced());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            const size_t space = line.find(' ');
            if (space != std::string::npos && line.substr(space + 1) == event) ++n;
        }
        return n;
    }
    // The time stamp of the last trace line.
    double lastTime() const {
        std::istringstream in(traced());
        double last = -1;
        for (std::string line; std::getline(in, line);) last = std::stod(line.substr(0, line.find(' ')));
        return last;
    }
    size_t at(const std::string& what) const { return traced().find(what); }
};
}  // namespace

// Memo 1 sits at (40..210, 160..330) units on 1080 x 1920.
constexpr const char* kOpenMemo1 = "wait 0.2\ntap 125 245\nwait 0.5\n";

TEST_F(PlayedThrough, AScriptThatEndsInAWaitRunsUntilTheWaitIsOver) {
    // The banner comes up once the ads have loaded, about 1 s in.
    ASSERT_EQ(play("wait 2\n").status, 0);
    EXPECT_NE(at("ad-show footer"), std::string::npos) << traced();
    EXPECT_GE(lastTime(), 1.0);
    // quit still ends the run early.
    ASSERT_EQ(play("wait 0.1\nquit\nwait 5\n").status, 0);
    EXPECT_EQ(at("ad-show footer"), std::string::npos) << traced();
}

TEST_F(PlayedThrough, TwoBackPressesInOneFramePopOnlyTheRiddleScreen) {
    ASSERT_EQ(play(std::string(kOpenMemo1) + "key back\nkey back\nwait 0.5\nkey back\nwait 0.5\n").status, 0);
    EXPECT_EQ(count("scene-push QuizScene"), 1) << traced();
    EXPECT_EQ(count("scene-pop SelectScene"), 1) << traced();
    EXPECT_EQ(count("scene-pop none"), 0) << traced();
    EXPECT_GE(lastTime(), 1.0);  // the program did not end on an empty stack
}

TEST_F(PlayedThrough, ABackPressDuringThePushIsIgnored) {
    // The press comes in the frame the push is asked for, before its fade.
    ASSERT_EQ(play("wait 0.2\ntap 125 245\nkey back\nwait 0.6\n").status, 0);
    EXPECT_EQ(count("scene-push QuizScene"), 1) << traced();
    EXPECT_EQ(count("scene-pop SelectScene"), 0) << traced();
}

TEST_F(PlayedThrough, TheBackKeyDoesNotPassUnderTheHintVideo) {
    // Riddle 0 with its first hint open and a video loaded: HINT, then
    // HINT② starts the video; the back key is pressed while it runs.
    const std::string commands = std::string(kOpenMemo1) +
                                 "wait 1\n"
                                 "tap 455 854\nwait 0.5\n"  // HINT
                                 "tap 320 688\nwait 1\n"    // HINT②
                                 "key back\nwait 0.2\nkey back\nwait 4.5\n"
                                 "tap 585 55\nwait 0.5\n";  // close the video
    ASSERT_EQ(play(commands, {"normalHint0=true"}).status, 0);
    ASSERT_NE(at("ad-show rewarded"), std::string::npos) << traced();
    EXPECT_EQ(count("scene-pop SelectScene"), 0) << traced();
    EXPECT_EQ(count("store-set ultiHint0 true"), 1) << traced();
    EXPECT_EQ(count("ad-event closed rewarded"), 1) << traced();
    // The music was held under the video and plays again after it.
    EXPECT_LT(at("music-suspend"), at("ad-event closed rewarded"));
    EXPECT_LT(at("music-resume"), at("ad-event closed rewarded") + 40);
    EXPECT_NE(at("music-unsuspend"), std::string::npos);
}
