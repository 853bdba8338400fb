/*
 * Checks that the names in the code, the manifest and the files in the assets folder agree, and
 * that the shipped files can really be loaded. Names are collected by scanning the sources and by
 * parsing the manifest; the loading test then sends each one to the picture, font or audio loader
 * by its ending. The assets folder, texture cache and fallback font are shared by the process, so
 * tests that look files up set the folder first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/audio/MixerAudio.h"
#include "engine/platform/Runner.h"
#include "engine/render/AssetManifest.h"
#include "engine/render/FileUtils.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "support/Program.h"

namespace {
const std::string kRoot = VELMORA_SOURCE_DIR;

std::set<std::string> manifest() {
    std::vector<engine::ManifestEntry> entries;
    std::string error;
    // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void.
    EXPECT_TRUE(engine::parseAssetManifest(readFile(kRoot + "/assets/manifest.txt"), "manifest.txt", entries, error))
        << error;
    std::set<std::string> names;
    for (const engine::ManifestEntry& entry : entries) names.insert(entry.name);
    return names;
}

// Every asset name written as a string in the game's code.
std::set<std::string> namesInCode() {
    std::set<std::string> names;
    // Takes a string only if all of it is a file name. "sad.mp3" matches, but a bare ".png" used
    // to build a name does not, as at least one character must come before the dot.
    const std::regex literal("\"([A-Za-z0-9_/]+\\.(png|jpg|mp3|otf|ttf))\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot + "/src")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path().string());
        // The iterator refers to the text and the pattern without copying them, so both are named
        // variables that outlive the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first: for a shorter s the unsigned subtraction would wrap round to a
    // huge position.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

TEST(Assets, EveryNameTheCodeUsesIsAShippedAsset) {
    const std::set<std::string> shipped = manifest();
    // A manifest that came back empty is reported here once, not as a failure for every name.
    ASSERT_FALSE(shipped.empty());
    for (const std::string& name : namesInCode()) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (name.rfind("quiz_image", 0) == 0) continue;  // riddle pictures: checked with the riddles
        EXPECT_TRUE(shipped.count(name)) << name << " is used by the code but not in assets/manifest.txt";
    }
}

TEST(Assets, EveryShippedAssetLoads) {
    engine::useAssetsFolder(kRoot + "/assets");
    auto audio = engine::MixerAudio::open();  // SDL_AUDIODRIVER=dummy in tests
    // The loop calls through this pointer, so the test stops here if no audio could be opened.
    ASSERT_NE(audio, nullptr);
    for (const std::string& name : manifest()) {
        const std::string path = engine::FileUtils::instance().fullPathFor(name);
        ASSERT_FALSE(path.empty()) << name << " is missing";
        if (endsWith(name, ".png") || endsWith(name, ".jpg")) {
            engine::Texture* picture = engine::TextureCache::instance().addImage(name);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_GT(picture->pixelWidth(), 0);
        } else if (endsWith(name, ".otf") || endsWith(name, ".ttf")) {
            engine::Font* font = engine::Font::get(path, 32);
            ASSERT_NE(font, nullptr) << name;
            EXPECT_NE(font->glyph('A').texture.get(), nullptr) << name;
        } else if (endsWith(name, ".mp3")) {
            EXPECT_TRUE(audio->canLoad(name)) << name;
        } else {
            // A new kind of asset fails until a loading check is added for it above.
            ADD_FAILURE() << name << ": unexpected kind of asset";
        }
    }
    // Lets go of the pictures loaded above, so they do not stay in the shared cache for later
    // tests.
    engine::TextureCache::instance().clear();
}

TEST(Assets, TheUiFontHasTheSymbolsTheTextsUse) {
    engine::useAssetsFolder(kRoot + "/assets");
    engine::Font* font = engine::Font::get(engine::FileUtils::instance().fullPathFor("fonts/03SmartFontUI.otf"), 32);
    ASSERT_NE(font, nullptr);
    for (char32_t c : {U'\u2460', U'\u2461', U'\u2192', U'\u2019'})  // ① ② → ’
        EXPECT_GT(font->glyph(c).advance, 0) << static_cast<unsigned>(c);
}

TEST(Assets, LettersAFontLacksComeFromTheFallbackFont) {
    engine::useAssetsFolder(kRoot + "/assets");
    const std::string ui = engine::FileUtils::instance().fullPathFor("fonts/03SmartFontUI.otf");
    const std::string memo = engine::FileUtils::instance().fullPathFor("fonts/RiiTN_R.otf");
    // Set before any glyph is asked for, since the arrow below has to be looked up with the
    // fallback in place.
    engine::Font::setFallbackFont(ui);
    engine::Font* explanation = engine::Font::get(memo, 33);
    // Opened at the same size, 33, as the other font: the comparison is of atlas regions, and
    // another size would need another picture of the letter.
    engine::Font* fallback = engine::Font::get(ui, 33);
    // Glyphs share atlas pages: the same glyph is the same region of a page.
    auto same = [](const engine::Glyph& a, const engine::Glyph& b) {
        return a.texture.get() == b.texture.get() && a.x == b.x && a.y == b.y;
    };
    EXPECT_TRUE(same(explanation->glyph(U'\u2192'), fallback->glyph(U'\u2192')));  // →
    // The counter-check: a letter the first font does have must not come from the fallback, or the
    // match above would prove nothing.
    EXPECT_FALSE(same(explanation->glyph(U'A'), fallback->glyph(U'A')));
    engine::Font::setFallbackFont("");
}

TEST(Assets, FontsShipWithTheirLicences) {
    // The list is written by hand, so a new font needs its name added here. RiiTN_R, for instance,
    // needs LICENSE-RiiTN_R.txt.
    for (const char* font : {"03SmartFontUI", "RiiTN_R", "font_1_honokamin"})
        EXPECT_TRUE(std::filesystem::exists(kRoot + "/assets/fonts/LICENSE-" + std::string(font) + ".txt")) << font;
}
