/*
 * Checks that a label's text follows its translation key: at once when the object is built, again
 * when the key is set with arguments, and not at all without a key. An object that has no Text
 * gets a logged complaint instead.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "ui/text/AutoTranslation.h"

namespace Zeb {
namespace {

SceneObject& MakeLabel(std::string_view fields) {
    Testing::LoadStartUpTables();
    const std::string json = R"({"rect": {}, "components": {"Text": {"text": "12"}, "AutoTranslation": )";
    // The two braces close "components" and the label itself, so `fields` must be one complete
    // JSON object.
    return Instantiate(Template("Label", Json::Parse(json + std::string(fields) + "}}"), nullptr));
}

TEST(AutoTranslation, TranslatesOnWakingAndWheneverTheKeyIsSet) {
    SceneObject& label = MakeLabel(R"({"m_Key": "CutPriceTitle"})");
    EXPECT_EQ(label.GetComponent<Text>()->text(), "Gold per cut");

    label.GetComponent<AutoTranslation>()->SetKeyValue("OfflineTimeDes", {"45"});
    EXPECT_EQ(label.GetComponent<Text>()->text(), "45 min");
}

TEST(AutoTranslation, LeavesALabelWithoutAKeyAlone) {
    EXPECT_EQ(MakeLabel("{}").GetComponent<Text>()->text(), "12");
}

TEST(AutoTranslation, ReportsAMissingLabel) {
    const Testing::LogCapture log;
    SceneObject::Create("Bare").AddComponent<AutoTranslation>().SetKey("CutPriceTitle");
    EXPECT_TRUE(log.Has("Not Find Text Componment On:Bare"));
}

}  // namespace
}  // namespace Zeb
