// Test main for the programs whose tests need a display: each run gets a private X server.
#include "private_home.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    xvfb_server server;
    if (!server.start(false)) {
        std::fprintf(stderr, "%s\n", server.error().c_str());
        return 1;
    }
    // The program's settings, and the file chooser's, go to a home of this run's own.
    const std::string home = use_fresh_home();
    if (home.empty()) {
        std::fprintf(stderr, "cannot make a home folder for the tests\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
