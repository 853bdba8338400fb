/*
 * Writes a window's place to a file, reads it back field by field, then checks that malformed
 * texts are refused.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowPlace.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

using engine::WindowPlace;

TEST(WindowPlace, RoundTripsAndRefusesWhatIsNotAPlace) {
    const std::string file = makeTempFolder() + "/window.txt";
    WindowPlace place;
    EXPECT_FALSE(engine::readWindowPlace(file, place));  // none yet
    ASSERT_TRUE(engine::writeWindowPlace(file, WindowPlace{-40, 25, 540, 960, true}));
    ASSERT_TRUE(engine::readWindowPlace(file, place));
    EXPECT_EQ(place.x, -40);
    EXPECT_EQ(place.y, 25);
    EXPECT_EQ(place.width, 540);
    EXPECT_EQ(place.height, 960);
    EXPECT_TRUE(place.fullscreen);

    // In order: nothing, too few fields, no width, a full-screen flag other than 0 or 1, trailing
    // text, no numbers, and a width out of range.
    for (const char* bad : {"", "10 10 540\n", "10 10 0 960 0\n", "10 10 540 960 2\n", "10 10 540 960 0 extra\n",
                            "a b c d e\n", "10 10 99999 960 0\n"}) {
        writeFile(file, bad);
        // A refused read must not leave the caller's values half overwritten.
        WindowPlace untouched{1, 2, 3, 4, false};
        EXPECT_FALSE(engine::readWindowPlace(file, untouched)) << bad;
        EXPECT_EQ(untouched.width, 3) << bad;
    }
}
