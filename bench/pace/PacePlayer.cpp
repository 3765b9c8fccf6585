// zeb-pace: a scripted player shows the pace of the game. It plays the real game, offscreen on the simulated clock,
// taps the road twice a second, watches no video and buys the cheapest thing it can pay for with gold, a rebirth
// included, through the home screen as a player's finger would. It prints when things first happen and how long it
// ever waited with nothing to buy, and exits 1 when the pace misses its aims.
//
//     zeb-pace [--minutes N] [--log]

#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "app/AppTypes.h"
#include "app/ApplicationMgr.h"
#include "engine/render/Screen.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "gameplay/shop/ShopButton.h"
#include "gameplay/shop/UpgradeTableControl.h"
#include "support/Ads.h"
#include "support/Game.h"
#include "support/Touch.h"
#include "tables/game/TDRebornTable.h"
#include "ui/lists/IUListView.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Pace {
namespace {

using namespace Testing;

constexpr double TAP_INTERVAL = 0.5;
/// Where the blade meets the fruit, as fractions of the screen from its top left.
constexpr Vec2 ROAD{0.5F, 0.45F};
/// A list is turned this far at a time while the player looks for a row.
constexpr float WHEEL_STEP = 1;
constexpr int MOST_WHEEL_TURNS = 40;
/// How long a list takes to come to rest after a turn of the wheel.
constexpr double WHEEL_SETTLE = 0.3;
constexpr double MOST_WAIT_FOR_A_PANEL = 5;

/// The aims, in seconds.
constexpr double FIRST_UPGRADE_AIM = 15;
constexpr double FIRST_LEVEL_UP_AIM = 60;
constexpr double LONGEST_WAIT_AIM = 180;
constexpr double FIRST_REBIRTH_EARLIEST = 20 * 60;
constexpr double FIRST_REBIRTH_LATEST = 40 * 60;
constexpr double FIRST_HOUR = 60 * 60;

PlayerInfo& Player() {
    return *PlayerInfoMgr::data();
}

AbstractPanel* OpenPanel(UIKey id) {
    AbstractPanel* panel = UIMgr::S()->FindPanel(id);
    return panel && panel->hasOpen() ? panel : nullptr;
}

/// One thing in the shop, with its price in gold.
struct Purchase {
    enum Kind { Upgrade, Fruit, Weapon, Rebirth } kind;
    int index;
    BigInteger price;
};

/// The cheapest thing that gold can buy now or later; none when the shop has nothing left for gold.
std::optional<Purchase> Cheapest() {
    std::optional<Purchase> best;
    const auto consider = [&](Purchase::Kind kind, int index, const BigInteger& price) {
        if (!best || price < best->price) best = Purchase{kind, index, price};
    };
    const PlayerInfo& player = Player();
    for (int i = 0; i < std::ssize(player.m_UpgradeInfoList); ++i) {
        const UpgradeInfo& upgrade = *player.m_UpgradeInfoList[i];
        if (!upgrade.IsMaxLevel()) consider(Purchase::Upgrade, i, BigInteger(upgrade.GetCost()));
    }
    const auto items = [&](Purchase::Kind kind, const auto& list) {
        for (const auto& item : list) {
            if (!item->GetIsUnlock() && item->GetIsNeedGold() && !item->GetIsNeedDiamond()) {
                consider(kind, item->GetIndex(), BigInteger(item->GetGoldAndDiamondCost()));
            }
        }
    };
    items(Purchase::Fruit, player.m_FruitInfoList);
    items(Purchase::Weapon, player.m_WeaponInfoList);
    if (player.m_ReBornCount < TDRebornTable::count()) {
        if (const auto life = TDRebornTable::GetDataByRebornCount(player.m_ReBornCount)) {
            // The rebirth asks for more gold than its price.
            consider(Purchase::Rebirth, 0, BigInteger(life->cost) + BigInteger(1));
        }
    }
    return best;
}

/// What the purchase is counted as: the upgrade's name, or its kind.
std::string KindOf(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Upgrade: return EnumName(Player().m_UpgradeInfoList[purchase.index]->GetUpgradeType());
        case Purchase::Fruit: return "fruit";
        case Purchase::Weapon: return "weapon";
        case Purchase::Rebirth: return "rebirth";
    }
    return {};
}

AbstractPanel& Home() {
    AbstractPanel* home = OpenPanel(UIID::HomePanel);
    if (!home) throw std::runtime_error("The home screen is gone");
    return *home;
}

void TapRoad() {
    TapAt(Vec2(ROAD.x, 1 - ROAD.y) * Screen::size());
}

int FirstShownIndex(const IUListView& list) {
    for (int index = 0; index < list.GetDataCount(); ++index) {
        if (list.GetCellRootByIndex(index)) return index;
    }
    return 0;
}

