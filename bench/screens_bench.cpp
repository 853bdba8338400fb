// The game's real screens, frame by frame, beside the plain-SDL2 board
// (board_baseline) measured in the same run: each reports its ratio.
// Window figures need a display: xvfb-run -a -s "-screen 0 1280x2000x24".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScreenBench.h"
#include "app/GameApplication.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "memo_board/SelectScene.h"
#include "riddles/QuizScene.h"
#include "story/chapters/Story00Scene.h"
#include "story/chapters/StoryOpenScene.h"

using namespace bench;

namespace {
constexpr int kFrames = 240;

Output outputOf(const benchmark::State& state) { return state.range(0) ? Output::Window : Output::Software; }

void report(benchmark::State& state, const std::vector<double>& seconds) {
    const FrameTimes times = summarise(seconds);
    const double baseline = baselineMilliseconds(outputOf(state));
    state.counters["median_ms"] = times.median;
    state.counters["p99_ms"] = times.p99;
    state.counters["max_ms"] = times.max;
    state.counters["baseline_ms"] = baseline;
    if (baseline > 0) state.counters["ratio"] = times.median / baseline;
    state.SetLabel(outputOf(state) == Output::Window ? "window" : "software");
}

// Draws `frames` frames of a screen; `each` runs before every frame.
template <typename Build, typename Each>
void screenFrames(benchmark::State& state, Build build, Each each) {
    std::string why;
    auto stage = GameStage::open(outputOf(state), why);
    if (!stage) {
        state.SkipWithError(why.c_str());
        return;
    }
    stage->run(build());
    std::vector<double> seconds;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            each(*stage, i);
            seconds.push_back(stage->frame());
        }
        state.SetIterationTime(summarise(seconds).median / 1000);
    }
    report(state, seconds);
}

void noInput(GameStage&, int) {}
}  // namespace

static void BM_BoardOf99(benchmark::State& state) { screenFrames(state, &SelectScene::createScene, noInput); }
BENCHMARK(BM_BoardOf99)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_RiddleScreen(benchmark::State& state) {
    screenFrames(
        state, [] { return QuizScene::createScene(0); }, noInput);
}
BENCHMARK(BM_RiddleScreen)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Chapter 1 played by taps, a tap every half second: lines type, pictures come.
static void BM_Chapter1Steps(benchmark::State& state) {
    screenFrames(state, &Story00Scene::createScene, [](GameStage& stage, int i) {
        if (i % 30 == 29) stage.tap(222, 700);
    });
}
BENCHMARK(BM_Chapter1Steps)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_Opening(benchmark::State& state) {
    screenFrames(state, &StoryOpenScene::createScene, [](GameStage& stage, int i) {
        if (i % 30 == 29) stage.tap(222, 700);
    });
}
BENCHMARK(BM_Opening)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From nothing loaded to the board's first frame drawn: the board built, its
// pictures decoded and uploaded, its text laid out. No screenshot is written.
static void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string why;
        auto stage = GameStage::open(outputOf(state), why);
        if (!stage) {
            state.SkipWithError(why.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        engine::Director::getInstance()->runWithScene(SelectScene::createScene());
        stage->frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        stage.reset();
        engine::Font::closeAll();
    }
    state.SetLabel(outputOf(state) == Output::Window ? "window" : "software");
}
BENCHMARK(BM_StartUpToFirstFrame)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Frames across screen changes as a player makes them: a riddle opened and
// closed, the chapter list, chapter 1 started. The slowest whole frame
// (update, draw, present) is the stall a player would see; where its time
// went is reported beside it. VELMORA_BENCH_FRAMES=FILE adds a line a frame.
static void BM_ScreenChanges(benchmark::State& state) {
    std::string why;
    auto stage = GameStage::open(outputOf(state), why);
    if (!stage) {
        state.SkipWithError(why.c_str());
        return;
    }
    stage->run(SelectScene::createScene());
    std::vector<double> whole;
    FramePhases slowest;
    const char* logName = std::getenv("VELMORA_BENCH_FRAMES");
    FILE* log = logName ? std::fopen(logName, "w") : nullptr;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            stage->frame();
            if (whole.empty() || stage->wholeFrame() > *std::max_element(whole.begin(), whole.end()))
                slowest = stage->lastPhases();
            whole.push_back(stage->wholeFrame());
            if (log) writeFrameLine(log, stage->lastPhases());
        }
    };
    for (auto _ : state) {
        for (int memo = 0; memo < 3; ++memo) {
            stage->tap(125 + 195 * memo, 245);
            frames(40);
            stage->pressBack();
            frames(40);
        }
        stage->tap(590, 50);
        frames(40);
        stage->tap(320, 318);
        frames(60);
        for (int k = 0; k < 6; ++k) {
            stage->tap(222, 700);
            frames(30);
        }
        state.SetIterationTime(summarise(whole).max / 1000);
    }
    const FrameTimes times = summarise(whole);
    state.counters["median_ms"] = times.median;
    state.counters["max_ms"] = times.max;
    state.counters["goal_max_ms"] = 16.7;
    state.counters["slowest_update_ms"] = slowest.update;
    state.counters["slowest_draw_ms"] = slowest.draw;
    state.counters["slowest_present_ms"] = slowest.present;
    state.counters["slowest_textures_made"] = slowest.work.texturesMade;
    if (log) std::fclose(log);
    // The slowest frame in baseline frames: how it compares on a quieter machine.
    const double baseline = baselineMilliseconds(outputOf(state));
    if (baseline > 0) state.counters["max_in_baseline_frames"] = times.max / baseline;
    state.SetLabel(outputOf(state) == Output::Window ? "window" : "software");
}
BENCHMARK(BM_ScreenChanges)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

