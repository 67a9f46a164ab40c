#pragma once
// The save files a real runtime's formatter wrote (tests/data/nrbf), read by the record tests and
// the save command's.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace SaveFixture {

inline std::string Path(const std::string& name) {
    return std::string(TARNWICK_TEST_DATA) + "/nrbf/" + name;
}

inline std::string Read(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace SaveFixture
