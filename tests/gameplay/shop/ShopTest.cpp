/*
 * Runs the real shop template on a small screen and reads its rows back as short strings, such as
 * "LV 1, Gold per cut : 1, Red 10". The fixture loads the player first, then builds the panel and
 * puts the shop in it. Tests change the player or tap a button, and RowOf scrolls to a row and
 * lets frames pass before its texts are read. Comparing one string per row checks title, button
 * colour, label and state together.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "gameplay/player/PlayerFixture.h"
#include "gameplay/shop/ButtonUpdater.h"
#include "gameplay/shop/ItemButton.h"
#include "gameplay/shop/UpgradeButton.h"
#include "gameplay/shop/UpgradeTableControl.h"
#include "support/Tables.h"
#include "support/Touch.h"
#include "tables/language/I18Mgr.h"

namespace Zeb::Testing {
namespace {

// The root, and with it the panel, is on layer 5, the one layer that the camera draws. The canvas
// names that camera, which taps and drawing both depend on.
constexpr std::string_view SCREEN = R"({"layer": 5, "children": [
    {"name": "Eye", "components": {"Camera": {"orthographic": true, "orthographicSize": 6.4, "layers": [5]}}},
    {"name": "Panel", "rect": {}, "components": {
        "Canvas": {"camera": "Eye"}, "GraphicRaycaster": {}, "ShopPanel": {"m_SpritesData": ["Sprites/SpritesData"]}}}]})";

// Adds nothing to AbstractPanel; it exists so that SCREEN can name a panel component and Init can
// be given one.
class ShopPanel final : public AbstractPanel {};

/// The shipped shop of a new player, alone on the screen.
class ShopTest : public PlayerFixture, private AssetSource {
protected:
    // The order matters: the player must exist before the shop reads it, and ShopPanel must be
    // registered before SCREEN, which names it, is instantiated. The qualified call is needed
    // because the private Load below hides the fixture's.
    ShopTest() {
        PlayerFixture::Load();
        RegisterComponents<ShopPanel>();
        SceneObject& panel = *Instantiate(Template("Screen", Json::Parse(SCREEN), this)).Find("Panel");
        m_Shop = Instantiate(*Assets::Load<Template>("UI/Shop/Shop"), &panel).GetComponent<UpgradeTableControl>();
        m_Shop->Init(panel.GetComponent<ShopPanel>());
        RunFrames();
    }

    // Makes every test here fail if a warning was logged. As m_Log is a member, it is already
    // listening when the constructor body builds the shop.
    void TearDown() override { EXPECT_EQ(m_Log.lines(Severity::Warning), std::vector<std::string>{}); }

    SceneObject& Part(std::string_view field) const { return FieldObject(*m_Shop, field); }

    /// Scrolls the row into view.
    template <class Row>
    Row& RowOf(std::string_view listField, int index) const {
        // Jump2Index counts from the other end of the list: with 5 rows, row 0 is asked for as 5
        // and row 4 as 1. GetCellRootByIndex takes the plain index. The two frames in between let
        // the list lay out the cell, so the row is fetched after them.
        IUListView& list = *Part(listField).GetComponent<IUListView>();
        list.Jump2Index(list.GetDataCount() - index);
        RunFrames(2);
        const Handle<RectTransform> cell = list.GetCellRootByIndex(index);
        return *cell->GetComponent<Row>();
    }

    /// The action button as the player sees it, such as "Red 10".
    static std::string LookOf(const ShopButton& row, const Text& label) {
        // Cuts the sprite's name down to its ending: "HomePaneUpgradeButtonRed" becomes "Red". The
        // suffixes are read from separate places, the button's interactable flag and the icon's
        // material, so a row that is disabled but not grey can be told apart.
        constexpr std::string_view PREFIX = "HomePaneUpgradeButton";
        const std::string& sprite = row.m_ButtonBg->sprite()->name();
        return sprite.substr(sprite.find(PREFIX) + PREFIX.size()) + " " + label.text() +
               (row.m_ActionButton->interactable() ? "" : " disabled") +
               (row.m_CenterImage->material()->GetFloat("_Toggle") > 0 ? " grey" : "");
    }

    std::string Upgrade(int index) const {
        const auto& row = RowOf<UpgradeButton>("m_PropertyListView", index);
        return row.m_LevelTitleText->text() + ", " + row.m_ValueText->text() + ", " + LookOf(row, *row.m_CostText);
    }

    std::string Item(std::string_view listField, int index) const {
        const auto& row = RowOf<ItemButton>(listField, index);
        // The mark is an object of its own, independent of the label "Used", and the tests expect
        // both to agree.
        return row.TitleText->text() + ", " + LookOf(row, *row.m_ActionButtonText) +
               (row.m_UsingImage->activeSelf() ? " marked" : "");
    }

    LogCapture m_Log;
    Handle<UpgradeTableControl> m_Shop;

private:
    // SCREEN names assets by path, and they are served from the shipped ones. The requested type
    // is not looked at.
    AssetRef<Asset> Load(std::string_view path, std::type_index) override { return Assets::Load(path); }
    Json ReadTemplate(std::string_view) override { return {}; }
};

TEST_F(ShopTest, ShowsOneListAtATime) {
    const auto shown = [&] {
        std::string lists;
        // The names of visible lists are strung together, so two lists open at once, or none,
        // would fail the comparison as well.
        for (const char* field : {"m_PropertyListView", "m_FruitListView", "m_WeaponListView"}) {
            if (Part(field).activeSelf()) lists += field;
        }
        return lists;
    };
    EXPECT_EQ(shown(), "m_PropertyListView");
    Tap(Part("m_WeaponButton"));
    EXPECT_EQ(shown(), "m_WeaponListView");
    Tap(Part("m_FruitButton"));
    EXPECT_EQ(shown(), "m_FruitListView");
    // The same switch must work from an event, with no tap on a tab.
    EventSystem::S()->Send(EventID::OnChooseUpgradeButton);
    EXPECT_EQ(shown(), "m_PropertyListView");
}

TEST_F(ShopTest, AnUpgradeRowFollowsTheGold) {
    player().AddGoldCount(9, false);
    EXPECT_EQ(Upgrade(0), "LV 1, Gold per cut : 1, Gray 10 disabled grey");
    player().AddGoldCount(1, false);
    EXPECT_EQ(Upgrade(0), "LV 1, Gold per cut : 1, Red 10");
    // Spends the 10 gold: level 2 doubles the value to 2, and the next level costs 21, which an
    // empty purse cannot pay, so the button goes grey.
    Tap(RowOf<UpgradeButton>("m_PropertyListView", 0).m_ActionButton->object());
    EXPECT_EQ(Upgrade(0), "LV 2, Gold per cut : 2, Gray 21 disabled grey");
}

TEST_F(ShopTest, AnUpgradeRowFollowsPrizeLevelsAndRebirth) {
    // 49 levels on top of the first make 50, without any gold being spent.
    upgrade(UpgradeType::CutPrice).AddLevel(49);
    EXPECT_EQ(Upgrade(0), "LV 50, Gold per cut : 5.34K, Gray 583.00K disabled grey");
    // Far more levels than there are. The row says MAX, stays disabled and still shows a cost.
    upgrade(UpgradeType::CriticalChance).AddLevel(1000);
    EXPECT_EQ(Upgrade(1), "MAX, Critical chance : 50%, Gray 58 disabled grey");

    player().Reborn(false);
    EXPECT_EQ(Upgrade(0), "LV 1, Gold per cut : 1, Gray 10 disabled grey");
}

TEST_F(ShopTest, WeaponRowsShowEveryState) {
    const auto row = [&](int index) { return Item("m_WeaponListView", index); };
    Tap(Part("m_WeaponButton"));
    player().AddDiamondCount(59);
    // Counts one of the two videos, which the row then shows as 1/2.
    weapon(TWO_VIDEO_WEAPON).Unlock(false);
    EXPECT_EQ(row(0), "Kitchen Knife, Green Used disabled marked");

    // Unlocking also takes the weapon into use, so the mark leaves the knife, whose button turns
    // back into an enabled "Use".
    weapon(GOLD_WEAPON).Unlock(true);
    EXPECT_EQ(row(0), "Kitchen Knife, Red Use");
    EXPECT_EQ(row(GOLD_WEAPON), "Cleaver, Green Used disabled marked");
    EXPECT_EQ(row(TWO_VIDEO_WEAPON), "Saw, Yellow 1/2");
    EXPECT_EQ(row(3), "Axe, Gray 154.00K disabled grey");
    EXPECT_EQ(row(DIAMOND_WEAPON), "Katana, Gray 60 disabled grey");
    // 59 diamonds were one short of the price; the 60th must turn the row red without the tab
    // being reopened.
    player().AddDiamondCount(1);
    EXPECT_EQ(row(DIAMOND_WEAPON), "Katana, Red 60");
}

TEST_F(ShopTest, FruitWonWhileItsTabIsHiddenShowsAsUsed) {
    // The fruit list is hidden at this point, so the row has to be right when its tab is opened
    // later.
    fruit(GOLD_FRUIT).Unlock(true);
    Tap(Part("m_FruitButton"));
    EXPECT_EQ(Item("m_FruitListView", GOLD_FRUIT), "Orange, Green Used disabled marked");
}

TEST_F(ShopTest, ItemRowsSpeakThePlayersLanguage) {
    const auto label = [&](int index) {
        return RowOf<ItemButton>("m_WeaponListView", index).m_ActionButtonText->text();
    };
    // The language is switched first, then the tables are loaded, and the weapon tab is opened
    // last, so its rows are read with the new texts in place.
    I18Mgr::S()->SwitchLanguage(SystemLanguage::ChineseSimplified);
    LoadStartUpTables();
    Tap(Part("m_WeaponButton"));
    weapon(GOLD_WEAPON).Unlock(true);
    EXPECT_EQ(label(0), "使用");
    EXPECT_EQ(label(GOLD_WEAPON), "使用中");
}

TEST(ButtonUpdaterTest, AnUnknownClassIsReportedOnce) {
    const LogCapture log;
    EXPECT_EQ(ButtonUpdater::GetUpdater("Zeb.Nobody"), nullptr);
    // The second lookup must also give null but stay silent, so the log holds one message, not
    // two.
    EXPECT_EQ(ButtonUpdater::GetUpdater("Zeb.Nobody"), nullptr);
    EXPECT_EQ(log.Count("Not Find ButtonUpdater Class:Zeb.Nobody"), 1);
}

}  // namespace
}  // namespace Zeb::Testing
