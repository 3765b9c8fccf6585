/*
 * Checks that Nrbf writes and reads package tables exactly and refuses streams that are damaged.
 * Two sample files from another writer serve as the reference: content is written and compared
 * with their bytes, and the bytes are read and compared with the content. The tests for refusal
 * take the larger sample, change or shorten it and expect a BadDataError. Equality is checked on
 * the objects that ToObject returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "resources/bundles/AssetDataPackage.h"
#include "resources/nrbf/Nrbf.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using enum eResType;
using SerializeData = AssetDataPackage::SerializeData;
using namespace std::string_literals;

/// A stream made by an independent writer.
std::string Sample(const std::string& name) {
    return Files::Read(SourcePath("tests/resources/bundles/" + name)).value();
}

TEST(Nrbf, AgreesByteForByteWithAnIndependentWriter) {
    const std::pair<const char*, SerializeData> cases[] = {
        {"bundle-table-empty.bin", {"empty", {}, {}, 1}},
        {"bundle-table.bin",
         {"ui",
          {{"ui/atlas", {}, "0CC175B9C0F1B6A831C399E269772661", 638999999990000000, 2048},
           {"ui/panel", {"ui/atlas"}, "92EB5FFEE6AE2FEC3AD71C777531578F", 639000000000000000, 70000}},
          {{"ui/atlas", 0, kAssetBundle},
           {"ui/panel", 1, kAssetBundle},
           {"coin", 0, kABAsset},
           {"maskpanel", 1, kABAsset},
           {"lobby", 1, kABScene}},
          639000000000000000}},
    };
    for (const auto& [file, content] : cases) {
        // Comparing bytes also pins down the order and numbering of the records, which reading
        // back our own output would not show.
        EXPECT_EQ(AsText(Nrbf::Write(content.ToObject())), Sample(file));
        EXPECT_EQ(SerializeData::FromObject(Nrbf::Read(AsBytes(Sample(file))))->ToObject(), content.ToObject());
    }
}

TEST(Nrbf, LongTextsSurvive) {
    // The length in front of a text takes 7 bits a byte, so 127 needs one byte, 128 two and 20000
    // three.
    for (const std::size_t length : {127, 128, 20000}) {
        const Nrbf::Object object = SerializeData{std::string(length, 'k')}.ToObject();
        EXPECT_EQ(Nrbf::Read(Nrbf::Write(object)), object);
    }
}

TEST(Nrbf, RefusesWhatItDoesNotKnow) {
    // The s suffix keeps the zero bytes in these patterns; a plain literal would end at the first
    // one.
    const struct {
        std::string from, to, fault;
    } cases[] = {
        {"SerializeData", "SerializeEvil", "unknown class"},
        {"fileSize", "fileName", "other members"},
        {"\x09\x04\0\0\0"s, "\x09\x63\0\0\0"s, "leads nowhere"},
        {"\x09\x04\0\0\0"s, "\x09\x05\0\0\0"s, "wrong type"},
        {"\x09\x06\0\0\0"s, "\x09\x01\0\0\0"s, "wrong type"},
        {"\x06\x0e\0\0\0"s, "\x06\x0d\0\0\0"s, "used twice"},
        {"\x11\x10\0\0\0\x01\0\0\0"s, "\x11\x10\0\0\0\xff\xff\xff\x7f"s, "count is larger"},
        {"\x02ui\x09", "\xff\xff\xff\xff\x07", "ends too early"},
    };
    for (const auto& [from, to, fault] : cases) {
        std::string stream = Sample("bundle-table.bin");
        // Only the first place that matches is changed. If the sample no longer held the pattern,
        // replace would throw std::out_of_range, so a stale case can't pass unnoticed.
        stream.replace(stream.find(from), from.size(), to);
        EXPECT_THAT([&] { Nrbf::Read(AsBytes(stream)); },
                    testing::ThrowsMessage<BadDataError>(testing::HasSubstr(fault)));
    }
}

TEST(Nrbf, RefusesEveryTruncationAndAStreamThatBalloons) {
    const std::string stream = Sample("bundle-table.bin");
    // Each shorter length is tried, the empty stream included, so a missing check for the end
    // shows wherever it is.
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_THROW(Nrbf::Read(AsBytes(stream).first(size)), BadDataError) << size;
    }
    // A thousand equal texts of 10,000 characters make ten million once read. The stream is well
    // formed, so it is the size of the result that Read has to refuse.
    const SerializeData repeats{"k", {{"b", std::vector(1000, std::string(10000, 'x'))}}};
    EXPECT_THROW(Nrbf::Read(Nrbf::Write(repeats.ToObject())), BadDataError);
}

}  // namespace
}  // namespace Zeb::Testing
