/*
 * Supplies the frame sizes for parameterised layout tests and a readable name for each.
 */
#include "support/PhoneFrames.h"

std::vector<PhoneFrame> phoneFrames() { return {{432, 768}, {768, 1024}, {1080, 1920}, {1125, 2436}}; }

std::string phoneFrameName(const ::testing::TestParamInfo<PhoneFrame>& info) {
    return std::to_string(std::get<0>(info.param)) + "x" + std::to_string(std::get<1>(info.param));
}
