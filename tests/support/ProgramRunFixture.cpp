/*
 * Gives each test a fresh folder and paths inside it; nothing is written at those paths here.
 */
#include "support/ProgramRunFixture.h"

#include <filesystem>

#include "support/EngineFixture.h"

void ProgramRunFixture::SetUp() {
    folder = makeTempFolder();
    script = folder + "/script.txt";
    trace = folder + "/trace.txt";
    save = folder + "/save";
}

void ProgramRunFixture::TearDown() { std::filesystem::remove_all(folder); }
