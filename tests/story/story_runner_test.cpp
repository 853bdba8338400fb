/*
 * Plays the story chapters with made-up lines and checks how touches, skips, locking animations
 * and chapter ends move them along. The tests read a scene's state through a Probe: storyStep
 * tells where the script stands, isAnimating whether a step has locked it, and a changed
 * clearBlackLayer pointer that a new fade has begun. Time moves when a test runs frames, so many
 * waits stop just before and just after the moment a change is due. The Chapters fixture builds on
 * this: it plays five chapters to their ends, records what their steps did and compares the record
 * with a table.
 */
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/OrrinDefaults.h"
#include "engine/audio/AudioService.h"
#include "engine/scene/Layer.h"
#include "story/LabelRPG.h"
#include "story/Story05Scene.h"
#include "story/StoryTesting.h"
#include "story/chapters/Story00Scene.h"
#include "story/chapters/Story01Scene.h"
#include "story/chapters/Story02Scene.h"
#include "story/chapters/Story03Scene.h"
#include "story/chapters/Story04Scene.h"
#include "story/chapters/StoryOpenScene.h"

using namespace engine;

namespace {
class Runner : public StoryFixture {
protected:
    // Plays steps without waiting for typing (the gate completes it) until
    // the story stands on `step`; waits out locking animations.
    template <class Story>
    void playTo(Probe<Story>* story, int step) {
        // A touch may do no more than complete the line being typed, so one step can take two
        // passes of this loop. The step reached is left as it began, perhaps still typing or
        // locked, which is why callers finish the line with setStringAllText before the touch they
        // want to test.
        while (story->storyStep < step) {
            while (story->isAnimating) frames(1);
            // The end of an animation plays the next step by itself, so the wait above can already
            // reach the target. One more touch would then act on that step and disturb what the
            // caller wants to look at.
            if (story->storyStep >= step) break;
            story->onTouchBegan(nullptr, nullptr);
        }
        // Catches an overshoot as well as a stop too early. A failed assertion returns from this
        // helper alone; the calling test goes on.
        ASSERT_EQ(story->storyStep, step);
    }
};

std::string music() { return AudioService::getInstance()->currentBackgroundMusic(); }
}  // namespace

TEST_F(Runner, ATouchCompletesATypingLineAndTheNextOneAdvances) {
    auto* story = play<Story00Scene>();
    EXPECT_EQ(story->storyStep, 1);  // step 1 plays at once
    ASSERT_TRUE(story->nobelLabel->isRunning);
    // The first touch is spent on completing the line, so storyStep stays at 1. The second finds
    // nothing being typed and moves on to step 2.
    touchStage();
    EXPECT_EQ(story->storyStep, 1);
    EXPECT_FALSE(story->nobelLabel->isRunning);
    EXPECT_EQ(story->nobelLabel->getString(), madeUpLine(1));
    touchStage();
    EXPECT_EQ(story->storyStep, 2);
    // Step 2 is still typing here, so the test reads nobelText, which holds the whole line at
    // once, and not the label's string.
    EXPECT_EQ(story->nobelText, madeUpLine(2));
}

