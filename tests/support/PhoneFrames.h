#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

// The device frames (width, height in pixels) a layout must fit, from 4:3 to 19.5:9.
using PhoneFrame = std::tuple<int, int>;
std::vector<PhoneFrame> phoneFrames();
// A test name for a frame: "1080x1920".
std::string phoneFrameName(const ::testing::TestParamInfo<PhoneFrame>& info);
