#include <gtest/gtest.h>

#include "app/AppTypes.h"
#include "support/Testing.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const Zeb::Testing::TemporaryFolder dataHome;
    Zeb::Testing::Isolate(dataHome.path());
    Zeb::RegisterAllTypes();
    return RUN_ALL_TESTS();
}