TEST_F(Runner, ABlackoutLocksTouchesBringsTheFriendsAndPlaysTheNextStepItself) {
    auto* story = play<Story00Scene>();
    playTo(story, 16);
    // With the line finished, the next touch moves on to step 17 instead of completing step 16.
    story->nobelLabel->setStringAllText();
    touchStage();  // step 17: blackFadeInAllChara(1)
    ASSERT_EQ(story->storyStep, 17);
    EXPECT_TRUE(story->isAnimating);
    Node* cover = story->clearBlackLayer;
    EXPECT_EQ(cover->getLocalZOrder(), 10);
    // The samples lie on both sides of the darkest moment, where the friends must be put in so
    // that nobody sees them appear. With an even fade of one second each way, the cover has about
    // 229 of 255 at 0.9 s and 242 at 1.05 s, just over the 220 and 230 asked for.
    advance(0.45f);
    touchStage();
    EXPECT_EQ(story->storyStep, 17);  // ignored
    advance(0.4f);                    // 0.9 s: nearly black, nobody on stage yet
    EXPECT_GT(cover->getOpacity(), 220);
    EXPECT_EQ(story->sakurakoChara, nullptr);
    advance(0.15f);  // 1.05 s: the friends stand behind the black
    EXPECT_GT(cover->getOpacity(), 230);
    ASSERT_NE(story->sakurakoChara, nullptr);
    EXPECT_TRUE(shows(story->sakurakoChara, "sakurako_on.png"));
    EXPECT_TRUE(shows(story->momijiChara, "momiji_on.png"));
    EXPECT_NE(story->aoiRoomImage, nullptr);
    advance(0.85f);
    // The lock lasts until the cover is clear, not just until the friends stand there. Its end
    // plays step 18 without a touch, and that step types its line as usual.
    EXPECT_EQ(story->storyStep, 17);
    advance(0.15f);  // 2.05 s: the cover has cleared
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_FALSE(story->isAnimating);
    EXPECT_EQ(story->storyStep, 18);
    EXPECT_TRUE(story->nobelLabel->isRunning);
    touchStage();
    EXPECT_EQ(story->storyStep, 18);  // completes step 18's line
    EXPECT_FALSE(story->nobelLabel->isRunning);
}

TEST_F(Runner, TheMemoOrderFadeIgnoresTouchesAndTheFirstMemoGoesBehindTheNextStep) {
    auto* story = play<Story00Scene>();
    playTo(story, 3);
    story->nobelLabel->setStringAllText();
    touchStage();  // step 4: clears the window, fades in the ordered memos
    ASSERT_EQ(story->storyStep, 4);
    EXPECT_EQ(story->nobelLabel->getString(), "");
    RefPtr<Node> firstMemo(story->catchMemo01Image);  // kept to look at after its removal
    ASSERT_NE(firstMemo.get(), nullptr);
    // The fade locks the story for one second. A touch halfway must leave it on step 4, and the
    // end of the fade then plays step 5 without a touch.
    advance(0.5f);
    touchStage();
    EXPECT_EQ(story->storyStep, 4);
    advance(0.5f);
    EXPECT_EQ(story->storyStep, 5);
    EXPECT_EQ(story->nobelText, madeUpLine(5));
    EXPECT_EQ(story->catchMemo01Image, nullptr);
    EXPECT_EQ(firstMemo->getParent(), nullptr);
    EXPECT_EQ(story->memoOrderImage->getOpacity(), 255);
}

TEST_F(Runner, ChapterOnesEmptyStepChangesNothingAndTheNextTouchEnds) {
    auto* story = play<Story00Scene>();
    playTo(story, 74);
    story->nobelLabel->setStringAllText();
    // Taken before the touch: a new child or another cover afterwards would show that step 75 drew
    // something or began a fade.
    Node* lastCover = story->clearBlackLayer;
    const size_t children = story->getChildrenCount();
    touchStage();
    EXPECT_EQ(story->storyStep, 75);
    EXPECT_EQ(story->nobelLabel->getString(), madeUpLine(74));
    EXPECT_EQ(story->getChildrenCount(), children);
    EXPECT_EQ(story->clearBlackLayer, lastCover);
    touchStage();
    EXPECT_EQ(story->storyStep, 76);
    EXPECT_NE(story->clearBlackLayer, lastCover);
    // These two waits enclose the ending fade of about two seconds: the board must be absent at
    // 1.9 s and present at 2.1 s.
    advance(1.9f);
    EXPECT_NE(runningScene(), "SelectScene");
    advance(0.2f);
    EXPECT_EQ(runningScene(), "SelectScene");
}

