/*
 * Types lines into a label frame by frame and checks its text, its red letters and its running
 * flag. The fixture puts an empty label into a running scene; the tests start a line with
 * setStringWithRunText, then let ticks type it or have setStringAllText complete it at once.
 */
#include "engine/base/Trace.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "story/LabelRPG.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

using namespace engine;

namespace {
class RunText : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        label = LabelRPG::createWithTTF(TTFConfig{"fonts/03SmartFontUI.otf", 8}, "", TextHAlignment::Left, 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests use label
        // without checking it.
        ASSERT_NE(label, nullptr);
        scene->addChild(label);
    }
    // One tick is 0.05 s: three frames.
    void ticks(int count) { frames(3 * count); }
    // False too for a letter not typed yet, where getLetter gives null, and for one without a
    // colour of its own.
    bool red(int i) {
        LabelLetter* letter = label->getLetter(i);
        return letter && letter->hasOwnColor() && letter->getColor() == Color3B::red();
    }
    LabelRPG* label = nullptr;
};
}  // namespace

TEST_F(RunText, ALineTypesOneCharacterPerTickAndStopsOneTickAfterItsEnd) {
    const std::string line(60, 'a');
    label->setStringWithRunText(line, 0.05f, 0, 0);
    EXPECT_TRUE(label->isRunning);
    EXPECT_EQ(label->getString(), "");  // nothing changes before the first tick
    ticks(1);
    EXPECT_EQ(label->getString(), "a");
    ticks(59);
    EXPECT_EQ(label->getString(), line);
    // Tick 60 types the last letter but does not end the run; that takes one more tick.
    EXPECT_TRUE(label->isRunning);
    ticks(1);  // tick 61: 3.05 s after the call
    EXPECT_FALSE(label->isRunning);
    EXPECT_EQ(label->getColor(), Color3B::black());
}

TEST_F(RunText, OnlyTypedLettersOfTheHighlightAreRed) {
    label->setStringWithRunText("find the clue here", 0.05f, 9, 4);
    // Eleven ticks type indexes 0 to 10, so only the first two letters of the range 9 to 12 exist.
    ticks(11);
    EXPECT_TRUE(red(9));
    EXPECT_TRUE(red(10));
    EXPECT_EQ(label->getLetter(11), nullptr);  // not typed yet
    label->setStringAllText();
    EXPECT_FALSE(label->isRunning);
    EXPECT_EQ(label->getString(), "find the clue here");
    for (int i = 9; i < 13; ++i) EXPECT_TRUE(red(i)) << i;
    EXPECT_FALSE(red(8));
    EXPECT_FALSE(red(13));
    ticks(5);
    EXPECT_EQ(label->getString(), "find the clue here");  // no tick changes it afterwards
}

TEST_F(RunText, AHighlightPastTheEndColoursOnlyTheLettersThatExist) {
    label->setStringWithRunText("abc", 0.05f, 1, 10);
    label->setStringAllText();
    EXPECT_FALSE(red(0));
    EXPECT_TRUE(red(1));
    EXPECT_TRUE(red(2));
}

TEST_F(RunText, AnEmptyLineStopsAtOnceAndLeavesTheOldTextUp) {
    label->setStringWithRunText("old", 0.05f, 0, 0);
    label->setStringAllText();
    label->setStringWithRunText("", 0.05f, 0, 0);
    // The first tick ends the run without touching the string, so "old" stays.
    ticks(1);
    EXPECT_FALSE(label->isRunning);
    EXPECT_FALSE(label->isScheduled("textTimer"));
    EXPECT_EQ(label->getString(), "old");
}

TEST_F(RunText, CompletingWhileIdleShowsTheLastLineAgainWithItsHighlight) {
    label->setStringWithRunText("again", 0.05f, 0, 2);
    // Five ticks type the word and the sixth stops the run, so the label is idle by the seventh.
    ticks(7);
    label->setStringAllText();
    EXPECT_EQ(label->getString(), "again");
    EXPECT_TRUE(red(0));
    EXPECT_TRUE(red(1));
}

TEST_F(RunText, AMultiByteCharacterIsTypedWhole) {
    label->setStringWithRunText("\xE2\x91\xA0x", 0.05f, 0, 0);  // "①x"
    ticks(1);
    // typedLength counts bytes: the first character takes three in UTF-8, and a tick must not
    // split them.
    EXPECT_EQ(label->typedLength, 3);
    EXPECT_EQ(label->getString(), "\xE2\x91\xA0");
    ticks(1);
    EXPECT_EQ(label->getString(), "\xE2\x91\xA0x");
}

TEST_F(RunText, EveryLineIsTraced) {
    const std::string path = saveFolder() + "/trace.txt";
    ASSERT_TRUE(Trace::open(path));
    label->setStringWithRunText("one\ntwo", 0.05f, 4, 3);
    Trace::close();
    // The entry holds the red start and count, then the text with its line break written as
    // backslash and n.
    EXPECT_NE(readFile(path).find(" label-run 4 3 one\\ntwo\n"), std::string::npos) << readFile(path);
}

// Runs on EngineFixture, since it needs neither the scene nor the label of RunText.
TEST_F(EngineFixture, ARunTextLabelNeedsItsFont) {
    EXPECT_EQ(LabelRPG::createWithTTF(TTFConfig{"fonts/missing.otf", 8}, "", TextHAlignment::Left, 0), nullptr);
}
