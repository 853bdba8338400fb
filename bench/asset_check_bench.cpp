// The start-up check of every shipped asset against the manifest: each file
// read whole for its size and checksum, pictures' headers read for their size.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/FileRead.h"
#include "engine/platform/Runner.h"
#include "engine/render/AssetManifest.h"
#include "engine/render/PictureCheck.h"

static void BM_CheckEveryShippedAsset(benchmark::State& state) {
    const std::string assets = std::string(VELMORA_SOURCE_DIR) + "/assets";
    engine::useAssetsFolder(assets);
    std::string error;
    for (auto _ : state)
        if (!engine::checkAssets(assets + "/manifest.txt", error)) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_CheckEveryShippedAsset)->Unit(benchmark::kMillisecond);

// The guard in front of every picture decode: the header and chunk walk of
// the largest picture file, the memo paper.
static void BM_CheckOnePictureBeforeDecoding(benchmark::State& state) {
    const engine::FileRead file =
        engine::readRegularFile(std::string(VELMORA_SOURCE_DIR) + "/assets/images/memo_expand.png", size_t(64) << 20);
    for (auto _ : state) benchmark::DoNotOptimize(engine::checkPicture(file.bytes).ok);
}
BENCHMARK(BM_CheckOnePictureBeforeDecoding)->Unit(benchmark::kMicrosecond);