TEST_F(Runner, SkipWhileTypingEndsAtOnceUnderTheFade) {
    auto* story = play<Story01Scene>();
    ASSERT_TRUE(story->nobelLabel->isRunning);
    touchSkip();
    EXPECT_TRUE(story->isSkipped);
    // A skip sets storyStep to 999 and calls the handler. No animation holds the handler back
    // here, so it counts on to at least 1000 and starts the ending.
    EXPECT_GE(story->storyStep, 1000);
    ASSERT_NE(story->clearBlackLayer, nullptr);
    EXPECT_EQ(story->clearBlackLayer->getLocalZOrder(), 10);
    EXPECT_TRUE(story->nobelLabel->isRunning);  // left typing under the black
    advance(2.1f);
    EXPECT_EQ(runningScene(), "SelectScene");
}

TEST_F(Runner, SkipDuringALockingAnimationEndsWhenTheAnimationEnds) {
    auto* story = play<Story00Scene>();
    playTo(story, 3);
    story->nobelLabel->setStringAllText();
    touchStage();  // step 4 locks for 1 s
    Node* cover = story->clearBlackLayer;
    advance(0.2f);
    touchSkip();
    // The skip has set 999, but the handler does not move on while a step is locked, so the count
    // has not reached 1000 and the old cover is still in place. The 0.2 s before the skip and the
    // 0.8 s after it fill the one-second lock.
    EXPECT_EQ(story->storyStep, 999);
    EXPECT_EQ(story->clearBlackLayer, cover);  // no fade yet
    advance(0.8f);                             // the animation ends and calls the handler
    EXPECT_NE(story->clearBlackLayer, cover);
    advance(1.9f);
    EXPECT_NE(runningScene(), "SelectScene");
    advance(0.2f);
    EXPECT_EQ(runningScene(), "SelectScene");
}

TEST_F(Runner, TheOpeningPlaysByItselfAndReachesTheMemoBoardAfter45AndAHalfSeconds) {
    auto* opening = play<StoryOpenScene>();
    EXPECT_EQ(music(), "opening_bgm.mp3");
    EXPECT_EQ(opening->nobelLabel, nullptr);  // no text window
    touchStage();
    EXPECT_EQ(opening->storyStep, 0);  // touches do not advance it
    // The waits add up to 2.05, 3.05, 29.05 and 45.35 s. The last 0.2 s makes 45.55 s, so the
    // board has to appear between those final two moments.
    advance(2.05f);
    EXPECT_EQ(opening->storyStep, 1);
    advance(1.0f);
    EXPECT_EQ(opening->storyStep, 2);
    ASSERT_NE(opening->openingLabel, nullptr);
    EXPECT_EQ(opening->openingLabel->getParent(), opening->openingClearLayer);
    advance(26.0f);
    EXPECT_EQ(opening->storyStep, 3);
    advance(16.3f);  // 45.35 s
    EXPECT_EQ(opening->storyStep, 9);
    EXPECT_NE(runningScene(), "SelectScene");
    advance(0.2f);
    EXPECT_EQ(runningScene(), "SelectScene");
}

TEST_F(Runner, SkippingTheOpeningGoesToTheMemoBoardAtOnce) {
    play<StoryOpenScene>();
    // Ten seconds in, the opening is still running on its own timing. No wait follows the skip,
    // because the opening changes the screen without the two-second fade that ends a chapter.
    advance(10);
    touchSkip();
    EXPECT_EQ(runningScene(), "SelectScene");
}

