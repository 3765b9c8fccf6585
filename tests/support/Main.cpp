#include "app/AppTypes.h"
#include "support/Runner.h"

int main(int argc, char** argv) {
    // ctest's own limit, so that a case that hangs fails alike however it is run.
    return Zeb::Testing::RunCases(argc, argv, &Zeb::RegisterAllTypes, std::chrono::seconds(ZEB_TEST_TIMEOUT));
}
