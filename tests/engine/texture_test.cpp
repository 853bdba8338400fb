/*
 * Checks when a picture's pixels are decoded, uploaded and dropped, how many draw calls a frame
 * takes, which unused pictures the cache keeps, and how shrinking averages colour. Many of the
 * tests put one picture on a running scene, draw it through a SoftwareFrame, then read back
 * pixels, call counts or cache sizes. The decode-ahead switch, the labels' fallback font and the
 * cache budget are shared state, so a test that changes one sets it again before it ends. The
 * shrinking test runs without the engine, on a bare SDL surface.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FileUtils.h"
#include "engine/render/PictureFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/SoftwareFrame.h"

using namespace engine;

namespace {
std::string asset(const std::string& name) { return FileUtils::instance().fullPathFor(name); }

// A copy of an asset in a fresh folder.
std::string copyOf(const std::string& name) {
    // Only the file name is kept from the asset's path, so an asset in a subfolder still lands
    // directly in the new folder.
    const std::string path = makeTempFolder() + "/" + std::filesystem::path(name).filename().string();
    std::filesystem::copy_file(asset(name), path);
    return path;
}

// The scale is relative to the visible height, whatever the picture's own size: at 1.0 the picture
// is exactly as tall as the visible area. For a visible height of 320 and a picture 640 high, a
// scale of 0.5 sets 0.5 * 320 / 640 = 0.25.
Scene* sceneWithPicture(const std::string& name, float scale) {
    Scene* scene = Scene::create();
    Sprite* picture = Sprite::create(name);
    // The visible area need not begin at 0,0, so its origin is added to find the centre.
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const Size visible = Director::getInstance()->getVisibleSize();
    picture->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    picture->setScale(scale * visible.height / picture->getContentSize().height);
    scene->addChild(picture);
    Director::getInstance()->runWithScene(scene);
    return scene;
}
}  // namespace

TEST_F(EngineFixture, APictureIsDecodedWhenDrawnAndItsDecodedCopyDroppedOnceUploaded) {
    Scene* scene = sceneWithPicture("background_sister_room.jpg", 1.0f);
    // The picture is the one child the helper added, which is what makes the cast to Sprite hold.
    Texture* picture = static_cast<Sprite*>(scene->getChildren().front())->getTexture();
    EXPECT_EQ(picture->surface(), nullptr);  // measured only
    EXPECT_EQ(picture->pixelWidth(), 1280);
    {
        // The block ends this frame before the next one is made, so the second draw has to fetch
        // the pixels anew although the decoded copy is gone.
        SoftwareFrame frame;
        frame.render();
        EXPECT_EQ(picture->surface(), nullptr);  // the renderer holds the pixels now
        // Cleared black reads as 0 here, so any other value at this point shows that the picture
        // was drawn.
        EXPECT_NE(frame.pixel(540, 960), 0u);
    }
    // Another renderer reads the file again.
    SoftwareFrame again;
    again.render();
    EXPECT_NE(again.pixel(540, 960), 0u);
}

TEST_F(EngineFixture, PicturesDecodeAheadOnWorkersAndMayDieBeforeTheirDecodeEnds) {
    Texture::setDecodeAhead(true);
    // These references keep the three pictures alive through the drain below; the fourth has none
    // and goes with the pool.
    std::vector<RefPtr<Texture>> kept;
    for (const char* name : {"background_sister_room.jpg", "background_sister_smile.jpg", "memo.png"})
        kept.emplace_back(Texture::createFromFile(asset(name)));
    Texture::createFromFile(asset("background_memo_order.jpg"));  // dropped at once
    // The drain comes right after the decodes were asked for, so the dropped picture can die while
    // a worker is still busy with it.
    AutoreleasePool::instance().drain();
    // The switch is put back early; the decodes already asked for must still finish, as the loop
    // below waits for them.
    Texture::setDecodeAhead(false);
    SoftwareFrame frame;
    for (RefPtr<Texture>& texture : kept) {
        while (!texture->isReady()) SDL_Delay(1);
        // IfReady is asked only after isReady has turned true, so a null here would mean a
        // finished decode gave no texture.
        EXPECT_NE(texture->textureFor(frame.sdl(), Texture::Fetch::IfReady), nullptr);
    }
}

TEST_F(EngineFixture, APictureDamagedAfterItWasMeasuredDrawsNothing) {
    // Checked whole when made, then the file changes under the program.
    const std::string path = copyOf("memo.png");
    RefPtr<Texture> picture(Texture::createFromFile(path));
    ASSERT_NE(picture.get(), nullptr);
    EXPECT_EQ(picture->pixelWidth(), 340);
    // Cutting the file to 100 bytes leaves the texture with the size it measured before, but with
    // too little data to decode.
    std::filesystem::resize_file(path, 100);
    EXPECT_FALSE(picture->load());
    SoftwareFrame frame;
    // The renderer is driven directly, without a scene, so its counters hold only what the next
    // two calls do.
    Renderer renderer = frame.renderer();
    renderer.clear(Color4B(0, 0, 0, 255));
    renderer.drawTexture(picture.get(), Rect(0, 0, 100, 100), Color3B::white(), 255);
    EXPECT_EQ(renderer.skippedPictures(), 0);  // nothing to wait for
    // The clear counts as a call once something is drawn over it, yet 0 is expected here: it is
    // held back until a draw needs it, and the failed picture never does.
    EXPECT_EQ(renderer.drawCalls(), 0);
}

TEST_F(EngineFixture, TheClearIsLeftOutOnlyUnderAnOpaquePictureCoveringTheFrame) {
    struct Case {
        const char* picture;
        float scale;
        // Calls of the whole frame, the clear included: 1 is the picture alone, 2 is the clear and
        // the picture.
        int calls;
    };
    const Case cases[] = {
        {"background_sister_room.jpg", 1.0f, 1},  // covers the frame: no clear
        {"background_sister_room.jpg", 0.5f, 2},  // leaves black around it
        {"popup.png", 1.0f, 2},                   // see-through in places
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " at " + std::to_string(c.scale));
        // Each case starts at the same frame size, so one case's scene cannot affect the next and
        // the corner pixel below means the same in each.
        start(1080, 1920);
        sceneWithPicture(c.picture, c.scale);
        SoftwareFrame frame;
        EXPECT_EQ(frame.render(), c.calls);
        // At half the visible height the picture leaves a quarter bare above and below. A corner
        // pixel of 0 shows that the clear really ran there, not just that a second call was
        // counted.
        if (c.calls == 2) {
            EXPECT_EQ(frame.pixel(2, 2), 0u);
        }
    }
}

TEST_F(EngineFixture, ALabelDrawsInOneCall) {
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("Solve this riddle, then the next.", "fonts/RiiTN_R.otf", 12);
    ASSERT_NE(label, nullptr);
    label->setPosition(Director::getInstance()->getVisibleOrigin() + Vec2(90, 160));
    scene->addChild(label);
    Director::getInstance()->runWithScene(scene);
    SoftwareFrame frame;
    EXPECT_EQ(frame.render(), 2);  // the clear and the label
    // The fallback font is set for labels as a whole, not for this one, which is why the test sets
    // it again at the end.
    Label::setFallbackFont("fonts/03SmartFontUI.otf");
    // The space after the last hex escape is needed: a B directly behind it would be read as one
    // more hex digit.
    label->setString("A \xE2\x86\x92 B");  // the arrow comes from the fallback font, on the same page
    EXPECT_EQ(frame.render(), 2);
    Label::setFallbackFont("");
}

TEST_F(EngineFixture, AScreenThatGoesLeavesItsPicturesToTheBudget) {
    TextureCache& cache = TextureCache::instance();
    // The same steps run with no budget and with 16 MiB (16 << 20 bytes), so the different counts
    // come from the budget alone.
    for (size_t budget : {size_t(0), size_t(16) << 20}) {
        SCOPED_TRACE(budget);
        cache.clear();
        cache.setUnusedBudget(budget);
        sceneWithPicture("background_sister_room.jpg", 1.0f);
        // A frame runs after each scene change before the cache is counted, so the count reflects
        // the change once it has been carried out.
        frames(1);
        ASSERT_EQ(cache.size(), 1u);
        Scene* second = Scene::create();
        second->addChild(Sprite::create("memo.png"));
        Director::getInstance()->pushScene(second);
        frames(1);
        EXPECT_EQ(cache.size(), 2u);  // the covered screen keeps its picture
        Director::getInstance()->popScene();
        frames(1);
        // Without a budget the memo goes with its screen; within one it stays,
        // so showing it again needs no decoding.
        EXPECT_EQ(cache.size(), budget == 0 ? 1u : 2u);
        // The empty scene shows no picture, so both are unused now: a budget of 0 drops them,
        // while 16 MiB keeps the background and the memo.
        Director::getInstance()->replaceScene(Scene::create());
        frames(1);
        EXPECT_EQ(cache.size(), budget == 0 ? 0u : 2u);
    }
    cache.setUnusedBudget(16 << 20);
    cache.clear();
}

TEST_F(EngineFixture, PicturesNothingShowsAreKeptWithinABudgetMostRecentlyShownFirst) {
    TextureCache& cache = TextureCache::instance();
    cache.clear();
    Texture* older = cache.addImage("background_sister_room.jpg");
    Texture* newer = cache.addImage("background_sister_smile.jpg");
    ASSERT_TRUE(older->load() && newer->load());
    // Room for the older picture and half the newer, so never for both. If each took 4 MB, the
    // budget would be 6 MB: one fits, the two together need 8.
    cache.setUnusedBudget(older->bytes() + newer->bytes() / 2);
    {
        // This reference makes the newer picture count as in use. The drain then takes away the
        // pool's references, leaving the older one held by the cache alone.
        RefPtr<Texture> shown(newer);
        AutoreleasePool::instance().drain();
        cache.trimUnusedTextures();  // only `older` is unused, and it fits
        EXPECT_EQ(cache.size(), 2u);
    }
    // The older picture is dropped here, so its pointer must not be followed afterwards.
    cache.trimUnusedTextures();  // both unused now: the one shown last stays
    EXPECT_EQ(cache.size(), 1u);
    // Getting the same object back shows that the newer picture is the one that stayed.
    EXPECT_EQ(cache.addImage("background_sister_smile.jpg"), newer);
    cache.setUnusedBudget(16 << 20);
    cache.clear();
}

TEST(Shrinking, PixelsAverageByOpacitySoSeeThroughOnesLendNoColour) {
    // Two columns: opaque red, and see-through green (colour with no weight).
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    // The pitch is in bytes and a row may be padded, so it is divided by 4 to step whole rows of
    // 32-bit pixels.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) pixels[y * (picture->pitch / 4) + x] = x < 2 ? 0xFFFF0000u : 0x0000FF00u;
    struct Case {
        int width, height;
        // The first and last pixel expected in the top row; a result one pixel wide has no right
        // pixel, so that value is not read.
        Uint32 left, right;
    };
    // At 1x1 four opaque and four see-through pixels give an alpha of 255 * 4 / 8 = 127.5, rounded
    // to 0x80. The red stays 0xFF because colour is weighted by alpha. Where only see-through
    // pixels meet, the green vanishes and the result is all zero.
    const Case cases[] = {
        {2, 1, 0xFFFF0000u, 0x00000000u},  // halves stay apart
        {1, 1, 0x80FF0000u, 0},            // half covered, all red
        {3, 2, 0xFFFF0000u, 0x00000000u},  // a middle pixel a third red, still red
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_Surface* shrunk = shrinkPicture(picture, c.width, c.height);
        ASSERT_NE(shrunk, nullptr);
        const auto* out = static_cast<const Uint32*>(shrunk->pixels);
        EXPECT_EQ(out[0], c.left);
        if (c.width > 1) {
            EXPECT_EQ(out[c.width - 1], c.right);
        }
        if (c.width == 3) {
            // The mask leaves out alpha, so only the colour of the mixed pixel is judged.
            EXPECT_EQ(out[1] & 0xFFFFFF, 0xFF0000u);  // no green, no darkening
        }
        // The result is a new surface that belongs to the caller; the source stays usable for the
        // next case.
        SDL_FreeSurface(shrunk);
    }
    // The source is 4 wide, so a width of 8 is refused with null even though the height is
    // unchanged.
    EXPECT_EQ(shrinkPicture(picture, 8, 2), nullptr);  // not a shrink
    SDL_FreeSurface(picture);
}