TEST_F(Runner, OnlyAFirstPlayOfAChapterRaisesTheUnlockNumber) {
    // A first play is one where the stored number equals the count of chapters before it: chapter
    // 4 ends with 3 stored and makes it 4. With a higher number, such as 3 at the end of chapter
    // 1, the value must stay as it is. The review flag is expected in just the rows where the
    // number rises.
    const struct {
        const char* story;
        std::function<StoryBaseScene*()> create;
        int unlockBefore;
        int unlockAfter;
        bool reviewPrompt;
    } cases[] = {
        {"chapter 1, first play", [] { return Story00Scene::create(); }, 0, 1, true},
        {"chapter 4, first play", [] { return Story03Scene::create(); }, 3, 4, true},
        {"chapter 1, replayed", [] { return Story00Scene::create(); }, 3, 3, false},
        {"chapter 3, replayed", [] { return Story02Scene::create(); }, 4, 4, false},
        {"final chapter, first play", [] { return Story04Scene::create(); }, 4, 5, true},
        {"final chapter, replayed", [] { return Story04Scene::create(); }, 5, 5, false},
        {"ending voice screen", [] { return Story05Scene::create(); }, 5, 5, false},
    };
    for (const auto& c : cases) {
        // Each row needs its own store: stopping deletes the save folder, so the unlock number and
        // the review flag of one row cannot reach the next.
        stop();
        startGame(1080, 1920);
        setUnlock(c.unlockBefore);
        StoryBaseScene* story = c.create();
        show(story);
        story->displayFadeout();
        story->displayFadeout();  // a second end changes nothing more
        OrrinDefaults& defaults = OrrinDefaults::getInstance();
        EXPECT_EQ(defaults.loadUnlockNum(), c.unlockAfter) << c.story;
        EXPECT_EQ(defaults.loadDisplayReviewFlag(), c.reviewPrompt) << c.story;
        advance(2.5f);
        // The final chapter's first end leads to the ending voice screen.
        const bool toEnding = c.unlockBefore == 4 && c.unlockAfter == 5;
        EXPECT_EQ(runningScene(), toEnding ? "Story05Scene" : "SelectScene") << c.story;
    }
}

// Each chapter played through: where it ends, which steps show no line of
// their own, which lock until their animation ends, and its music.
using Music = std::vector<std::pair<int, std::string>>;
struct ChapterRun {
    // The step on which a new cover appears without a lock. It stays 0 if playThrough finds no
    // end, which no expected row matches.
    int endStep = 0;
    std::set<int> withoutLine;
    std::set<int> locking;
    // In the order played, each entry with its step. "start" means the current song differed right
    // after the touch; "fade to" names the target handed to a fade, noted on the step that asks
    // for it even though the song changes later.
    Music music;
};

class Chapters : public Runner {
protected:
    // Touches the scene directly, with no frames between touches, so time passes only while a step
    // is locked. After each touch it compares step, cover, text and music with their values from
    // before, and from the differences tells a completed line, an ordinary step, a locking step
    // and the end apart.
    template <class Story>
    ChapterRun playThrough() {
        stop();
        startGame(1080, 1920);
        setUnlock(5);  // replays: every chapter, the final one too, ends on the board
        auto* story = play<Story>();
        ChapterRun run;
        EXPECT_EQ(music(), "serious.mp3");
        // What the step just played did.
        // A fade's next music is blanked during each step to see whether the
        // step starts one, and put back when it does not.
        std::string fadingTo;
        // Reads storyStep itself, so it must run right after a step has played and before the
        // animation's end moves the story on.
        auto look = [&](const std::string& musicBefore, const std::string& fadeStarted) {
            const int step = story->storyStep;
            if (story->nobelText != madeUpLine(step)) run.withoutLine.insert(step);
            if (!fadeStarted.empty()) run.music.push_back({step, "fade to " + fadeStarted});
            if (music() != musicBefore) run.music.push_back({step, "start " + music()});
        };
        // Step 1 plays on entering the scene, before the loop's first touch, so it has to be
        // looked at separately.
        look("serious.mp3", "");
        // A step needs at most two touches, one to complete its line and one to move on. The
        // longest chapter ends at step 109, so about 218 passes are enough, and the limit keeps a
        // stuck script from looping forever.
        for (int guard = 0; guard < 400; ++guard) {
            const int step = story->storyStep;
            Node* cover = story->clearBlackLayer;
            const std::string before = music();
            story->nextBgmName.clear();
            story->onTouchBegan(nullptr, nullptr);
            const std::string fadeStarted = story->nextBgmName;
            if (!fadeStarted.empty()) fadingTo = fadeStarted;
            // For example, step 10 of chapter 1 names "sad.mp3". The following steps leave the
            // name blank, and the remembered target goes back in, so the running fade still finds
            // its song when frames run again.
            story->nextBgmName = fadingTo;
            if (story->storyStep == step) continue;  // completed a typing line
            // A locking step can change the cover too, so a new cover counts as the end only when
            // nothing is locked.
            if (story->clearBlackLayer != cover && !story->isAnimating) {
                run.endStep = story->storyStep;
                break;
            }
            look(before, fadeStarted);
            if (!story->isAnimating) continue;
            run.locking.insert(story->storyStep);
            // The animation's end plays the next step inside a frame, where a
            // running fade may also end: only a new fade target counts there.
            const std::string target = story->nextBgmName;
            while (story->isAnimating) frames(1);
            // The step played by the animation's end is checked here, since the next touch starts
            // from it and the loop would never see it as new. In chapter 1 this is how step 18 is
            // examined after the lock of step 17.
            if (story->nobelText != madeUpLine(story->storyStep)) run.withoutLine.insert(story->storyStep);
            if (story->nextBgmName != target) {
                run.music.push_back({story->storyStep, "fade to " + story->nextBgmName});
                fadingTo = story->nextBgmName;
            }
        }
        advance(2.1f);
        EXPECT_EQ(runningScene(), "SelectScene");
        return run;
    }
};

