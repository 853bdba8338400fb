/*
 * Checks what screens get from their shared base: the footer banner, going back by icon or key,
 * the story chosen from the stored unlock number, and the black wall behind popups. Tests show
 * TestScreen objects, feed them touches or keys, run frames, then read the scene stack, the walls
 * or the running scene's name. The banner tests put in their own ad service before showing a
 * screen, because the first frame already runs inside show. One test draws a whole screen through
 * SDL and saves it as a picture.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "data/OrrinDefaults.h"
#include "engine/ads/AdService.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {
// Counts the footer questions; the footer becomes available on a given frame.
class CountingAds : public AdService {
public:
    void init() override {}
    // Only questions about the footer are counted. With availableFrom at 5, four questions get no
    // and the fifth gets yes.
    bool isAvailable(const std::string& name) override {
        if (name != "footer") return false;
        ++asked;
        return asked >= availableFrom;
    }
    void show(const std::string& name) override { shown.push_back(name); }
    // A name once shown stays showing, since hide does nothing here.
    bool isShowing(const std::string& name) const override {
        return std::find(shown.begin(), shown.end(), name) != shown.end();
    }
    void hide(const std::string&) override {}
    void cache(const std::string&) override {}
    int asked = 0;
    // Far more questions than a test asks, so the footer is never available unless a test lowers
    // this.
    int availableFrom = 1 << 30;
    std::vector<std::string> shown;
};

class Frame : public GameFixture {
protected:
    // The ad service takes ownership of the object; the plain pointer returned is for reading the
    // counters and is good only while this service stays installed.
    CountingAds* useCountingAds() {
        auto ads = std::make_unique<CountingAds>();
        CountingAds* raw = ads.get();
        AdService::setInstance(std::move(ads));
        return raw;
    }
    // A screen with the per-frame hook on, as the memo board has it.
    TestScreen* boardLike() {
        // The per-frame hook goes on before the screen is shown, so the frame run by show asks its
        // question too.
        TestScreen* screen = TestScreen::create();
        screen->scheduleUpdate();
        show(screen);
        return screen;
    }
    static Vec2 visibleOrigin() { return Director::getInstance()->getVisibleOrigin(); }
    size_t walls(Node* screen) {
        size_t count = 0;
        // The cast gives null for other kinds of child, so each wall adds 1 and the rest 0. Only
        // direct children are looked at.
        for (Node* child : screen->getChildren()) count += dynamic_cast<ModalLayerBlack*>(child) != nullptr;
        return count;
    }
};
}  // namespace

TEST_F(Frame, TheBannerShowsOnTheFirstFrameItIsAvailable) {
    CountingAds* ads = useCountingAds();
    ads->availableFrom = 5;
    TestScreen* screen = boardLike();
    frames(3);  // one frame ran in show(): four questions so far
    EXPECT_EQ(ads->asked, 4);
    EXPECT_TRUE(ads->shown.empty());
    frames(1);
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"footer"}));
    EXPECT_TRUE(screen->isFooterShown());
    frames(10);
    EXPECT_EQ(ads->asked, 5);  // never asked again once shown
}

TEST_F(Frame, ABannerNeverAvailableIsAskedForEveryFrame) {
    CountingAds* ads = useCountingAds();
    TestScreen* screen = boardLike();
    frames(29);
    // One question came from the frame inside show and 29 from the frames here.
    EXPECT_EQ(ads->asked, 30);
    EXPECT_FALSE(screen->isFooterShown());
}

TEST_F(Frame, ATabletNeverShowsTheBanner) {
    // The fixture has already started a game at its own size, so that one is stopped before
    // another starts with a tablet's shape.
    stop();
    startGame(768, 1024);
    CountingAds* ads = useCountingAds();
    // The footer is available from the first question, so only the screen's shape can keep the
    // banner away.
    ads->availableFrom = 0;
    boardLike();
    frames(30);
    // The banner is ruled out before the service is even asked.
    EXPECT_EQ(ads->asked, 0);
    EXPECT_TRUE(ads->shown.empty());
}

TEST_F(Frame, SlidingOffTheBackIconBeforeLiftingDoesNothing) {
    // A screen lies underneath, so going back shows as a stack of 1 instead of 2.
    show(TestScreen::create());
    TestScreen* top = TestScreen::create();
    show(top);
    top->insertBackIcon();
    Director* director = Director::getInstance();
    ASSERT_EQ(director->getSceneStackSize(), 2u);
    // The touch begins on the icon but ends elsewhere, which must not count as a press.
    down(at(86, 86));
    move(at(320, 600));
    up(at(320, 600));
    frames(2);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    // A plain tap at the same spot does go back, which shows that the first touch had really
    // started on the icon.
    tap(at(86, 86));
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(Frame, TheBackKeyPopsOnlyWhereAScreenListens) {
    show(TestScreen::create());
    TestScreen* top = TestScreen::create();
    show(top);
    Director* director = Director::getInstance();
    // The screen does not listen yet, so this release must leave the stack alone.
    director->getEventDispatcher()->keyReleased(KeyCode::Escape);
    frames(1);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    top->listenToKeys();
    // A listening screen still ignores keys other than Escape.
    director->getEventDispatcher()->keyReleased(KeyCode::Enter);
    frames(1);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    director->getEventDispatcher()->keyReleased(KeyCode::Escape);
    frames(1);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

// An unlock number of 6 once left the board on screen; the store
// reads 6 or more as 5 (the ending) and below 0 as 0 (issue 9).
TEST_F(Frame, AStoredUnlockNumberOutsideZeroToFivePlaysAsTheNearest) {
    const std::pair<int, const char*> cases[] = {{6, "Story05Scene"}, {40, "Story05Scene"}, {-2, "Story00Scene"}};
    for (const auto& [stored, story] : cases) {
        TestScreen* screen = TestScreen::create();
        show(screen);
        // The number goes straight into the store, so values out of range get there and have to be
        // corrected when read: 40 is read as 5 and -2 as 0.
        SettingsStore::getInstance()->setIntegerForKey("unlockBlockNum", stored);
        EXPECT_EQ(OrrinDefaults::getInstance().loadUnlockNum(), stored < 0 ? 0 : 5);
        screen->moveStorySceneByUnlockNum();
        // The change of scene gets 30 frames to finish before the running scene is looked at.
        frames(30);
        EXPECT_EQ(sceneName(Director::getInstance()->getRunningScene()), story) << stored;
    }
}

TEST(Trim, RemovesOnlyTheGivenCharactersAtEitherEnd) {
    const char* set = "\t\v\r\n";
    // The space is not in the set, so it survives even at the ends, and a tab between letters
    // stays because trimming stops at the first character outside the set. A text made up only of
    // set characters becomes empty.
    const std::pair<std::string, std::string> cases[] = {
        {"\tabc\n", "abc"},
        {" abc ", " abc "},
        {"\t\v\r\n", ""},
        {"", ""},
        {"a\tb", "a\tb"},
        {"\n\nwatch\t", "watch"},
        {"\r\nice cream\r\n", "ice cream"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(BaseScene::trim(text, set), expected) << text;
    EXPECT_EQ(BaseScene::trim("\tabc\n", ""), "\tabc\n");
}

TEST_F(Frame, OpeningASecondPopupLeavesOneWall) {
    TestScreen* screen = TestScreen::create();
    show(screen);
    screen->removeBlackLayer();  // nothing to close: harmless
    // Closing must also do nothing when no wall is open.
    screen->pushCloseButton(screen, BaseScene::TouchType::Ended);
    screen->displayBlackWall();
    // Kept only to be compared; the second wall takes this one off the screen, so the pointer is
    // not followed later.
    ModalLayerBlack* first = screen->getBlackWall();
    screen->displayBlackWall();
    EXPECT_EQ(walls(screen), 1u);
    EXPECT_NE(screen->getBlackWall(), first);
    // The close button acts when the finger lifts, so the beginning of the touch leaves the wall
    // up.
    screen->pushCloseButton(screen, BaseScene::TouchType::Began);
    EXPECT_EQ(walls(screen), 1u);
    screen->pushCloseButton(screen, BaseScene::TouchType::Ended);
    EXPECT_EQ(walls(screen), 0u);
    EXPECT_EQ(screen->getBlackWall(), nullptr);
}

TEST_F(Frame, APopupTakesEveryTouchButTheIconsAboveItStillWork) {
    show(TestScreen::create());
    TestScreen* screen = TestScreen::create();
    show(screen);
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The count is above 0 after the increment, so the listener notes each touch it is offered and
    // claims it.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++below > 0; };
    // The listener belongs to the screen itself and so lies behind the wall, which is the screen's
    // child.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
    screen->insertBackIcon();
    screen->displayBlackWall();
    tap(at(320, 900));
    EXPECT_EQ(below, 0);
    tap(at(86, 86));  // the back icon at z 5, above the wall at z 2
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(Frame, AFramedScreenWithAnOpenPopupRenders) {
    TestScreen* screen = TestScreen::create();
    show(screen);
    screen->insertBackgroundImage("background_sister_room.jpg");
    screen->insertBackIcon();
    screen->insertHistoryIcon();
    screen->displayBlackWall();
    Sprite* popup = Sprite::create("popup.png");
    const Size visible = Director::getInstance()->getVisibleSize();
    // The popup is made 525 units wide whatever the size of its picture.
    popup->setScale(525 * Length::unit() / popup->getContentSize().width);
    popup->setPosition(visible.width / 2, visible.height / 2);
    screen->getBlackWall()->addChild(popup);
    frames(1);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    GLView* view = Director::getInstance()->getOpenGLView();
    // The view's scale and visible origin let the renderer turn scene positions into pixels of
    // this 1080 x 1920 surface.
    Renderer renderer(sdl, 1080, 1920, view->getScaleX(), view->getVisibleOrigin());
    Director::getInstance()->render(renderer);
    const std::string out = std::string(::testing::TempDir()) + "frame-with-popup.png";
    // IMG_SavePNG returns 0 on success; the file stays in the temporary folder, where it can be
    // looked at.
    EXPECT_EQ(IMG_SavePNG(surface, out.c_str()), 0);
    // The wall dims what is around the popup: a pixel near the bottom is dark.
    const Uint32 pixel = static_cast<Uint32*>(surface->pixels)[1850 * (surface->pitch / 4) + 540];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    // The three channels together must stay under 384, an average below half brightness.
    EXPECT_LT(r + g + b, 3 * 128);
    // Destroying an SDL renderer frees its textures as well, so the engine lets go of them first.
    // The surface goes last because the software renderer draws into it.
    Texture::releaseRendererTextures();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST_F(Frame, APopupButtonMayReplaceItsOwnPopupFromItsHandler) {
    TestScreen* screen = TestScreen::create();
    show(screen);
    screen->displayBlackWall();
    Button* ok = Button::create("button0.png", "button0.png");
    const Size visible = Director::getInstance()->getVisibleSize();
    ok->setPosition(visible.width / 2, visible.height / 2);
    screen->getBlackWall()->addChild(ok);
    bool senderStillUsable = false;
    // The handler runs while the button's own touch is being delivered, so the engine and the
    // handler both still use the button after its wall is replaced.
    ok->addTouchEventListener([&](Ref* sender, BaseScene::TouchType type) {
        if (type != BaseScene::TouchType::Ended) return;
        screen->displayBlackWall();  // the wall holding this button goes
        auto* button = static_cast<Button*>(sender);
        // The button must still hang on its old wall and keep its size; a button already torn down
        // would fail one of the two.
        senderStillUsable = button->getParent() != nullptr && button->getContentSize().width > 0;
        button->setVisible(false);
    });
    tap(Vec2(visibleOrigin().x + visible.width / 2, visible.height / 2));
    EXPECT_TRUE(senderStillUsable);  // its old wall is out of the screen but alive until the frame ends
    EXPECT_EQ(walls(screen), 1u);
}
