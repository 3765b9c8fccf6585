/*
 * Checks how assets are found, decoded, shared and refused, from single packed formats up to
 * bundles and whole packages. Bundles are encoded from BundleData and opened again, so the tests
 * pass through the real file layout. References inside an asset are resolved by name while it
 * loads. Damaged or replaced files are made in temporary folders, and a failed load mostly shows
 * as an empty result, with an exception for the packed formats.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Package.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "support/Testing.h"

namespace Zeb::Testing {

/// Settings that refer to other assets.
struct Notice : SettingsAsset {
    // Ties JSON keys to members. A string under either key is the name of an asset, which is
    // loaded along with the notice.
    static void Describe(Fields<Notice>& fields) {
        fields.Add("texts", &Notice::texts);
        fields.Add("next", &Notice::next);
    }

    std::vector<AssetRef<TextAsset>> texts;
    // A notice can refer to a notice, which makes a circle possible; loading must detect that
    // instead of recursing without end.
    AssetRef<Notice> next;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

AssetEntry Entry(std::string name, std::string_view kind, std::string_view text) {
    return {std::move(name), std::string(kind), ToBytes(text)};
}

AssetRef<Bundle> Open(const BundleData& data) {
    // Settings are decoded by class name, so Notice has to be registered before any bundle loads
    // one. Repeated registration must do no harm, as each call here does it again.
    SettingsAsset::Register<Notice>();
    return std::make_shared<Bundle>(BundleFile(data.Encode()));
}

TEST(Assets, ABuiltInAssetIsSharedWhileItIsHeld) {
    AssetRef<TextAsset> licence = Assets::Load<TextAsset>("Fonts/MainLicence");
    ASSERT_TRUE(licence);
    EXPECT_THAT(licence->text(), HasSubstr("Font License"));
    // Compares pointers: while one reference is held, a second load returns the same object and
    // does not decode anew.
    EXPECT_EQ(Assets::Load("Fonts/MainLicence"), licence);
    // The asset exists but is of another type, which gives an empty reference just as an unknown
    // name does.
    EXPECT_FALSE(Assets::Load<Template>("Fonts/MainLicence"));
    EXPECT_FALSE(Assets::Load("Fonts/None"));

    // The weak pointer expires with the last outside reference, which shows that the cache itself
    // does not keep an asset alive.
    const std::weak_ptr<Asset> watch = licence;
    licence.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(Assets, RequestsAreServedInLaterFramesAndKeepTheirBundleOpen) {
    // The returned request is dropped at once. Its throwing loader must not keep the requests
    // behind it from being served.
    LoadRequest::Start([]() -> AssetRef<Asset> { throw std::logic_error("nobody wants this any more"); });
    // The bundle is a temporary, so after this line the request alone can keep it open. The name
    // is found without regard to case, and the asset keeps the name it was stored under.
    const auto bundled = Open({"b", {}, {Entry("Note", AssetKind::TEXT, "hello")}})->LoadAssetAsync("note");
    const auto missing = Assets::LoadAsync("Fonts/None");
    EXPECT_FALSE(bundled->isDone());

    RunFrames(2);
    ASSERT_TRUE(bundled->asset());
    EXPECT_EQ(bundled->asset()->name(), "Note");
    // A request for a missing asset still finishes, so a caller must test the asset as well as
    // isDone.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}

TEST(Bundle, ItsAssetsReachItsDependenciesAndBuiltInAssets) {
    // Has to stay open while main loads, since main names its dependency by the text "shared" and
    // holds nothing else to find it by.
    const auto shared = Open({"shared",
                              {},
                              {Entry("Far", AssetKind::TEXT, "far"),
                               Entry("Frame", AssetKind::TEMPLATE, R"({"children": [{"name": "Title"}]})")}});
    const auto bundle =
        Open({"main",
              {"shared"},
              {Entry("Near", AssetKind::TEXT, "near"), Entry("Dialog", AssetKind::TEMPLATE, R"({"include": "Frame"})"),
               Entry("Notice", AssetKind::SETTINGS, R"({"texts": ["Near", "Far", "Fonts/MainLicence"]})")}});

    const auto notice = std::dynamic_pointer_cast<Notice>(bundle->LoadAsset("notice"));
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->texts,
                ElementsAre(bundle->LoadAsset("Near"), shared->LoadAsset("Far"), Assets::Load("Fonts/MainLicence")));
    const auto dialog = std::dynamic_pointer_cast<Template>(bundle->LoadAsset("Dialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->root().Find("Title"));
    // Dependencies serve references from inside the bundle; a direct load looks among the bundle's
    // own assets.
    EXPECT_FALSE(bundle->LoadAsset("Far"));
}

TEST(Bundle, ABadAssetIsLoggedWithItsPlaceEachTime) {
    // Open, but not named as a dependency by main, so its "Far" must stay out of reach in the
    // first case.
    const auto stranger = Open({"stranger", {}, {Entry("Far", AssetKind::TEXT, "")}});
    // The second case names an asset that exists but is no Notice. In the fourth the fault lies
    // one asset deeper, and the message names the field and the asset that led to it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"texts": ["Far"]})", "there is no asset \"Far\""},
        {R"({"next": "Fonts/MainLicence"})", "next: there is no asset"},
        {R"({"next": "Notice"})", "\"Notice\" refers to itself"},
        {R"({"next": "Odd"})", "next: \"Odd\": nothing decodes"},
        {R"({"type": "Poster"})", "unknown settings class \"Poster\""},
    };
    for (const auto& [json, fault] : cases) {
        const LogCapture log;
        const auto bundle = Open({"main", {}, {Entry("Notice", AssetKind::SETTINGS, json), Entry("Odd", "odd", "")}});
        EXPECT_FALSE(bundle->LoadAsset("Notice"));
        // A failure is not remembered: the second load tries again and logs the same fault again.
        EXPECT_FALSE(bundle->LoadAsset("Notice"));
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(fault), HasSubstr(fault)));
    }
}

TEST(Bundle, ATruncatedFileIsRefused) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "bundle";
    const Bytes whole = BundleData{"b", {"d"}, {Entry("N", AssetKind::TEXT, "hi")}}.Encode();
    ASSERT_TRUE(Files::WriteSafely(path, AsText(whole)));
    EXPECT_THAT(Bundle::LoadFromFile(path)->assetNames(), ElementsAre("N"));
    // The condition lowers size before the body runs, so every length from one byte short down to
    // 0 is tried without wrapping below zero.
    for (std::size_t size = whole.size(); size-- > 0;) {
        std::filesystem::resize_file(path, size);
        EXPECT_FALSE(Bundle::LoadFromFile(path)) << size;
    }
}

TEST(Bundle, StaysReadableWhenAnUpdateReplacesItsFile) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "bundle";
    std::vector<AssetRef<Bundle>> versions;
    for (const char* text : {"old", "newer"}) {
        ASSERT_TRUE(
            Files::WriteSafely(path, AsText(BundleData{"b", {}, {Entry("N", AssetKind::TEXT, text)}}.Encode())));
        versions.push_back(Bundle::LoadFromFile(path));
    }
    // Nothing was read from the first bundle before its path was replaced, so "old" must come from
    // the file it opened, not from the path. The texts differ in length, so old offsets would not
    // fit the new file.
    EXPECT_EQ(dynamic_cast<TextAsset&>(*versions[0]->LoadAsset("N")).text(), "old");
    EXPECT_EQ(dynamic_cast<TextAsset&>(*versions[1]->LoadAsset("N")).text(), "newer");
}

TEST(PackedFormats, DataThatWouldLeadOutOfBoundsIsRefused) {
    EXPECT_EQ(MeshData::Decode(MeshData{{{}, {}, {}}, {0, 1, 2}}.Encode()).vertices.size(), 3);
    // Three vertices allow the indices 0 to 2, so 3 would read past the end.
    EXPECT_THROW(MeshData::Decode(MeshData{{{}, {}, {}}, {0, 1, 3}}.Encode()), BadDataError);
    EXPECT_THROW(ImageData::Decode(ImageData{2, 2, Bytes(15)}.Encode()), BadDataError);
    // A 2 by 2 image needs 2 * 2 * 4 = 16 bytes. Here -2 * -2 * 4 is 16 as well, so checking the
    // product alone would let negative sides through.
    EXPECT_THROW(ImageData::Decode(ImageData{-2, -2, Bytes(16)}.Encode()), BadDataError);
    EXPECT_THROW(SoundData::Decode(SoundData{8000, 0, {1}}.Encode()), BadDataError);
    // One sample cannot fill a frame of two channels.
    EXPECT_THROW(SoundData::Decode(SoundData{8000, 2, {1}}.Encode()), BadDataError);
}

TEST(Package, DamageIsNoticed) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "damaged.apk";
    const std::string entry = "assets/Resources/Fonts/MainLicence.text";
    std::string archive = Files::Read(Package::MainPath()).value();
    // Flips one bit of the entry's content. The content can be found in the archive because it is
    // stored uncompressed; were it not found, at would throw.
    archive.at(archive.find(AsText(Package::Main()->Read(entry).value()))) ^= 1;
    ASSERT_TRUE(Files::WriteSafely(path, archive));
    // The directory is intact, so the entry is still listed, but reading it fails.
    EXPECT_TRUE(Package::Open(path)->Contains(entry));
    EXPECT_FALSE(Package::Open(path)->Read(entry));

    // A zip keeps its directory at the end, so half the file has none and cannot be opened.
    std::filesystem::resize_file(path, archive.size() / 2);
    EXPECT_FALSE(Package::Open(path));
}

/// A zip whose entries are stored as they are, as the game's bundles are.
void WriteArchive(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_TRUE(archive);
    for (const auto& [name, text] : entries) {
        // The final 0 tells libzip not to free the buffer. It reads the text at zip_close, so the
        // entries must live until then.
        const zip_int64_t index = zip_file_add(
            archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), ZIP_FL_OVERWRITE);
        ASSERT_EQ(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Written over in place, its directory points into another file: that is told once, and nothing more is read from it.
// Replaced by a rename, the open file stays as it was and goes on being read.
TEST(Package, AFileWrittenOverWhileOpenIsToldOnceAndNoLongerRead) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "game.apk";
    const std::filesystem::path other = folder.path() / "other.apk";
    std::vector<std::filesystem::path> told;
    // The handler is shared by all packages and refers to a local of this test, so it is cleared
    // at the end.
    Package::onChanged() = [&](const std::filesystem::path& changed) { told.push_back(changed); };
    // Another build: its first entry lies where the old one did, with other bytes.
    WriteArchive(other, {{"a", "ONE"}, {"b", "two"}, {"c", "three"}});
    // The rename must come last, since it uses up the other archive that the first change copies
    // from.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"copied over it",
         [&] { std::filesystem::copy_file(other, path, std::filesystem::copy_options::overwrite_existing); }},
        {"cut short", [&] { std::filesystem::resize_file(path, 0); }},
        {"renamed over it", [&] { std::filesystem::rename(other, path); }},
    };
    for (const auto& [name, change] : changes) {
        told.clear();
        WriteArchive(path, {{"a", "one"}, {"b", "two"}});
        const std::unique_ptr<Package> package = Package::Open(path);
        ASSERT_EQ(package->Read("b"), ToBytes("two")) << name;
        change();
        const bool renamed = std::string_view(name) == "renamed over it";
        // Two bytes from offset 1 of "one" are "ne". The read of "b" below fails as well, yet told
        // must hold the path once.
        EXPECT_EQ(package->ReadPart("a", 1, 2), renamed ? ToBytes("ne") : Bytes()) << name;
        EXPECT_EQ(package->Read("b"), renamed ? std::optional(ToBytes("two")) : std::nullopt) << name;
        EXPECT_EQ(told, renamed ? std::vector<std::filesystem::path>() : std::vector{path}) << name;
    }
    Package::onChanged() = nullptr;
}

}  // namespace
}  // namespace Zeb::Testing