TEST_F(Chapters, EveryChapterEndsOnItsLastStepWithItsMusicChangesInPlace) {
    const struct {
        const char* name;
        std::function<ChapterRun()> play;
        // In the order of the struct's fields: end step, steps without a line, locking steps,
        // music. The two sets need not match: step 75 of chapter 1 shows no line yet does not
        // lock, and step 38 of chapter 3 locks but shows its line.
        ChapterRun expected;
    } chapters[] = {
        {"chapter 1",
         [this] { return playThrough<Story00Scene>(); },
         {76, {4, 7, 11, 17, 75}, {4, 7, 11, 17}, {{10, "fade to sad.mp3"}, {30, "fade to serious.mp3"}}}},
        {"chapter 2",
         [this] { return playThrough<Story01Scene>(); },
         {63, {5, 11}, {5}, {{21, "fade to nazotoki.mp3"}, {55, "fade to stop"}}}},
        {"chapter 3",
         [this] { return playThrough<Story02Scene>(); },
         {47, {9, 31}, {9, 31, 38}, {{41, "fade to stop"}}}},
        {"chapter 4",
         [this] { return playThrough<Story03Scene>(); },
         {58, {5}, {5}, {{12, "fade to stop"}, {17, "start nazotoki.mp3"}, {55, "fade to stop"}}}},
        {"final chapter",
         [this] { return playThrough<Story04Scene>(); },
         {109,
          {65, 69, 79, 97, 102},
          {65, 69, 79, 102},
          {{6, "fade to stop"},
           {12, "start nazotoki.mp3"},
           {72, "fade to stop"},
           {79, "start sad.mp3"},
           {102, "fade to stop"}}}},
    };
    for (const auto& chapter : chapters) {
        const ChapterRun run = chapter.play();
        EXPECT_EQ(run.endStep, chapter.expected.endStep) << chapter.name;
        EXPECT_EQ(run.withoutLine, chapter.expected.withoutLine) << chapter.name;
        EXPECT_EQ(run.locking, chapter.expected.locking) << chapter.name;
        EXPECT_EQ(run.music, chapter.expected.music) << chapter.name;
    }
}

TEST_F(Runner, AfterTheMomijiNoteNoFriendStandsUntilTheBlackoutBringsThemBack) {
    auto* story = play<Story02Scene>();
    playTo(story, 31);  // fadeInMomijiMemo
    advance(1.1f);
    EXPECT_EQ(story->storyStep, 32);
    EXPECT_EQ(story->sakurakoChara, nullptr);
    EXPECT_EQ(story->aoiRoomImage, nullptr);
    playTo(story, 38);  // blackout that removes the note
    // This blackout is over within 1.05 s, while the one on step 17 of chapter 1 still holds its
    // step at 1.9 s.
    advance(1.05f);
    EXPECT_EQ(story->storyStep, 39);
    EXPECT_NE(story->sakurakoChara, nullptr);
    EXPECT_NE(story->aoiRoomImage, nullptr);
}
