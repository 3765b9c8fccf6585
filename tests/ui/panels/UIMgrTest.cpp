/*
 * Checks the panel manager with panels and pages that note their hooks in s_Calls. TestRes builds
 * their templates in memory, choosing the behaviour by the name after the prefix, and the fixture
 * adds the table rows that lead to those names. Panels open while frames run, so a test makes its
 * requests, calls NextFrame and compares the hooks in order. One test lets the hooks themselves
 * make random requests and then checks that nothing stays behind.
 */
#include <gmock/gmock.h>

#include "core/LayerDefine.h"
#include "core/events/EventRegisterHelper.h"
#include "core/events/KeyCodeEventInfo.h"
#include "core/pool/ObjectPool.h"
#include "engine/assets/PackedFormats.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "resources/loading/ResFactory.h"
#include "resources/loading/ResLoader.h"
#include "support/Panels.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/panels/PanelInfo.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order matters: the random test draws from A to LAST_PANEL, which leaves out the page and the
// broken entries, and expected log texts contain the values 909 and 911.
enum { A = 900, B, C, CACHED, MANY, COVER, MODAL, ANIMATED, LAST_PANEL = ANIMATED, PAGE, CLASSLESS, MISSING, MESH };

std::vector<std::string> s_Calls;
/// Runs inside every hook.
std::function<void(AbstractPage&, std::string_view hook)> s_Meddle;

template <class Base>
class Spy : public Base {
protected:
    void Note(std::string_view hook, const std::string& detail = {}) {
        // The meddling comes first, so hooks that it sets off are noted before this one.
        if (s_Meddle) s_Meddle(*this, hook);
        s_Calls.push_back(fmt::format("{}.{}{}", this->uiName(), hook, detail));
    }
    void OnUIInit() override { Base::OnUIInit(), Note("Init"); }
    void OnOpen() override { Base::OnOpen(), Note("Open"); }
    void OnClose() override { Note("Close"); }
};

class SpyPage : public Spy<AbstractPage> {};

class SpyPanel : public Spy<AbstractAnimPanel> {
public:
    // What this panel replies to the back key; a test changes it on an open panel.
    BackKeyCodeResult answer = BackKeyCodeResult::NONE;

    BackKeyCodeResult OnBackKeyDown() override { return Note("Back"), answer; }

private:
    void OnPanelOpen(const EventArgs& args) override { Note("Args", args.GetOr<std::string>(0, "")); }
    void OnBecomeVisible() override { Note("Show"); }
    void OnBecomeHide() override { Note("Hide"); }
    // Turns the end of HideSelfWithAnim into a close.
    void OnPanelHideComplete() override { CloseSelfPanel(); }
};

/// The templates of these tests, by the name after "Test:".
class TestRes final : public PooledRes<TestRes> {
    bool LoadSync() override {
        // A name without a colon is kept whole, because npos + 1 is 0.
        const std::string kind = name().substr(name().find(':') + 1);
        Json panel = Json::Parse(R"({"rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}, "SpyPanel": {}},
                                     "children": [{"components": {"Canvas": {}}}]})");
        Json& components = panel["components"];
        if (kind == "Cover") components["SpyPanel"]["m_HideMask"] = "Hide";
        if (kind == "Modal") components["SpyPanel"]["m_HideMask"] = "UnInteractive";
        if (kind == "Animated") components["AnimatedElement"] = Json::Object();
        if (kind == "Page") components["SpyPage"] = Json::Object();
        // A page has SpyPage in place of the panel class; Classless is left with neither.
        if (kind == "Page" || kind == "Classless") components.Erase("SpyPanel");
        // Names outside the prefix count as missing too, which lets the test without a root
        // register this loader for the root's path.
        const bool missing = kind == "Missing" || !name().starts_with("Test:");
        // This load succeeds, but with an asset that is not a template.
        if (kind == "Mesh") return BeginLoad() && FinishLoad(std::make_shared<Mesh>(MeshData{}));
        return BeginLoad() && FinishLoad(missing ? nullptr : std::make_shared<Template>(kind, panel, nullptr));
    }
};

