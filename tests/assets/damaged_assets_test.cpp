// Damaged asset files, run against the program on a copy of the asset folder:
// each is refused before the first screen with its file and what is wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/base/Checksum.h"
#include "engine/platform/Runner.h"
#include "engine/render/AssetManifest.h"
#include "engine/render/FileUtils.h"
#include "engine/render/LoadFailure.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace fs = std::filesystem;

namespace {
// The shipped assets in the source tree. The tests read from here and do their damage in temporary
// folders.
const std::string kAssets = std::string(VELMORA_SOURCE_DIR) + "/assets";

// The file in the asset folder that holds `name`, as the game finds it.
std::string folderOf(const std::string& name) {
    // A font's name already carries its folder, so "fonts/03SmartFontUI.otf" gets no prefix.
    if (name.rfind("fonts/", 0) == 0) return "";
    // The length test comes first because size() - 4 would wrap around for a shorter name and make
    // compare throw. "button_push.mp3" gives "audio/"; a name with any other ending is taken for a
    // picture.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0 ? "audio/" : "images/";
}

// `bytes` with the size a picture's header gives replaced by width x height.
std::string resized(std::string bytes, unsigned width, unsigned height) {
    // Writes the value big-endian, highest byte first, as both picture formats store sizes. 60000
    // is 0xEA60, so four bytes become 00 00 EA 60 and two become EA 60.
    auto put = [&](size_t at, unsigned value, int count) {
        for (int k = 0; k < count; ++k) bytes[at + k] = static_cast<char>(value >> (8 * (count - 1 - k)));
    };
    // The second byte tells the formats apart: a PNG signature is 0x89 then 'P', a JPEG starts
    // 0xFF 0xD8. The chunk checksum inside the PNG is not recomputed, so the expected
    // "60000x60000" message has to come ahead of any complaint about it.
    if (bytes[1] == 'P') {  // PNG: IHDR's data starts at byte 16
        put(16, width, 4);
        put(20, height, 4);
    } else {  // JPEG: the frame header after its marker and length
        // The search starts after the two opening bytes. From the marker come two bytes of marker,
        // two of length and one of sample precision, which puts the height at +5 and the width at
        // +7, the reverse of PNG's order. The picture must hold such a baseline frame header.
        const size_t frame = bytes.find("\xFF\xC0", 2);
        put(frame + 5, height, 2);
        put(frame + 7, width, 2);
    }
    return bytes;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Each character
// keeps the low eight bits of one random number.
std::string garbage(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// An asset folder of links to the shipped files, with its own manifest and
// the content beside it, in which one file at a time is damaged.
class DamagedAssets : public ::testing::Test {
protected:
    // Links keep the setup cheap, but they mean that writing to a path under root/assets would
    // reach the shipped file behind it. Whatever changes a file here must remove the link first,
    // as replace() does.
    void SetUp() override {
        root = makeTempFolder();
        for (const char* part : {"images", "audio", "fonts"}) {
            fs::create_directories(root + "/assets/" + part);
            for (const auto& entry : fs::directory_iterator(kAssets + "/" + part))
                fs::create_symlink(entry.path(), root + "/assets/" + part + "/" + entry.path().filename().string());
        }
        // A real copy and not a link, because listAsShipped() rewrites the manifest in place.
        fs::copy_file(kAssets + "/manifest.txt", root + "/assets/manifest.txt");
        fs::create_directory_symlink(std::string(VELMORA_SOURCE_DIR) + "/content", root + "/content");
        writeFile(root + "/script.txt", "wait 0.5\n");
    }
    // remove_all deletes the links themselves and does not follow them, so the shipped files stay.
    void TearDown() override { fs::remove_all(root); }

    // pathOf() names the file under test, while shipped() reads the untouched bytes from the
    // source tree. That is why a test can still restore a file after damaging it.
    std::string pathOf(const std::string& name) const { return root + "/assets/" + folderOf(name) + name; }
    std::string shipped(const std::string& name) const { return readFile(kAssets + "/" + folderOf(name) + name); }

    // Removing first takes away the link, so the write makes a new file of its own. Removing a
    // file that is already gone is no error, so this also puts back one that a test deleted.
    void replace(const std::string& name, const std::string& bytes) const {
        fs::remove(pathOf(name));
        writeFile(pathOf(name), bytes);
    }
    // As if the asset tools had made the damaged file: its manifest entry matches it.
    void listAsShipped(const std::string& name) const {
        const std::string bytes = readFile(pathOf(name));
        std::string manifest = readFile(root + "/assets/manifest.txt");
        // The newline before and the space after match a whole name at the start of a line, and
        // the + 1 steps over that newline. The name must therefore be listed, and below the
        // manifest's first line.
        const size_t at = manifest.find("\n" + name + " ") + 1;
        const size_t end = manifest.find('\n', at);
        manifest.replace(at, end - at, engine::manifestLine({name, bytes.size(), engine::crc32Of(bytes)}));
        writeFile(root + "/assets/manifest.txt", manifest);
    }

    // Save folder, script and trace all lie under root, so whatever a run leaves behind can be
    // checked there and goes with the folder in TearDown().
    ProgramResult run() const {
        return runProgram({"--headless", "--assets", root + "/assets", "--save-dir", root + "/save", "--script",
                           root + "/script.txt", "--trace", root + "/trace.txt"},
                          true);
    }

    std::string root;
};
}  // namespace

// Each case damages one file, runs the program, checks the refusal, then restores both the file
// and the manifest so that the next case sees a single fault.
TEST_F(DamagedAssets, EveryKindOfDamageStopsTheGameBeforeTheFirstScreen) {
    // Truncated and Garbage leave the manifest alone, so its size or checksum can give the damage
    // away. Huge and TruncatedAsShipped list the damaged file anew, which leaves only the checks
    // on the picture itself to refuse it.
    enum class Damage { Missing, Empty, Truncated, Garbage, Huge, TruncatedAsShipped };
    const struct {
        const char* name;
        Damage damage;
        // A part of the expected output. Where it begins with a folder, as in
        // "/images/triangle.png", the message must give the path and not just the name.
        const char* message;
    } cases[] = {
        {"triangle.png", Damage::Missing, "triangle.png: is missing (looked in"},
        {"triangle.png", Damage::Empty, "/images/triangle.png: is empty"},
        {"triangle.png", Damage::Truncated, "/images/triangle.png: is 525 bytes, the manifest says 1050"},
        {"triangle.png", Damage::Garbage, "/images/triangle.png: is not a PNG or JPEG picture"},
        {"triangle.png", Damage::Huge, "/images/triangle.png: is 60000x60000 pixels, more than 4096 a side"},
        {"triangle.png", Damage::TruncatedAsShipped, "/images/triangle.png: is cut short (a PNG chunk runs past"},
        {"background_sister_room.jpg", Damage::Missing, "background_sister_room.jpg: is missing"},
        {"background_sister_room.jpg", Damage::Empty, "background_sister_room.jpg: is empty"},
        {"background_sister_room.jpg", Damage::Truncated, "background_sister_room.jpg: is 525 bytes, the manifest"},
        {"background_sister_room.jpg", Damage::Garbage, "background_sister_room.jpg: is not a PNG or JPEG picture"},
        {"background_sister_room.jpg", Damage::Huge, "background_sister_room.jpg: is 60000x60000 pixels"},
        {"background_sister_room.jpg", Damage::TruncatedAsShipped, "background_sister_room.jpg: is cut short"},
        {"fonts/03SmartFontUI.otf", Damage::Missing, "fonts/03SmartFontUI.otf: is missing"},
        {"fonts/03SmartFontUI.otf", Damage::Empty, "/fonts/03SmartFontUI.otf: is empty"},
        {"fonts/03SmartFontUI.otf", Damage::Truncated, "/fonts/03SmartFontUI.otf: is 525 bytes, the manifest says"},
        {"fonts/03SmartFontUI.otf", Damage::Garbage, "/fonts/03SmartFontUI.otf: is damaged: its checksum is"},
        {"button_push.mp3", Damage::Missing, "button_push.mp3: is missing"},
        {"button_push.mp3", Damage::Empty, "/audio/button_push.mp3: is empty"},
        {"button_push.mp3", Damage::Truncated, "/audio/button_push.mp3: is 525 bytes, the manifest says"},
        {"button_push.mp3", Damage::Garbage, "/audio/button_push.mp3: is damaged: its checksum is"},
    };
    for (const auto& c : cases) {
        const std::string original = shipped(c.name);
        switch (c.damage) {
            case Damage::Missing: fs::remove(pathOf(c.name)); break;
            case Damage::Empty: replace(c.name, ""); break;
            case Damage::Truncated: replace(c.name, original.substr(0, 525)); break;
            // Keeping the original length gets the file past the size comparison, so its content
            // has to be what is refused: by format for pictures, by checksum for the font and the
            // sound.
            case Damage::Garbage: replace(c.name, garbage(original.size())); break;
            case Damage::Huge:
                replace(c.name, resized(original, 60000, 60000));
                listAsShipped(c.name);
                break;
            case Damage::TruncatedAsShipped:
                // For triangle.png this is the same cut as Truncated, 1050 / 2 = 525 bytes, but
                // the manifest now agrees with it, so the message must come from walking the PNG
                // chunks.
                replace(c.name, original.substr(0, original.size() / 2));
                listAsShipped(c.name);
                break;
        }
        const ProgramResult result = run();
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_NE(result.output.find("velmora: "), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.message << "\n -> " << result.output;
        EXPECT_FALSE(fs::exists(root + "/trace.txt")) << c.message << ": a screen started";
        EXPECT_FALSE(fs::exists(root + "/save/settings.txt")) << c.message << ": the first launch was used up";
        replace(c.name, original);
        // Undoes listAsShipped(). Without overwrite_existing, copy_file would throw because the
        // manifest is already there.
        fs::copy_file(kAssets + "/manifest.txt", root + "/assets/manifest.txt", fs::copy_options::overwrite_existing);
    }
    // The undamaged run shows that the refusals came from the damage and not from the folder. It
    // has to come last: it writes trace.txt, which the cases above require to be absent.
    const ProgramResult whole = run();
    EXPECT_EQ(whole.status, 0) << whole.output;
    EXPECT_NE(readFile(root + "/trace.txt").find("scene-run StoryOpenScene"), std::string::npos);
}

TEST_F(DamagedAssets, AManifestThatIsNotOneIsNamedWithItsLine) {
    writeFile(root + "/assets/manifest.txt", "# assets\ntriangle.png 1050\n");
    const ProgramResult result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("manifest.txt:2: expected \"NAME SIZE CRC32\", found \"triangle.png 1050\""),
              std::string::npos)
        << result.output;
    fs::remove(root + "/assets/manifest.txt");
    EXPECT_NE(run().output.find("manifest.txt: does not exist"), std::string::npos);
}

TEST(AssetFolder, AMissingFolderIsReportedAsSuch) {
    const ProgramResult result = runProgram({"--headless", "--assets", "/nonexistent"}, true);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("no asset folder at /nonexistent"), std::string::npos) << result.output;
    // The missing folder must be the complaint, not a content file that could not be found because
    // of it.
    EXPECT_EQ(result.output.find("riddles.txt"), std::string::npos) << result.output;
}

// The committed manifest is what tools/write_manifest makes of the files.
TEST(Manifest, MatchesTheShippedFiles) {
    engine::useAssetsFolder(kAssets);
    std::string error;
    EXPECT_TRUE(engine::checkAssets(kAssets + "/manifest.txt", error))
        << error << "\n(after changing an asset, run tools/write_manifest)";
}

// Another picture's bytes under a listed name fail the check; once the tool has rewritten the
// manifest from the folder, the same bytes pass.
TEST_F(DamagedAssets, TheManifestToolListsWhatTheCheckAccepts) {
    replace("triangle.png", shipped("close.png"));  // a whole picture, but not the one listed
    engine::useAssetsFolder(root + "/assets");
    std::string error;
    EXPECT_FALSE(engine::checkAssets(root + "/assets/manifest.txt", error));
    const std::string tool = "python3 " VELMORA_SOURCE_DIR "/tools/write_manifest '" + root + "/assets' >/dev/null";
    // An assertion, because the check below says nothing about the tool if the tool did not run.
    ASSERT_EQ(std::system(tool.c_str()), 0);
    EXPECT_TRUE(engine::checkAssets(root + "/assets/manifest.txt", error)) << error;
}

// A picture or font that fails once the game runs (changed under it).
class LateFailure : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = makeTempFolder();
        writeFile(folder + "/triangle.png", readFile(kAssets + "/images/triangle.png").substr(0, 525));
        writeFile(folder + "/huge.png", resized(readFile(kAssets + "/images/triangle.png"), 60000, 60000));
        // The order matters: the damaged triangle.png hides the shipped one, close.png is still
        // found among the shipped images, and the last folder serves names that begin with
        // "fonts/".
        engine::FileUtils::instance().setSearchPaths({folder, kAssets + "/images", kAssets});
    }
    void TearDown() override {
        // Both settings outlive the fixture. Left on, a later test's failed load would end the
        // test process, and the cache could hand it pictures loaded from this folder.
        engine::setStopOnLoadFailure(false);
        engine::TextureCache::instance().clear();
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }
    std::string folder;
};

TEST_F(LateFailure, ADamagedPictureIsRefusedBeforeItIsDecoded) {
    // Cut short, this file once kept the PNG decoder spinning; huge, it asked for 14 GB.
    EXPECT_EQ(engine::Sprite::create("triangle.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("huge.png"), nullptr);
    // A whole picture still loads, so the refusals above are not caused by the search paths.
    EXPECT_NE(engine::Sprite::create("close.png"), nullptr);
}

TEST_F(LateFailure, InTheProgramItStopsTheGameWithTheFileAndWhy) {
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, so it also passes the line that turns stopping on.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::setStopOnLoadFailure(true);
    EXPECT_EXIT(engine::Sprite::create("triangle.png"), ::testing::ExitedWithCode(1),
                "cannot load picture .*/triangle.png: is cut short.*\n.*the game stops");
    EXPECT_EXIT(engine::Sprite::create("nothing.png"), ::testing::ExitedWithCode(1), "missing picture nothing.png");
    EXPECT_EXIT(engine::Label::createWithTTF("text", "fonts/nothing.otf", 12), ::testing::ExitedWithCode(1),
                "missing font fonts/nothing.otf");
}
