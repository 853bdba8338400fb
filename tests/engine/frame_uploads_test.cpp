// What a frame hands to the renderer, and when: pictures, glyph pages and
// the textures they go into. Counted, never timed.
#include <SDL.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FileUtils.h"
#include "engine/render/FrameWork.h"
#include "engine/render/PictureFile.h"
#include "engine/render/SpareTextures.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "support/EngineFixture.h"
#include "support/SoftwareFrame.h"

using namespace engine;

namespace {
std::string asset(const std::string& name) { return FileUtils::instance().fullPathFor(name); }

Sprite* centred(const std::string& picture) {
    Sprite* sprite = Sprite::create(picture);
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const Size visible = Director::getInstance()->getVisibleSize();
    sprite->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    return sprite;
}

// One frame as the window draws it: pictures not waited for.
struct FrameCount {
    int skipped = 0;
    FrameWork work;
};
FrameCount drawFrame(SoftwareFrame& frame, const std::function<void()>& submit = nullptr) {
    resetFrameWork();
    Renderer renderer = frame.renderer();
    renderer.setWaitForPictures(false);
    if (submit) renderer.setSubmit(submit);
    Director::getInstance()->render(renderer);
    return FrameCount{renderer.skippedPictures(), frameWork()};
}
}  // namespace

TEST_F(EngineFixture, NewLettersReachTheirPageInOneUpdateBeforeAnythingIsDrawnFromIt) {
    Scene* scene = Scene::create();
    Label* first = Label::createWithTTF("Riddle", "fonts/RiiTN_R.otf", 21);
    first->setPosition(Director::getInstance()->getVisibleOrigin() + Vec2(90, 200));
    scene->addChild(first);
    Director::getInstance()->runWithScene(scene);
    SoftwareFrame frame;
    drawFrame(frame);  // the page now has the renderer's copy
    // Two labels in one frame, each with letters no label drew before:
    // drawing the first from the page and then writing the second's letters
    // to it would make a GPU wait for the first drawing.
    first->setString("Quiz");
    Label* second = Label::createWithTTF("Jumbo", "fonts/RiiTN_R.otf", 21);
    second->setPosition(Director::getInstance()->getVisibleOrigin() + Vec2(90, 120));
    scene->addChild(second);
    const FrameCount count = drawFrame(frame);
    EXPECT_GE(count.work.glyphs, 5);
    EXPECT_EQ(count.work.pageUpdates, 1);
    EXPECT_EQ(count.skipped, 0);
    EXPECT_EQ(drawFrame(frame).work.pageUpdates, 0);
}

TEST_F(EngineFixture, WithASubmitStepPicturesAreHandedOverAfterTheFramesDrawingAFrameAtATime) {
    Scene* scene = Scene::create();
    scene->addChild(centred("background_sister_room.jpg"));
    scene->addChild(centred("background_sister_smile.jpg"));
    Director::getInstance()->runWithScene(scene);
    SoftwareFrame frame;
    int submits = 0, uploadsBeforeSubmit = -1;
    auto submit = [&] {
        ++submits;
        uploadsBeforeSubmit = frameWork().uploads;
    };
    // Each picture has more pixels than the frame: one a frame.
    const int uploads[] = {1, 1, 0};
    const int skipped[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const FrameCount count = drawFrame(frame, submit);
        EXPECT_EQ(count.work.uploads, uploads[i]);
        EXPECT_EQ(count.skipped, skipped[i]);
        EXPECT_EQ(submits, i < 2 ? i + 1 : 2);  // only when something is handed over
        EXPECT_EQ(uploadsBeforeSubmit, 0);
    }
    // Without one, a picture is handed over as it is drawn.
    Director::getInstance()->replaceScene(Scene::create());
    frames(1);
    scene = Scene::create();
    scene->addChild(centred("background_memo_order.jpg"));
    Director::getInstance()->replaceScene(scene);
    frames(1);
    const FrameCount count = drawFrame(frame);
    EXPECT_EQ(count.work.uploads, 1);
    EXPECT_EQ(count.skipped, 0);
}

TEST_F(EngineFixture, TheScreenComingInGetsItsPicturesWhileTheOneGoingOutFades) {
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    Scene* next = Scene::create();
    Sprite* picture = centred("background_sister_room.jpg");
    picture->setOpacity(0);  // faded in later: still wanted at once
    next->addChild(picture);
    director->replaceScene(TransitionFade::create(0.2f, next));
    SoftwareFrame frame;
    int uploadsGoingOut = 0, uploadsComingIn = 0, skippedComingIn = 0;
    for (int i = 0; i < 15; ++i) {
        director->step(1.0f / 60);
        const FrameCount count = drawFrame(frame);
        const bool swapped = director->getRunningScene() == next;
        (swapped ? uploadsComingIn : uploadsGoingOut) += count.work.uploads;
        if (swapped) skippedComingIn += count.skipped;
    }
    EXPECT_EQ(uploadsGoingOut, 1);
    EXPECT_EQ(uploadsComingIn, 0);
    EXPECT_EQ(skippedComingIn, 0);
}