class UIMgrTest : public testing::Test {
protected:
    UIMgrTest() {
        RegisterComponents<SpyPanel, SpyPage>();
        ResFactory::RegisterResCreate("Test:", TestRes::Allocate);
        // The row's name takes the place of {0}, so panel A is loaded as Test:A.
        PanelData::PREFIX_PATH = PageData::PREFIX_PATH = "Test:{0}";
        const std::pair<int, const char*> plain[] = {{A, "A"},
                                                     {B, "B"},
                                                     {C, "C"},
                                                     {COVER, "Cover"},
                                                     {MODAL, "Modal"},
                                                     {ANIMATED, "Animated"},
                                                     {CLASSLESS, "Classless"},
                                                     {MISSING, "Missing"},
                                                     {MESH, "Mesh"}};
        for (const auto& [id, name] : plain) UIDataTable::AddPanelData(id, std::nullopt, name);
        // The last two arguments differ in effect: CACHED opens as a single panel, MANY can be
        // open several times, and both keep one closed panel for reuse.
        UIDataTable::AddPanelData(CACHED, std::nullopt, "Cached", true, 1);
        UIDataTable::AddPanelData(MANY, std::nullopt, "Many", false, 1);
        UIDataTable::AddPageData(PAGE, PanelClassType::Of<SpyPage>(), "Page");
    }

    // Runs the waiting requests and hands over the hooks noted since the last call, leaving the
    // record empty.
    static std::vector<std::string> NextFrame() {
        RunFrames();
        return std::exchange(s_Calls, {});
    }
    // Opens a panel and throws away the hooks noted so far, so that the next NextFrame starts
    // clean.
    SpyPanel& Open(int uiID) {
        ui.OpenPanel(uiID);
        NextFrame();
        return Panel(uiID);
    }
    // The panel must be open and must be a SpyPanel, as the cast is unchecked.
    SpyPanel& Panel(int uiID) const { return *Handle(static_cast<SpyPanel*>(ui.FindPanel(uiID))); }
    int SortIndex(int uiID) const { return ui.FindPanelInfo(Panel(uiID).panelID())->sortIndex(); }
    bool PressBack() {
        KeyCodeEventInfo key;
        // Send returns after the listeners have run, so the answer can be read from the key at
        // once.
        EventSystem::S()->Send(EngineEventID::BackKeyDown, &key);
        return key.IsProcess();
    }

    LogCapture log;
    UIMgr& ui = *UIMgr::S();
};

TEST_F(UIMgrTest, RequestsOfOneFrameOpenThePanelOnceWithTheLastArguments) {
    int updates = 0;
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, [&] { ++updates; });
    ui.OpenPanel(
        A, [] { s_Calls.emplace_back("first"); }, EventArgs::Of("1"));
    ui.OpenPanel(
        A, [] { s_Calls.emplace_back("second"); }, EventArgs::Of("2"));
    // One panel opens, with the arguments of the later request. That request's callback comes
    // before Init, while the first one's waits until the panel has its arguments.
    EXPECT_THAT(NextFrame(), ElementsAre("second", "A.Init", "A.Show", "A.Open", "A.Args2", "first"));
    // Both requests took a sort index. A single first request gets 20, and the second raised it by
    // 10.
    EXPECT_EQ(SortIndex(A), 30);

    updates = 0;
    ui.OpenPanel(A, EventArgs::Of("3"));
    // A panel that is already open is only given its new arguments, without a second Open.
    EXPECT_THAT(NextFrame(), ElementsAre("A.Args3"));
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_EQ(updates, 1);
}

TEST_F(UIMgrTest, BandsOrderThePanelsAndOnlyTheLatestIndexIsGivenBack) {
    // C is opened first but in the top band, so it stays above A and B.
    ui.OpenTopPanel(C);
    Open(A), Open(B);
    const auto order = [this](int id) { return Panel(id).GetComponent<Canvas>()->sortingOrder(); };
    EXPECT_THAT((std::array{order(A), order(B), order(C)}), ElementsAre(0, 20, 40));
    EXPECT_EQ(ui.FindTopPanel(), C);
    // With C excluded, the next panel down is found.
    EXPECT_EQ(ui.FindTopPanel(std::array<UIKey, 1>{C}, false), B);

    ui.ClosePanelAsUIID(B);
    Open(B);
    // B held the latest index, 30, and gets it again after closing.
    EXPECT_EQ(SortIndex(B), 30);
    ui.ClosePanelAsUIID(A);
    Open(A);
    // A held 20, below B's 30. Closing it gives nothing back, so it moves on to 40.
    EXPECT_EQ(SortIndex(A), 40);
}

