/*
 * Sets environment variables, which last for the whole process, and checks the language and the
 * data folder that Device derives from them, then which addresses it opens.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/system/Device.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

TEST(Device, ReadsTheLanguageFromTheLocale) {
    // The code before the country is matched whole: "fil" is not taken for "fi". For Chinese the
    // country chooses the script.
    const std::pair<const char*, std::string_view> cases[] = {
        {"C.UTF-8", "English"},
        {"fi_FI@euro", "Finnish"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"zh", "Chinese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_HK", "ChineseTraditional"},
        {"fil_PH", "Unknown"},
        {".UTF-8", "Unknown"},
    };
    // A decoy: LC_ALL goes before LANG, so German must not turn up, not even for a locale that
    // names no language.
    setenv("LANG", "de_DE", 1);
    for (const auto& [locale, language] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(LanguageName(Device::Language()), language) << locale;
    }
}

TEST(Device, KeepsDataInTheHomeFolderByDefault) {
    const TemporaryFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Device::DataFolder(), home.path() / ".local/share/zeb");
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / ".local/share/zeb"));
}

TEST(Device, OpensPagesButNoLocalFiles) {
    for (const char* url : {"https://a.test/", "file:///bin/sh", "/tmp/x.desktop", "--help", "", "market://details"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://a.test/", "market://details"));
}

}  // namespace
}  // namespace Zeb::Testing