/// A row's action button, once the wheel has brought it where a finger reaches it; null if it never comes.
SceneObject* BringIntoView(SceneObject& listObject, int index) {
    const IUListView& list = *listObject.GetComponent<IUListView>();
    for (int turn = 0; turn < MOST_WHEEL_TURNS; ++turn) {
        const RectTransform* root = list.GetCellRootByIndex(index);
        const ShopButton* row = root ? root->object().GetComponentInChildren<ShopButton>() : nullptr;
        SceneObject* button = row ? &FieldObject(*row, "m_ActionButton") : nullptr;
        if (button && IsReachable(*button)) return button;
        const bool above = button ? CenterOf(*button).y > CenterOf(listObject).y : FirstShownIndex(list) > index;
        TurnWheel(listObject, above ? WHEEL_STEP : -WHEEL_STEP);
        RunFor(WHEEL_SETTLE);
    }
    return nullptr;
}

bool Reborn() {
    Tap(FieldObject(Home(), "m_RebornButton"));
    if (!RunUntil([] { return OpenPanel(UIID::RebornPanel) != nullptr; }, MOST_WAIT_FOR_A_PANEL)) return false;
    RunFor(TAP_INTERVAL);
    Tap(FieldObject(*OpenPanel(UIID::RebornPanel), "m_NormalRebornButton"));
    return RunUntil([] { return OpenPanel(UIID::RebornPanel) == nullptr; }, MOST_WAIT_FOR_A_PANEL);
}

/// Through the shop's row, or the rebirth dialog. False when the finger could not reach it.
bool Buy(const Purchase& purchase) {
    if (purchase.kind == Purchase::Rebirth) return Reborn();
    static constexpr std::pair<const char*, const char*> TABS[] = {
        {"m_ProperButton", "m_PropertyListView"},
        {"m_FruitButton", "m_FruitListView"},
        {"m_WeaponButton", "m_WeaponListView"},
    };
    const auto& [tab, list] = TABS[purchase.kind];
    const Component& shop = *Home().object().GetComponentInChildren<UpgradeTableControl>();
    Tap(FieldObject(shop, tab));
    SceneObject* button = BringIntoView(FieldObject(shop, list), purchase.index);
    if (!button) return false;
    Tap(*button);
    return true;
}

void TakeLevelUpReward() {
    Tap(FieldObject(Home(), "m_GetRewardButton"));
    if (!RunUntil([] { return OpenPanel(UIID::LevelUpPanel) != nullptr; }, MOST_WAIT_FOR_A_PANEL)) return;
    RunFor(TAP_INTERVAL);
    if (AbstractPanel* panel = OpenPanel(UIID::LevelUpPanel)) Tap(FieldObject(*panel, "m_NormalGetButton"));
    (void)RunUntil([] { return OpenPanel(UIID::LevelUpPanel) == nullptr; }, MOST_WAIT_FOR_A_PANEL);
}

/// The buttons that a player who wants to get on with cutting taps on the dialogs that open on their own.
constexpr std::pair<UIID, const char*> WAYS_OUT[] = {
    {UIID::GetRewardPanel, "m_CloseButton"},   {UIID::OfflinePanel, "m_CloseButton"},
    {UIID::LevelUpPanel, "m_NormalGetButton"}, {UIID::UpgradePromotePanel, "m_CancelBtn"},
    {UIID::RebornPanel, "m_BG1CancelButton"},  {UIID::SettingPanel, "m_CancelButton"},
};

/// Closes whatever dialog stands in front of the home screen, and counts them by name. Throws on one it cannot close.
void DismissDialogs(std::map<std::string, int>& dismissed) {
    for (const UIID id : EnumValues<UIID>()) {
        if (id == UIID::HomePanel || id == UIID::WorldUIPanel || id == UIID::TapHandPanel || !OpenPanel(id)) continue;
        const auto way = std::ranges::find(WAYS_OUT, id, &std::pair<UIID, const char*>::first);
        if (way == std::end(WAYS_OUT))
            throw std::runtime_error(fmt::format("The player met {} and knows no way out", id));
        ++dismissed[UIDataTable::Get(id)->shortName()];
        // Its way in is over before a finger finds the button.
        RunFor(TAP_INTERVAL);
        Tap(FieldObject(*OpenPanel(id), way->second));
        if (!RunUntil([id] { return OpenPanel(id) == nullptr; }, MOST_WAIT_FOR_A_PANEL)) {
            throw std::runtime_error(fmt::format("{} stays open after a tap on {}", id, way->second));
        }
    }
}

struct Figures {
    std::optional<double> firstCut, firstUpgrade, firstLevelUp;
    std::vector<double> rebirths;
    double longestWait = 0;
    double longestWaitAt = 0;
    std::map<std::string, int> bought, dismissed;
    int missedTaps = 0;
};

/// Seconds since the first cut.
double Since(const Figures& figures) {
    return Clock::realTime() - figures.firstCut.value_or(Clock::realTime());
}