TEST_F(UIMgrTest, ADependPanelFollowsItsHighestMasterAndClosesWithTheLast) {
    // C now has two masters. It takes the arguments given by the higher one and sits one above
    // that master: B at 30 gives 31, and A at 20 gives 21.
    Open(A).OpenDependPanel(C, EventArgs::Of("a"));
    Open(B).OpenDependPanel(C, EventArgs::Of("b"));
    EXPECT_THAT(NextFrame(), ElementsAre("C.Argsb"));
    EXPECT_EQ(SortIndex(C), 31);
    Panel(B).CloseSelfPanel();
    // When B goes, C stays open for A and is handed A's arguments again.
    EXPECT_THAT(NextFrame(), ElementsAre("B.Close", "C.Argsa"));
    EXPECT_EQ(SortIndex(C), 21);
    // A is the last master, so closing it through C closes C as well.
    ui.CloseParentPanel(Panel(C), true);
    EXPECT_THAT(NextFrame(), ElementsAre("A.Close", "C.Close"));
    EXPECT_EQ(ui.FindTopPanel(), NO_PANEL);
}

TEST_F(UIMgrTest, MasksHideOrDisableWhatLiesBelow) {
    SpyPanel& below = Open(A);
    const auto* raycaster = below.GetComponent<GraphicRaycaster>();
    Open(MODAL);
    // An UnInteractive mask takes away the input of the panel below but leaves it on its visible
    // layer.
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_EQ(below.object().layer(), LayerDefine::LAYER_UI);

    SpyPanel& cover = Open(COVER);
    EXPECT_EQ(below.object().layer(), LayerDefine::LAYER_HIDE_UI);
    // A Hide mask changes the layer and also moves the panel far off the screen.
    EXPECT_GT(below.transform().localPosition().y, 5000);
    ui.OpenBottomPanel(B);
    // A panel requested beneath the cover waits: not even its Init has run.
    EXPECT_THAT(NextFrame(), IsEmpty());

    ui.ClosePanelAsUIID(MODAL);
    // The cover is hidden and not closed, yet its mask stops counting. A returns to its place and
    // the waiting B goes through its whole opening.
    cover.HideSelfPanel();
    EXPECT_THAT(NextFrame(),
                ElementsAre("Modal.Close", "Cover.Hide", "A.Show", "B.Init", "B.Show", "B.Open", "B.Args"));
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_EQ(below.transform().localPosition(), Vec3(0));
}

TEST_F(UIMgrTest, ACachedPanelComesBackWithoutItsSubscriptions) {
    // A handle turns false once its object is destroyed, which the checks on first and second
    // below rely on.
    const Handle<SpyPanel> panel = &Open(CACHED);
    panel->RegisterEvent(EventID::GoldFly, [] { s_Calls.emplace_back("gold"); });
    EventSystem::S()->Send(EventID::GoldFly);
    panel->CloseSelfPanel();
    EXPECT_THAT(NextFrame(), ElementsAre("gold", "Cached.Close", "Cached.Hide"));
    // The same object comes back, but closing has ended its subscription, so the second event is
    // not heard.
    EXPECT_EQ(&Open(CACHED), panel.get());
    EventSystem::S()->Send(EventID::GoldFly);
    EXPECT_THAT(NextFrame(), IsEmpty());

    const Handle<SpyPanel> first = &Open(MANY), second = &Open(MANY);
    ui.ClosePanel(first);
    ui.ClosePanel(second);
    NextFrame();
    // There is room for one closed panel: the second is kept and the first destroyed.
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    // The kept panel is destroyed behind the manager's back; the next opening has to notice this
    // and make a new one.
    DestroyNow(&second->object());
    EXPECT_TRUE(Open(MANY).hasOpen());
}

TEST_F(UIMgrTest, TheBackKeyGoesDownUntilAPanelBlocksIt) {
    Open(A).answer = BackKeyCodeResult::PROCESS_AND_BLOCK;
    Open(B).answer = BackKeyCodeResult::BLOCK;
    Open(C);
    // The key goes from C to B, which blocks it without processing it. A would have processed it,
    // so the false result shows that A was not asked.
    EXPECT_FALSE(PressBack());
    Panel(C).answer = BackKeyCodeResult::PROCESS;
    // PROCESS marks the key as handled but lets it travel on, so B is still asked.
    EXPECT_TRUE(PressBack());
    EXPECT_THAT(NextFrame(), ElementsAre("C.Back", "B.Back", "C.Back", "B.Back"));
}

