/*
 * Checks the game's dealings with the platform around it: pausing in the background, passing links
 * out, and running a scripted session from tap to screenshot. The first test drives the
 * application object inside this process, while the last starts the whole program. The link mode
 * and opener are settings shared by the process, so the tests set them before use.
 */
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/platform/OpenLink.h"
#include "engine/scene/Director.h"
#include "support/GameFixture.h"
#include "support/Program.h"

using namespace engine;

TEST_F(GameFixture, BackgroundStopsTheFrameLoopAndForegroundStartsIt) {
    GameApplication app;
    TestScreen* screen = TestScreen::create();
    show(screen);
    int ticks = 0;
    screen->schedule([&](float) { ++ticks; }, 0.1f, "t");
    app.applicationDidEnterBackground();
    advance(1.0f);
    // A full second passes in the background without a tick.
    EXPECT_EQ(ticks, 0);
    app.applicationWillEnterForeground();
    advance(1.0f);
    // 1.0 s at 0.1 s a tick gives 10. Catching up on the paused second would give about 20.
    EXPECT_EQ(ticks, 10);
}

TEST(OpenLink, OnlyWebLinksAreOpened) {
    setLinkMode(LinkMode::RecordOnly);
    EXPECT_TRUE(openLink("https://play.google.com/store/apps/details?id=x"));
    // A text starting with a dash could be taken as an option by a command that opens links.
    EXPECT_FALSE(openLink("-h"));
    EXPECT_FALSE(openLink("file:///etc/passwd"));
    EXPECT_FALSE(openLink("https://a.example/x y"));
    EXPECT_FALSE(openLink("https://a.example/\n--help"));
}

TEST(OpenLink, APlatformOpenerGetsOnlyCheckedLinks) {
    std::vector<std::string> opened;
    setLinkMode(LinkMode::Browser);
    engine::setLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(openLink("https://play.google.com/store/apps/details?id=x"));
    EXPECT_FALSE(openLink("javascript:alert(1)"));
    EXPECT_FALSE(openLink("intent://x#Intent;end"));
    // The opener holds a reference to the local list, so it has to be removed before the test
    // returns.
    engine::setLinkOpener(nullptr);
    setLinkMode(LinkMode::RecordOnly);
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=x"});
}

TEST(Program, AScriptTapsAButtonAndSavesWhatItShows) {
    const std::string folder = makeTempFolder();
    const std::string shot = folder + "/list.png";
    writeFile(folder + "/s.txt", "wait 0.2\ntap 560 86\nwait 0.5\nshot " + shot + "\nquit\n");
    // Turning the first launch off skips the opening, so the tap lands on the memo board.
    const ProgramResult run = runProgram({"--headless", "--save-dir", folder + "/save", "--set", "appFirstLaunch=false",
                                          "--script", folder + "/s.txt", "--trace", folder + "/t.txt"});
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(readFile(folder + "/t.txt").find("scene-push StoryListScene"), std::string::npos);
    const std::string png = readFile(shot);
    ASSERT_GT(png.size(), 8u);
    // A PNG file starts with an 8-byte signature whose bytes 1 to 3 are these letters; byte 0 is
    // not text.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}