namespace {
// Opens every riddle of the board in turn (tap, back), scrolling row by row.
std::string browseAllRiddlesScript(double settle) {
    std::ostringstream out;
    out << "wait 1\n";
    const int columns[3] = {125, 320, 515};
    int opened = 0;
    auto openRow = [&](int y) {
        for (int x : columns) {
            out << "tap " << x << " " << y << "\nwait " << settle << "\nkey back\nwait " << settle << "\n";
            ++opened;
        }
    };
    for (int row = 0; row < 4; ++row) openRow(245 + 195 * row);
    while (opened < 99) {
        out << "down 222 1000\n";
        for (int k = 1; k <= 13; ++k) out << "wait 0.02\nmove 222 " << 1000 - 15 * k << "\n";
        out << "wait 0.02\nmove 222 805\nwait 0.1\nmove 222 805\nwait 0.02\nup 222 805\nwait 0.8\n";
        openRow(830);
    }
    out << "quit\n";  // a window stays open after its script
    return out.str();
}

std::string writeScript(const std::string& name, const std::string& text) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    std::ofstream(path) << text;
    return path;
}

std::vector<std::string> playArgs(const std::string& script) {
    const std::string save = (std::filesystem::temp_directory_path() / "velmora-bench" / "save").string();
    std::filesystem::remove_all(save);
    return {"--save-dir", save, "--set", "appFirstLaunch=false", "--set", "unlockBlockNum=5", "--script", script};
}
}  // namespace

// The whole program's peak memory after opening all 99 riddles.
static void BM_PeakMemoryBrowsingAllRiddles(benchmark::State& state) {
    const bool window = outputOf(state) == Output::Window;
    if (window && !haveDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::string script = writeScript("riddles.txt", browseAllRiddlesScript(window ? 0.4 : 0.6));
    ProcessRun run;
    for (auto _ : state) {
        run = runGame(playArgs(script), window);
        if (run.status != 0) state.SkipWithError("the game failed");
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = run.peakMegabytes;
    state.counters["budget_MB"] = window ? 200 : 100;
    state.SetLabel(window ? "window" : "headless");
}
BENCHMARK(BM_PeakMemoryBrowsingAllRiddles)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Chapter 1 played headless by taps, the whole process: times real time.
static void BM_HeadlessChapter1ByTaps(benchmark::State& state) {
    std::ostringstream text;
    text << "wait 0.5\ntap 590 50\nwait 0.5\ntap 320 318\nwait 0.5\n";
    const int taps = 180;
    for (int i = 0; i < taps; ++i) text << "tap 222 700\nwait 0.25\n";
    const double played = 1.5 + 3.0 / 60 + taps * (0.25 + 1.0 / 60);
    const std::string script = writeScript("chapter1.txt", text.str());
    std::vector<double> speeds;
    for (auto _ : state) {
        const ProcessRun run = runGame(playArgs(script), false);
        if (run.status != 0) state.SkipWithError("the game failed");
        state.SetIterationTime(run.seconds);
        speeds.push_back(played / run.seconds);
    }
    std::sort(speeds.begin(), speeds.end());
    state.counters["x_real_time"] = speeds.empty() ? 0 : speeds[speeds.size() / 2];
    state.counters["goal_x"] = 500;
}
BENCHMARK(BM_HeadlessChapter1ByTaps)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
