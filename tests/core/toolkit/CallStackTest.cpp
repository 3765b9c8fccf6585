/*
 * Checks that the call chain text runs from the outermost caller inward and omits the
 * ResponseWrite frame, although Outer reaches Inner through it.
 */
#include <gmock/gmock.h>

#include "core/toolkit/CallStack.h"

namespace Zeb {

struct CallStackProbe {
    static std::string Outer() { return ResponseWrite(); }
    static std::string ResponseWrite() { return Inner(); }
    static std::string Inner() { return Helper::GetStackTraceModelName(); }
};

TEST(CallStackTest, NamesTheCallersFromTheOutermostIn) {
    EXPECT_THAT(CallStackProbe::Outer(), testing::EndsWith("()->CallStackProbe::Outer()->CallStackProbe::Inner()"));
}

}  // namespace Zeb