TEST_F(UIMgrTest, AnAttachedPageSharesItsPanelsLife) {
    SpyPanel& panel = Open(A);
    std::vector<AbstractPage*> pages;
    for (int i = 0; i < 2; ++i)
        panel.AttachPage(PAGE, &panel.transform(), [&](AbstractPage* p) { pages.push_back(p); });
    // Two requests for the same page create it once, and both callbacks receive that one page.
    EXPECT_THAT(NextFrame(), ElementsAre("Page.Init", "Page.Open"));
    ASSERT_THAT(pages, ElementsAre(panel.GetPage(PAGE), panel.GetPage(PAGE)));
    EXPECT_FALSE(pages[0]->FindSprite("Nothing"));
    EXPECT_EQ(log.Count("Not Find Sprite:Nothing"), 2);
    // Closing from the page closes the panel that holds it, and the page follows.
    pages[0]->CloseSelfPanel();
    EXPECT_THAT(NextFrame(), ElementsAre("A.Close", "Page.Close"));
}

TEST_F(UIMgrTest, AnAnimatedPanelClosesWhenItsWayOutEnds) {
    OpenAndSettle(ANIMATED);
    EXPECT_TRUE(log.Has("Animated end in"));
    Panel(ANIMATED).HideSelfWithAnim();
    RunFrames();
    // The panel has to outlive the start of its way out; its own OnPanelHideComplete closes it at
    // the end.
    EXPECT_TRUE(ui.FindPanel(ANIMATED));
    RunFor(1);
    EXPECT_FALSE(ui.FindPanel(ANIMATED));
}

TEST_F(UIMgrTest, BrokenRequestsLeaveTheOtherPanelsWorking) {
    // An id without a row, a template without a panel class, a failed load and an asset of the
    // wrong type. None may reach its callback.
    for (const int id : {12345, int{CLASSLESS}, int{MISSING}, int{MESH}}) ui.OpenPanel(id, [] { ADD_FAILURE(); });
    // 77 stands where the master's panel ID belongs, and no panel has it.
    ui.OpenDependPanel(77, B);
    EXPECT_TRUE(Open(A).hasOpen());
    // The failed panels must not take part in the back key either, and A answers NONE.
    EXPECT_FALSE(PressBack());
    EXPECT_THAT(log.errors(), testing::IsSupersetOf({"Failed to OpenPanel, Not Find UIData for UIID:12345",
                                                     "Not Find Panel Class In Prefab For Panel:909",
                                                     "Failed to Load UI Prefab:911 Path:Test:Mesh",
                                                     "OpenDependPanel Not Find PanelID:77"}));
}

