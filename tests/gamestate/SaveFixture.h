#pragma once
// The save files a real runtime's formatter wrote, shared by the record tests.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace SaveFixture {

inline std::string Read(const std::string& name) {
    std::ifstream in(std::string(TARNWICK_TEST_DATA) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace SaveFixture
