/*
 * Checks labels built from a font file: letters are counted and looked up by index, text wraps at
 * a given width, line height sets the content height, and a font that can't be found gives a null
 * label.
 */
#include "engine/scene/Label.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
const char* kFont = "fonts/03SmartFontUI.otf";
}

TEST_F(EngineFixture, LabelsHaveOneGlyphNodePerDrawnLetter) {
    Label* label = Label::createWithTTF("Hi you", kFont, 10);
    ASSERT_NE(label, nullptr);
    // The space counts towards the length of 6 though it has no node. Index 5 is the last letter,
    // so 6 and -1 probe just past both ends and must give null.
    EXPECT_EQ(label->getStringLength(), 6);
    EXPECT_NE(label->getLetter(0), nullptr);
    EXPECT_EQ(label->getLetter(2), nullptr);  // the space
    EXPECT_NE(label->getLetter(5), nullptr);
    EXPECT_EQ(label->getLetter(6), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    label->getLetter(0)->setColor(Color3B::red());
    EXPECT_TRUE(label->getLetter(0)->hasOwnColor());
    label->setString("Hi you!");  // a new text starts with plain letters
    EXPECT_FALSE(label->getLetter(0)->hasOwnColor());
}

TEST_F(EngineFixture, LabelsWrapAtTheirWidthAndCountMultiByteLettersOnce) {
    Label* label = Label::createWithTTF("one two three four five six", kFont, 10, Size(40, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40);
    // The circled digit takes three bytes, so this string has five bytes but three letters.
    Label* circled = Label::createWithTTF("\xE2\x91\xA0 a", kFont, 10);  // "① a"
    EXPECT_EQ(circled->getStringLength(), 3);
}

TEST_F(EngineFixture, LineHeightCountsInFontTexturePixels) {
    Label* label = Label::createWithTTF("a\nb", kFont, 10);
    label->setLineHeight(42.666669f);  // 10 units at a content scale of 4.2666669
    // The line break makes two lines of 10 units each, hence 20.
    EXPECT_NEAR(label->getContentSize().height, 20, 0.01);
}

TEST_F(EngineFixture, AMissingFontGivesNoLabel) { EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 10), nullptr); }
