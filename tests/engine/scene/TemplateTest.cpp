/*
 * Builds templates from JSON text, copies them into the scene and checks the objects that result.
 * The fixture is the source of included templates too: Make hands it to the Template, which asks
 * ReadTemplate for each include, so no file is read. Prop and Door name their fields in Describe,
 * and the constructor registers both types before a test parses its text. Faults in the text come
 * out of Make as a JsonError, before anything is instantiated.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

// The values have a gap, so a member's place in the list is not its value.
ZEB_ENUM(Finish, Matt, Gloss = 5);

struct Prop : Component {
    static void Describe(Fields<Prop>& fields) { fields.Add("label", &Prop::label); }
    std::string label;
};

struct Door : Prop {
    static void Describe(Fields<Door>& fields) {
        // Brings in label; without it a Door's "label" would be an unknown field.
        fields.Inherit<Prop>();
        fields.Add("finish", &Door::finish);
        fields.Add("hinges", &Door::hinges);
        fields.Add("house", &Door::house);
    }
    Finish finish = Finish::Matt;
    // Written in the text as object names, looked up from the Door's own object: "Hinge" is its
    // child, "." itself and ".." its parent.
    std::vector<Handle<Prop>> hinges;
    Handle<SceneObject> house;
};

class TemplateTest : public testing::Test, public AssetSource {
protected:
    TemplateTest() { RegisterComponents<Prop, Door>(); }

    AssetRef<Asset> Load(std::string_view, std::type_index) override { return nullptr; }
    Json ReadTemplate(std::string_view path) override {
        if (path == "Loop") return Json::Parse(R"({"children": [{"include": "Loop"}]})");
        // The empty result is how a path is said to hold no template.
        if (path != "Parts/Door") return {};
        // "$size" alone stands for the parameter's value, here a number that sets all three axes,
        // while "${room}" is put into the text around it. The values given here hold where an
        // include passes none.
        return Json::Parse(R"({
            "parameters": {"room": "hall", "size": 1},
            "scale": "$size",
            "components": {"Door": {"label": "to the ${room}", "finish": "Gloss", "hinges": ["Hinge"]}},
            "children": [{"name": "Hinge", "components": {"Prop": {"label": "iron"}}}]})");
    }
    AssetRef<Template> Make(std::string_view text) {
        return std::make_shared<Template>("Town/House", Json::Parse(text), this);
    }
};

TEST_F(TemplateTest, IncludesOverridesAndCopiesWithItsReferences) {
    // "Back" adds to the Door component of the included template instead of replacing it: house
    // and enabled come from here, and the finish stays Gloss.
    const auto house = Make(R"({"layer": 5, "children": [
        {"include": "Parts/Door"},
        {"include": "Parts/Door", "name": "Back", "with": {"room": "yard", "size": 2},
         "components": {"Door": {"house": "House", "enabled": false}},
         "overrides": {"Hinge": {"components": {"Prop": {"label": "brass"}}}}}]})");
    EXPECT_EQ(Scene::CountObjects(), 0U);

    SceneObject& copy = Instantiate(*house);
    // An include without a name of its own is called after the last part of its path, so
    // "Parts/Door" becomes "Door".
    const Door* front = copy.Find("Door")->GetComponent<Door>();
    const Door* back = copy.Find("Back")->GetComponent<Door>();
    EXPECT_EQ(front->label, "to the hall");
    EXPECT_EQ(front->hinges.at(0)->label, "iron");
    EXPECT_TRUE(front->isActiveAndEnabled());
    EXPECT_EQ(back->label, "to the yard");
    EXPECT_EQ(back->finish, Finish::Gloss);
    EXPECT_EQ(back->transform().localScale(), Vec3(2));
    EXPECT_EQ(back->hinges.at(0)->label, "brass");
    // The reference leads to the hinge of this copy, not to the one in front, though both come
    // from the same text.
    EXPECT_EQ(&back->hinges.at(0)->object(), copy.Find("Back/Hinge"));
    // The layer is set on the root alone and reaches the children from there.
    EXPECT_EQ(back->object().layer(), 5);
    EXPECT_FALSE(back->enabled());

    // A reference that leads out of what is copied stays as it is.
    EXPECT_EQ(Instantiate(back->object()).GetComponent<Door>()->house.get(), &copy);
}

TEST_F(TemplateTest, AFaultNamesTheFileAndThePlace) {
    // In the case with two hinges the first, ".", is accepted, since A's Door is a Prop as well.
    // The second, "..", is the root, which has none, so the message names index 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "components": {"Window": {}}})", R"(House: A: unknown component "Window")"},
        {R"({"name": "A", "colour": 1})", R"(House: A: unknown member "colour")"},
        {R"({"name": "A", "components": {"Door": {"knob": 1}}})", R"(House/A: Door: unknown field "knob")"},
        {R"({"name": "A", "components": {"Door": {"finish": "Wet"}}})",
         "House/A: Door: finish: no Finish is called Wet"},
        {R"({"name": "A", "components": {"Door": {"house": "Barn"}}})", R"(house: there is no object "Barn")"},
        {R"({"name": "A", "components": {"Door": {"hinges": [".", ".."]}}})", "hinges: [1]: House has no Prop"},
        {R"({"include": "Parts/Roof"})", "include Parts/Roof: there is no such template"},
        {R"({"include": "Parts/Door", "with": {"rom": 1}})", R"(unknown parameter "rom")"},
        {R"({"include": "Parts/Door", "overrides": {"Lock": {}}})", R"(no child "Lock")"},
        {R"({"include": "Loop"})", "includes itself"},
    };
    for (const auto& [child, message] : cases) {
        // The doubled braces are fmt's way to write single ones. Each case becomes the one child
        // of a root that is named House after the template's path.
        const std::string text = fmt::format(R"({{"children": [{}]}})", child);
        EXPECT_THAT([&] { Make(text); },
                    testing::ThrowsMessage<JsonError>(
                        testing::AllOf(testing::StartsWith("template Town/House: "), testing::HasSubstr(message))));
    }
}

TEST_F(TemplateTest, ScenesReplaceOrJoinAllButWhatIsKept) {
    const auto scene = Make(R"({"children": [{"name": "Tree"}, {"name": "Rock"}]})");
    SceneObject::Create("Old");
    SceneObject& kept = SceneObject::Create("Kept");
    kept.KeepAcrossScenes();
    Scene::Load(*scene, SceneLoadMode::Add);
    // Old, Kept, Tree and Rock: the root of the scene's template is not made into an object.
    EXPECT_EQ(Scene::CountObjects(), 4U);

    // The task belongs to the kept object because a task ends with its owner, and the load
    // destroys the others. Old is still there when StartTask returns, so the exchange falls in a
    // later frame.
    const TaskHandle loading = kept.AddComponent<Prop>().StartTask(Scene::LoadOverFrames(scene));
    EXPECT_TRUE(Scene::Find("Old"));
    ASSERT_TRUE(RunUntil([&] { return loading.isDone(); }));
    EXPECT_FALSE(Scene::Find("Old"));
    EXPECT_TRUE(Scene::Find("Tree"));
    EXPECT_EQ(Scene::CountObjects(), 3U);
}

}  // namespace
}  // namespace Zeb::Testing
