// A test program for the runner itself: two cases that fail if they share a process or a data folder, one skipped,
// and four that fail in the ways the runner must tell apart. ctest runs it whole, as a person would.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/Runner.h"

namespace {

int s_CasesHere = 0;

void ExpectAlone() {
    EXPECT_EQ(++s_CasesHere, 1) << "another case ran in this process";
    const std::filesystem::path home = std::getenv("XDG_DATA_HOME");
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "another case left its data in " << home;
    std::ofstream(home / "left-behind") << "data";
}

TEST(Alone, First) {
    ExpectAlone();
}

TEST(Alone, Second) {
    ExpectAlone();
}

TEST(Skips, Always) {
    GTEST_SKIP() << "not here";
}

TEST(Fails, ByExpecting) {
    EXPECT_EQ(s_CasesHere, -1);
}

TEST(Fails, ByCrashing) {
    std::abort();
}

TEST(Fails, ByQuittingEarly) {
    std::exit(0);
}

TEST(Fails, ByHanging) {
    std::this_thread::sleep_for(std::chrono::minutes(10));
}

}  // namespace

int main(int argc, char** argv) {
    return Zeb::Testing::RunCases(
        argc, argv, [] {}, std::chrono::seconds(5));
}
