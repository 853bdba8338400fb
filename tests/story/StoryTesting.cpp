/*
 * Loads the real riddle tables and a set of made-up story texts, so that story scenes can play
 * without the real chapters.
 */
#include "story/StoryTesting.h"

#include <filesystem>

#include "riddles/RiddleContent.h"
#include "story/StoryText.h"
#include "support/Program.h"

void StoryFixture::loadMadeUpLines() {
    std::string error;
    // The memo board that ends every story lists riddles.
    ASSERT_TRUE(loadRiddleTables(VELMORA_SOURCE_DIR "/content/riddles.txt", error)) << error;
    const std::string folder = makeTempFolder();
    std::string chapter;
    for (int step = 1; step <= 120; ++step) chapter += std::to_string(step) + " " + madeUpLine(step) + "\n";
    for (const char* file : {"story00", "story01", "story02", "story03", "story04"})
        writeFile(folder + "/" + file + ".txt", chapter);
    // A doubled backslash puts a backslash and an n into the file, which keeps an entry on one
    // line; a real line break ends the entry.
    writeFile(folder + "/opening.txt",
              "prologue It was a quiet morning.\\n\\nToo quiet.\n3 ...What is this?\n6 To: My Brother?\n"
              "7 What is this...\\nA code.\n8 Did she leave me a message?\n9 If I can solve the riddles,\\nthe "
              "truth will come out.\n");
    ASSERT_TRUE(StoryText::load(folder, error)) << error;
    // The folder can go only after load has read it.
    std::filesystem::remove_all(folder);
}