TEST_F(EngineFixture, APictureGoneLeavesItsTextureForTheNextOfItsSizeWithinABudget) {
    SpareTextures& spares = SpareTextures::instance();
    spares.setBudget(kWindowSpareTextureBytes);
    SoftwareFrame frame;
    auto show = [&](const char* name) {
        RefPtr<Texture> texture(Texture::createFromFile(asset(name)));
        AutoreleasePool::instance().drain();
        resetFrameWork();
        EXPECT_NE(texture->textureFor(frame.sdl()), nullptr);
        return frameWork();
    };  // and the texture goes
    EXPECT_EQ(show("background_sister_room.jpg").texturesMade, 1);
    EXPECT_EQ(spares.count(), 1u);
    const FrameWork sameSize = show("background_sister_smile.jpg");  // also 1280 x 2272
    EXPECT_EQ(sameSize.uploads, 1);
    EXPECT_EQ(sameSize.texturesMade, 0);
    EXPECT_EQ(show("memo.png").texturesMade, 1);  // no spare of its size
    EXPECT_EQ(spares.count(), 2u);
    // Over the budget, the oldest spare goes first.
    spares.setBudget(spares.bytes() - 1);
    EXPECT_EQ(spares.count(), 1u);
    EXPECT_EQ(show("memo.png").texturesMade, 0);
    spares.setBudget(0);
    EXPECT_EQ(spares.count(), 0u);
    EXPECT_EQ(show("memo.png").texturesMade, 1);
}

TEST_F(EngineFixture, PicturesDecodedInEitherByteOrderDrawAlike) {
    Uint32 seen[2] = {0, 0};
    const Uint32 formats[2] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
    for (int i = 0; i < 2; ++i) {
        setPicturePixelFormat(formats[i]);
        const DecodedPicture decoded = decodePicture(asset("memo.png"));
        ASSERT_NE(decoded.surface, nullptr);
        EXPECT_EQ(decoded.surface->format->format, formats[i]);
        SDL_Surface* shrunk = shrinkPicture(decoded.surface, 100, 100);
        ASSERT_NE(shrunk, nullptr);
        EXPECT_EQ(shrunk->format->format, formats[i]);
        SDL_FreeSurface(shrunk);
        SDL_FreeSurface(decoded.surface);
        start(1080, 1920);
        Scene* scene = Scene::create();
        Sprite* memo = centred("memo.png");
        memo->setScale(4);
        scene->addChild(memo);
        Director::getInstance()->runWithScene(scene);
        SoftwareFrame frame;
        frame.render();
        seen[i] = frame.pixel(540, 960);
    }
    setPicturePixelFormat(SDL_PIXELFORMAT_ARGB8888);
    EXPECT_NE(seen[0], 0u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(EngineFixture, TheFadeDarkensTheScreenByItsColoursOrByBlackOverIt) {
    Director* director = Director::getInstance();
    Scene* first = Scene::create();
    first->addChild(centred("background_sister_room.jpg"));  // covers the frame: no clear
    director->runWithScene(first);
    director->replaceScene(TransitionFade::create(0.2f, Scene::create()));
    SoftwareFrame frame;
    auto draw = [&](bool byColour, int& calls) {
        Renderer renderer = frame.renderer();
        renderer.setDarkeningByColour(byColour);
        director->render(renderer);
        calls = renderer.drawCalls();
        return frame.pixel(540, 960);
    };
    int calls = 0, callsByColour = 0, callsByBlack = 0;
    const Uint32 lit = draw(true, calls);
    frames(4);  // the first starts the fade: half way to black
    const Uint32 byColour = draw(true, callsByColour);
    const Uint32 byBlack = draw(false, callsByBlack);
    EXPECT_EQ(callsByColour, calls);     // nothing drawn over it
    EXPECT_EQ(callsByBlack, calls + 1);  // the black over it
    for (int shift : {0, 8, 16}) {
        const int before = (lit >> shift) & 0xFF;
        EXPECT_NEAR((byColour >> shift) & 0xFF, before / 2.0, 1.0);
        EXPECT_NEAR((byBlack >> shift) & 0xFF, before / 2.0, 1.0);
    }
}
