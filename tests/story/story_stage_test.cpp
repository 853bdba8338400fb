/*
 * Checks the parts that the story scenes share, on a BareStage whose handler is merely counted, so
 * no chapter script gets in the way. SetUp puts a new stage on screen for each test, and the tests
 * then call its methods or send touches and keys and read the resulting nodes. Positions and
 * widths are compared in units of 1/640 of the visible width, which keeps the expected numbers the
 * same across screen sizes. The speaker tests share one table of the four friends and one helper
 * that checks all of them at once.
 */
#include <string>
#include <vector>

#include "engine/platform/InputRouting.h"
#include "engine/scene/Director.h"
#include "story/LabelRPG.h"
#include "story/StoryTesting.h"

using namespace engine;

namespace {
class Stage : public StoryFixture {
protected:
    Probe<BareStage>* stage = nullptr;
    void SetUp() override {
        StoryFixture::SetUp();
        stage = play<BareStage>();
    }
    // One layout unit in engine coordinates. On the default 1080 x 1920 frame the visible width is
    // 180, so a unit is 0.28125.
    float u() const { return stage->visibleSize.width / 640; }

    // The slot is a member pointer rather than a node, because speaking replaces the pictures:
    // reading it through the stage gives the node that stands there now.
    struct Friend {
        const char* name;
        Node* StoryBaseScene::*slot;
        float width;
        float speakingWidth;
    };
    // A speaker is 5% wider: 400 becomes 420, 350 becomes 367.5 and 480 becomes 504.
    static constexpr Friend kFriends[] = {
        {"sakurako", &StoryBaseScene::sakurakoChara, 400, 420},
        {"natsumi", &StoryBaseScene::natsumiChara, 400, 420},
        {"momiji", &StoryBaseScene::momijiChara, 350, 367.5f},
        {"fubuki", &StoryBaseScene::fubukiChara, 480, 504},
    };
    // Exactly `speaker` lit and enlarged (none for ""), the others dimmed at
    // their normal width.
    void expectSpeaker(const std::string& speaker, const std::string& line) {
        for (const Friend& f : kFriends) {
            Node* picture = stage->*f.slot;
            ASSERT_NE(picture, nullptr) << f.name;
            const bool talking = speaker == f.name;
            const std::string lit = std::string(f.name) + "_on.png", dimmed = std::string(f.name) + "_off.png";
            EXPECT_TRUE(shows(picture, talking ? lit.c_str() : dimmed.c_str())) << f.name << " after: " << line;
            EXPECT_NEAR(unitsWide(picture), talking ? f.speakingWidth : f.width, 0.01) << f.name << " after: " << line;
        }
    }
};
}  // namespace

TEST_F(Stage, TheFirstTagInNameOrderThatCountsPicksTheSpeaker) {
    // A tag counts only if it begins within the first 1000 characters. After 1000 dots it begins
    // at index 1000 and is ignored; with one dot fewer it begins at index 999 and is found.
    const std::string far(1000, '.');
    // The second and third rows hold the same two tags in opposite order and both give sakurako,
    // so the order of the names decides, not the place in the text.
    const struct {
        std::string line;
        std::string speaker;
    } cases[] = {
        {"Natsumi) That's right, Sakurako, you also always wanted to study abroad didn't you?", "natsumi"},
        {"Fubuki) I heard her. Sakurako) No!", "sakurako"},
        {"Sakurako) I heard her. Fubuki) No!", "sakurako"},
        {"Momiji) Actually... Until yesterday, the four of us were staying here.", "momiji"},
        {"Fubuki) ...", "fubuki"},
        {"\"Momiji, can you show me?\"", ""},  // a name without its tag
        {far + "Momiji) too far in", ""},
        {far.substr(1) + "Momiji) just in reach", "momiji"},
    };
    for (const auto& c : cases) {
        // Puts all four back to dimmed. A line without a tag keeps the last speaker, so the rows
        // that expect nobody would otherwise show the friend from the row before.
        stage->displayAllChara(false);
        stage->outputNobelText(c.line, 0, 0);
        expectSpeaker(c.speaker, c.line.substr(0, 40));
    }
}

TEST_F(Stage, NarrationKeepsTheLastSpeakerAndTheNextTagRedrawsAllFour) {
    stage->displayAllChara(true);
    stage->outputNobelText("Momiji) No...Aoi. Why!", 0, 0);
    // Bare pointers that hold no reference. After the next tag has replaced the pictures they may
    // be compared but not followed.
    std::vector<Node*> before;
    for (const Friend& f : kFriends) before.push_back(stage->*f.slot);
    stage->outputNobelText("Momiji comes from a strict family.", 0, 0);
    expectSpeaker("momiji", "narration");
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(stage->*kFriends[i].slot, before[i]) << kFriends[i].name;
    stage->outputNobelText("Natsumi) What happened?", 0, 0);
    expectSpeaker("natsumi", "Natsumi's line");
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(stage->*kFriends[i].slot, before[i]) << kFriends[i].name;
    stage->talkMomiji();
    expectSpeaker("momiji", "talkMomiji");
}

