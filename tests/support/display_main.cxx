// Test main for the programs whose tests need a display: each run gets a private X server.
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    xvfb_server server;
    if (!server.start(false)) {
        std::fprintf(stderr, "%s\n", server.error().c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