TEST_F(UIMgrTest, NothingIsLeftOverAfterPanelsMeddleWithEachOtherAtRandom) {
    EngineLog::SetEcho(false);
    // Lets the start-up loading settle, so that the two counts below are a fair baseline for the
    // end.
    RunFrames();
    const int loaders = ResLoader::activeResLoaderCount();
    const int subscribers = ObjectPool<EventRegisterHelper>::S()->lentCount();
    // The fixed seed makes a failing run repeatable.
    RandomStream random(7);
    // Hooks set off actions that set off further hooks. This allowance, refilled for each frame,
    // ends the chain.
    int budget = 0;
    int heard = 0;
    const auto act = [&](AbstractPage* self) {
        if (budget-- <= 0) return;
        const int id = random.Range(A, LAST_PANEL + 1);
        // A hook acts through its own page, a call from the loop through a random panel, which may
        // be null.
        AbstractPage* actor = self ? self : ui.FindPanel(random.Range(A, LAST_PANEL + 1));
        const bool isOpen = actor && ui.IsPanelOpen(actor->panelID());
        const std::function<void()> actions[] = {
            [&] { ui.OpenPanel(id); },
            [&] { ui.OpenTopPanel(id, [&ui = ui, id] { ui.ClosePanelAsUIID(id - 1); }); },
            [&] { ui.ClosePanelAsUIID(id); },
            [&] { PressBack(); },
            [&] { ui.DestroyAllPanel([id](int, int uiID) { return uiID == id; }); },
            [&] { ui.setTopPanelHideMask(random.Value() < 0.8F ? PanelHideMask::None : PanelHideMask::Hide); },
            [&] { actor->OpenDependPanel(id, random.Range(-1, 2)); },
            [&] { actor->CloseDependPanel(id); },
            [&] { actor->CloseSelfPanel(); },
            [&] { DestroyNow(&actor->object()); },
            [&] { random.Value() < 0.5F ? actor->HideSelfPanel() : actor->ShowSelfPanel(); },
            [&] { actor->RegisterEvent(EventID::GoldFly, [&heard] { ++heard; }); },
        };
        // The first six actions do not touch the actor. One that does must come after them in the
        // table, because the draw goes past this index only when the actor is open and active.
        constexpr int WITHOUT_ACTOR = 6;
        actions[random.Range(0, isOpen && actor->object().activeSelf() ? int{std::size(actions)} : WITHOUT_ACTOR)]();
    };
    s_Meddle = [&](AbstractPage& page, std::string_view) {
        if (random.Value() < 0.3F) act(&page);
    };
    for (int frame = 0; frame < 5000; ++frame) {
        budget = 8;
        act(nullptr), act(nullptr);
        NextFrame();
    }
    // Hooks must not open panels again during the clean-up, and the function refers to locals of
    // this test, so it cannot outlive them.
    s_Meddle = nullptr;
    // A random action may have left the Hide mask in force.
    ui.setTopPanelHideMask(PanelHideMask::None);
    ui.DestroyAllPanel();
    RunFrames(2);
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_EQ(ui.FindTopPanel(), NO_PANEL);
    EXPECT_EQ(ui.uiRoot()->panelRoot()->object().childCount(), 0);
    // Loaders and event helpers are compared with the baseline, as some are in use before the
    // first panel opens.
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    EXPECT_EQ(ObjectPool<PanelInfo>::S()->lentCount(), 0);
    EXPECT_EQ(ObjectPool<EventRegisterHelper>::S()->lentCount(), subscribers);
    heard = 0;
    EventSystem::S()->Send(EventID::GoldFly);
    // A subscription that outlived its panel would still count here.
    EXPECT_EQ(heard, 0);
}

TEST(UIMgrWithoutRoot, LogsAndDropsEveryRequest) {
    const LogCapture log;
    // The loader for the root has to be in place before UIMgr is first used. It finishes with null
    // for this name, so the manager has no root. The fixture is not used because it creates the
    // manager earlier.
    ResFactory::RegisterResCreate("Resources/UI/UIRoot", TestRes::Allocate);
    UIMgr& ui = *UIMgr::S();
    EXPECT_EQ(ui.uiRoot(), nullptr);
    PanelData::PREFIX_PATH = "Test:{0}";
    UIDataTable::AddPanelData(A, std::nullopt, "A");
    ui.OpenPanel(A, [] { ADD_FAILURE(); });
    ui.OpenTopPanel(A);
    ui.ClosePanelAsUIID(A);
    RunFrames();
    EXPECT_EQ(ui.FindTopPanel(), NO_PANEL);
    // One message for each of the two openings and the closing.
    EXPECT_EQ(log.Count("Error:UIRoot Is Null."), 3);
}

TEST(UIDataTable, BundledRowsGoByBareNameAndBuiltInOnesByPath) {
    StartPanels();
    EXPECT_EQ(UIDataTable::Get(EngineUI::MsgBoxPanel)->fullPath(), "MsgBoxPanel");
    EXPECT_EQ(UIDataTable::Get(UIID::SettingPanel)->fullPath(), "Resources/UI/Panels/GamePanel/SettingPanel");
    EXPECT_EQ(UIDataTable::PanelName2UIID("AdDisplayer"), 200004);
    // Lookup goes by the bare name; a name with its folder is not found.
    EXPECT_EQ(UIDataTable::PanelName2UIID("GamePanel/SettingPanel"), NO_PANEL);
    EXPECT_EQ(PanelData(1, std::nullopt, "a/b/c.json", true).name(), "c");
    // A leading dot belongs to the name and does not start an extension.
    EXPECT_EQ(PanelData(1, std::nullopt, "/.c", false).shortName(), ".c");
}

}  // namespace
}  // namespace Zeb::Testing
