// Test main for rules: no QApplication, no display and no generated
// material, so these tests show that the rules stand on their own.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
