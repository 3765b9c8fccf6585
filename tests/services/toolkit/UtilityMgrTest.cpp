#include <cstdlib>

#include <gmock/gmock.h>

#include "services/toolkit/UtilityMgr.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

TEST(UtilityMgr, TheFirstListThatNamesTheLanguageGivesItsRatio) {
    const LogCapture log;
    // Spanish is in the lists of 0.6 and 0.36, English in those of 1 and 0.6.
    const std::pair<const char*, float> languages[] = {{"es_ES", 0.6F}, {"en_GB", 1}, {"sv_SE", 1}, {"tr_TR", 0.1F}};
    for (const auto& [locale, ratio] : languages) {
        setenv("LC_ALL", locale, 1);
        EXPECT_FLOAT_EQ(UtilityMgr::S()->getRatio(), ratio) << locale;
    }
    EXPECT_TRUE(log.Has("lang ==>Spanishratio ==>0.6"));
    EXPECT_TRUE(log.Has("nodic lang ==>Turkishratio ==>0.1"));
}

}  // namespace
}  // namespace Zeb::Testing