Figures Play(double minutes) {
    Figures figures;
    SkipTutorial();
    StartGame();
    const BigInteger goldAtStart = Player().GetGoldCount();
    double lastChance = 0;
    for (double next = Clock::realTime(); !figures.firstCut || Since(figures) < minutes * 60; next += TAP_INTERVAL) {
        DismissDialogs(figures.dismissed);
        TapRoad();
        if (!figures.firstCut && Player().GetGoldCount() > goldAtStart) figures.firstCut = Clock::realTime();
        if (Player().GetCutCountReward()) TakeLevelUpReward();
        if (!figures.firstLevelUp && Player().m_Level > 1) figures.firstLevelUp = Since(figures);

        // Buys all it can, cheapest first.
        bool bought = false;
        for (auto purchase = Cheapest(); figures.firstCut && purchase && purchase->price <= Player().GetGoldCount();
             purchase = Cheapest()) {
            DismissDialogs(figures.dismissed);
            const int lives = Player().m_ReBornCount;
            const BigInteger goldBefore = Player().GetGoldCount();
            if (!Buy(*purchase) || Player().GetGoldCount() >= goldBefore) {
                ++figures.missedTaps;
                break;
            }
            bought = true;
            ++figures.bought[KindOf(*purchase)];
            if (purchase->kind == Purchase::Upgrade && !figures.firstUpgrade) figures.firstUpgrade = Since(figures);
            if (Player().m_ReBornCount > lives) figures.rebirths.push_back(Since(figures));
        }
        // A wait ends with each purchase, and with each chance of one that the finger missed.
        const auto cheapest = Cheapest();
        if (bought || !cheapest || cheapest->price <= Player().GetGoldCount()) {
            lastChance = Since(figures);
        } else if (Since(figures) < FIRST_HOUR && Since(figures) - lastChance > figures.longestWait) {
            figures.longestWait = Since(figures) - lastChance;
            figures.longestWaitAt = lastChance;
        }
        RunFor(std::max(0.0, next + TAP_INTERVAL - Clock::realTime()));
    }
    return figures;
}

std::string Time(std::optional<double> seconds) {
    if (!seconds) return "never";
    return *seconds < 120 ? fmt::format("{:.1f} s", *seconds) : fmt::format("{:.1f} min", *seconds / 60);
}

bool Report(const Figures& figures) {
    const auto within = [](std::optional<double> seconds, double low, double high) {
        return seconds && *seconds >= low && *seconds <= high;
    };
    const std::optional<double> firstRebirth =
        figures.rebirths.empty() ? std::nullopt : std::optional(figures.rebirths.front());
    const std::pair<std::string, bool> aims[] = {
        {"first upgrade " + Time(figures.firstUpgrade) + " after the first cut",
         within(figures.firstUpgrade, 0, FIRST_UPGRADE_AIM)},
        {"first level-up " + Time(figures.firstLevelUp) + " after the first cut",
         within(figures.firstLevelUp, 0, FIRST_LEVEL_UP_AIM)},
        {fmt::format("longest wait with nothing to buy in the first hour {} (from {})", Time(figures.longestWait),
                     Time(figures.longestWaitAt)),
         figures.longestWait < LONGEST_WAIT_AIM},
        {"first rebirth " + Time(firstRebirth) + " after the first cut",
         within(firstRebirth, FIRST_REBIRTH_EARLIEST, FIRST_REBIRTH_LATEST)},
    };
    for (const auto& [text, met] : aims) std::cout << (met ? "ok   " : "MISS ") << text << '\n';
    for (std::size_t life = 1; life < figures.rebirths.size(); ++life) {
        std::cout << "     rebirth " << life + 1 << " " << Time(figures.rebirths[life]) << '\n';
    }
    std::cout << "     bought:";
    for (const auto& [kind, count] : figures.bought) std::cout << ' ' << count << ' ' << kind;
    std::cout << "\n     closed:";
    for (const auto& [panel, count] : figures.dismissed) std::cout << ' ' << count << ' ' << panel;
    std::cout << '\n';
    if (figures.missedTaps > 0)
        std::cout << "     purchases the finger missed, the screen being busy: " << figures.missedTaps << '\n';
    return std::ranges::all_of(aims, [](const auto& aim) { return aim.second; });
}

}  // namespace
}  // namespace Zeb::Pace

int main(int argc, char** argv) {
    double minutes = Zeb::Pace::FIRST_HOUR / 60;
    bool showLog = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--minutes" && i + 1 < argc) {
            minutes = std::stod(argv[++i]);
        } else if (argument == "--log") {
            showLog = true;
        } else {
            std::cerr << "Usage: zeb-pace [--minutes N] [--log]\n";
            return 2;
        }
    }
    const Zeb::Testing::TemporaryFolder dataHome;
    Zeb::Testing::Isolate(dataHome.path());
    Zeb::EngineLog::SetEcho(showLog);
    Zeb::RegisterAllTypes();
    Zeb::Testing::SetAdSupply(Zeb::Testing::AdSupply::NoFill);
    // The rating question has no way out but a rating.
    Zeb::Preferences::SetInt("HasRate", 1);
    const Zeb::Pace::Figures figures = Zeb::Pace::Play(minutes);
    return Zeb::Pace::Report(figures) ? 0 : 1;
}