TEST_F(Stage, ShortScreensLowerTheWindowAndTheBackRowAndShrinkTextOnlyBelow16) {
    // Two limits are told apart. At 1605 / 1000 = 1.605 the window top has already dropped from
    // 250 to 200 and the back row by 80 units, but the text keeps size 30; it shrinks to 25 only
    // on the 1.33 screen.
    const struct {
        int w, h;
        float windowTop, natsumiY, momijiY, fontSize;
    } screens[] = {
        {1080, 1920, 250, 230, 170, 30},  // 1.78
        {1000, 1605, 200, 150, 90, 30},   // 1.605: short, but not below 1.6
        {768, 1024, 200, 150, 90, 25},    // 1.33
    };
    for (const auto& s : screens) {
        // Stopping destroys the director and its scenes, so the stage made in SetUp is gone and
        // the pointer has to be set again below.
        stop();
        startGame(s.w, s.h);
        loadMadeUpLines();
        stage = play<BareStage>();
        stage->displayAllChara(true);
        // The friends are placed relative to the middle of the screen, the window and its text
        // relative to the bottom.
        const float half = stage->visibleSize.height / 2;
        const std::string screen = std::to_string(s.w) + "x" + std::to_string(s.h);
        EXPECT_NEAR(stage->textAreaTop / u(), s.windowTop, 0.01) << screen;
        EXPECT_NEAR(stage->textAreaImage->getPositionY() / u(), s.windowTop, 0.01) << screen;
        EXPECT_NEAR((stage->natsumiChara->getPositionY() - half) / u(), s.natsumiY, 0.01) << screen;
        EXPECT_NEAR((stage->momijiChara->getPositionY() - half) / u(), s.momijiY, 0.01) << screen;
        EXPECT_NEAR((stage->sakurakoChara->getPositionY() - half) / u(), -250, 0.01) << screen;
        EXPECT_NEAR(stage->nobelLabel->getTTFConfig().fontSize / u(), s.fontSize, 0.01) << screen;
        EXPECT_NEAR(stage->nobelLabel->getPositionY() / u(), s.windowTop - 20, 0.01) << screen;
    }
}

TEST_F(Stage, TheNextMarkerHidesWhileTypingOrAnimatingAndBlinksOtherwise) {
    Node* marker = stage->triangleImage;
    stage->outputNobelText("A line long enough to take about two seconds.", 0, 0);
    // The marker follows a 0.6 s timer, not the start of typing, so it may stay visible until the
    // timer's next look.
    advance(0.65f);  // the marker's timer has looked at least once
    while (stage->nobelLabel->isRunning) {
        ASSERT_FALSE(marker->isVisible());
        frames(1);
    }
    // Idle: it changes every 0.6 s.
    advance(0.65f);
    int changes = 0;
    bool shown = marker->isVisible();
    int run = 0;
    for (int frame = 0; frame < 150; ++frame) {
        frames(1);
        ++run;
        if (marker->isVisible() != shown) {
            // The first stretch began somewhere inside a period and is not measured. Later ones
            // last 0.6 s * 60 = 36 frames, give or take one for rounding.
            if (changes > 0) {
                EXPECT_NEAR(run, 36, 1);
            }
            shown = marker->isVisible();
            ++changes;
            run = 0;
        }
    }
    // 150 frames hold a little over four periods of 36, so three changes are sure to fall inside.
    EXPECT_GE(changes, 3);
    stage->isAnimating = true;
    advance(0.65f);
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_FALSE(marker->isVisible());
        frames(1);
    }
}

TEST_F(Stage, SkipSetsStep999AndCallsTheHandlerEvenWhileTypingAndAnimating) {
    stage->outputNobelText("Still being typed when the player skips.", 0, 0);
    stage->isAnimating = true;
    down(at(570, 50));
    EXPECT_TRUE(stage->isSkipped);
    // The counting handler does not raise the step, so the 999 set by the skip stays readable. In
    // a chapter the handler would go on to 1000.
    EXPECT_EQ(stage->storyStep, 999);
    EXPECT_GE(stage->handlerCalls, 1);
    up(at(570, 50));
    frames(1);
}

TEST_F(Stage, ATouchOutsideTheSkipControlOnlyCallsTheHandler) {
    touchStage();
    EXPECT_EQ(stage->handlerCalls, 1);
    EXPECT_FALSE(stage->isSkipped);
    EXPECT_EQ(stage->storyStep, 0);
}

TEST_F(Stage, SpaceReturnAndRightReadOnAsATouchDoesOtherKeysDoNothing) {
    // The numbers are running totals: Left and Up expect 3 again because they must add nothing to
    // the three calls before them.
    const std::pair<engine::KeyCode, int> keys[] = {{engine::KeyCode::Space, 1},
                                                    {engine::KeyCode::Enter, 2},
                                                    {engine::KeyCode::Right, 3},
                                                    {engine::KeyCode::Left, 3},
                                                    {engine::KeyCode::Up, 3}};
    for (const auto& [key, calls] : keys) {
        engine::routeKey(key, true, false);
        engine::routeKey(key, true, true);  // held down: still one press
        engine::routeKey(key, false, false);
        EXPECT_EQ(stage->handlerCalls, calls);
    }
    EXPECT_FALSE(stage->isSkipped);
}

TEST_F(Stage, DeletingTheTextLeavesTheTypingAlone) {
    stage->outputNobelText("Typing on.", 0, 0);
    advance(0.2f);
    stage->deleteLabelText();
    EXPECT_EQ(stage->nobelLabel->getString(), "");
    EXPECT_TRUE(stage->nobelLabel->isRunning);
}
