/*
 * Runs the life of one panel record, from the first request to the shown panel. AddMaster stores a
 * request and picks the master to follow, LoadPanelResAsync builds the instance, SetActive shows
 * or parks it, and OpenPanel then runs the open step with the followed master's arguments. A
 * difference between m_NextMaster and m_CurrentMaster means that an open step is due. Pages share
 * the panel's loader and its way of making an instance. A record must be in UIMgr's open list
 * before it becomes its own master, because SelectNextMaster drops masters that are not open.
 */
#include "ui/panels/PanelInfo.h"

#include <ranges>

#include "core/ERunner.h"
#include "core/LayerDefine.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPool.h"
#include "engine/scene/Template.h"
#include "resources/loading/ResLoader.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UITools.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb {
namespace {

/// Makes the instance under the inactive hide root, so that it wakes only when it is first shown, knowing its ids.
SceneObject& InstantiateUIPrefab(const Template& prefab, Transform& parent) {
    SceneObject& instance = Instantiate(prefab, &UIMgr::S()->uiRoot()->hideRoot()->object());
    // Switched off before the move, since an active object would wake as soon as it came under an
    // active parent.
    instance.SetActive(false);
    instance.SetParent(&parent.object(), Keep::Local);
    return instance;
}

void CheckClass(const UIData& data, const AbstractPage& page) {
    // A row without a class is not checked, and a mismatch is only logged: the page is used all
    // the same.
    if (data.panelClassType() && *data.panelClassType()->type != typeid(page)) {
        Log::e("ERROR: Prefab Bind C# Class Is Not Same With Define:{0}", data.name());
    }
}

}  // namespace

std::shared_ptr<PanelInfo> PanelInfo::Allocate(int panelID, int uiID) {
    // The custom deleter hands the record back to the pool instead of freeing it.
    std::shared_ptr<PanelInfo> info(ObjectPool<PanelInfo>::S()->Allocate(),
                                    [](PanelInfo* spent) { ObjectPool<PanelInfo>::S()->Recycle(spent); });
    info->m_PanelID = panelID;
    info->m_UIID = uiID;
    return info;
}

PanelInfo::PanelInfo() = default;
PanelInfo::~PanelInfo() = default;

void PanelInfo::OnCacheReset() {
    m_Panel = nullptr;
    m_PanelState = ePanelState::UnInit;
    m_UIID = m_PanelID = m_NextMaster = m_CurrentMaster = NO_PANEL;
    m_SortIndex = -1;
    m_CustomVisibleFlag = true;
    m_ResLoader.reset();
    m_OpenListeners.clear();
    m_PageWrapList.clear();
    m_OpenInfoList.clear();
}

int PanelInfo::sortIndex() const {
    return m_Panel && m_Panel->sortIndex() > 0 ? m_Panel->sortIndex() : m_SortIndex;
}

std::optional<int> PanelInfo::ownSortIndex() const {
    // While another master is followed, m_SortIndex is computed from that master's index and was
    // not given by the UI root, so there is nothing to hand back.
    return m_NextMaster == m_PanelID ? std::optional(m_SortIndex) : std::nullopt;
}

PanelHideMask PanelInfo::hideMask() const {
    // A panel that is not loaded, or that is hidden by its own flag, must not hide or block what
    // lies below it.
    return m_Panel && customVisibleFlag() ? m_Panel->hideMask() : PanelHideMask::None;
}

void PanelInfo::setCustomVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (m_Panel) m_Panel->setCustomVisibleFlag(visible);
}

void PanelInfo::SetSortingOrderDirty() {
    if (m_Panel) m_Panel->SetSortingOrderDirty();
}

void PanelInfo::AddMaster(int masterID, int sortIndexOffset, EventArgs args) {
    if (masterID <= 0) return;
    // A repeated request replaces the old one and moves to the end, where it counts as the latest.
    // SelectNextMaster then clears m_CurrentMaster, so the new arguments reach the panel even if
    // the same master wins again.
    std::erase_if(m_OpenInfoList, [masterID](const OpenParam& param) { return param.MasterID == masterID; });
    m_OpenInfoList.push_back({masterID, sortIndexOffset, std::move(args)});
    SelectNextMaster();
}

void PanelInfo::RemoveMaster(int masterID) {
    if (masterID <= 0) return;
    // A panel that is told to close also lets go of the master it follows.
    const int alsoRemoved = masterID == m_PanelID ? m_NextMaster : masterID;
    // If panel 5 has the masters 5, 7 and 9 and follows 7, closing it as 5 removes 5 and 7. It
    // stays open under 9.
    std::erase_if(m_OpenInfoList,
                  [&](const OpenParam& param) { return param.MasterID == masterID || param.MasterID == alsoRemoved; });
    // Losing a master that is not followed changes nothing, so the panel is not opened anew.
    if (masterID == m_NextMaster || masterID == m_PanelID) SelectNextMaster();
}

const PanelInfo::OpenParam* PanelInfo::FindOpenParam(int masterID) const {
    const auto found = std::ranges::find(m_OpenInfoList, masterID, &OpenParam::MasterID);
    return found == m_OpenInfoList.end() ? nullptr : &*found;
}

void PanelInfo::SelectNextMaster() {
    m_NextMaster = m_CurrentMaster = NO_PANEL;
    const UIMgr& manager = *UIMgr::S();
    // This must come before the loop, which uses the result of FindPanelInfo without a null check.
    std::erase_if(m_OpenInfoList, [&](const OpenParam& param) { return !manager.IsPanelOpen(param.MasterID); });
    int highest = -1;
    int offset = 0;
    // Backwards, so that of equal masters the latest to ask wins.
    for (const OpenParam& param : m_OpenInfoList | std::views::reverse) {
        const int masterIndex = manager.FindPanelInfo(param.MasterID)->sortIndex();
        // Masters with index 20 and offset 1, and index 30 and offset 2, give the second as master
        // and 32 as the panel's index. With no master left the index becomes -1.
        if (masterIndex <= highest) continue;
        highest = masterIndex;
        m_NextMaster = param.MasterID;
        offset = param.SortIndexOffset;
    }
    // A panel with a fixed index keeps the one it was given, in order to hand it back.
    if (m_NextMaster != m_PanelID) m_SortIndex = highest + offset;
}

void PanelInfo::LoadPanelResAsync(const PanelCallback& onOpen) {
    // Queued before the state is checked, so that a request made during a load waits for the same
    // open step.
    m_OpenListeners.push_back(onOpen);
    if (m_PanelState != ePanelState::UnInit) return;
    m_PanelState = ePanelState::Loading;
    const UIData* data = UIDataTable::Get(m_UIID);
    const OpenParam* param = FindOpenParam(m_NextMaster);
    LoadTemplate(*data, param ? param->Args : EventArgs(), Bind(this, &PanelInfo::OnPanelResLoadSuccess, data));
}

void PanelInfo::LoadTemplate(const UIData& data, const EventArgs& args, const Run<const Template*>& onLoaded) {
    // Made on first need and then kept for later pages, until the record is reset.
    if (!m_ResLoader) m_ResLoader.reset(ResLoader::Allocate("PanelInfo"));
    if (data.panelClassType() && data.panelClassType()->prepareDynamicResource) {
        ERunner::Run([&] {
            // The names are queued ahead of the template, so that the one LoadSync below fetches
            // them all.
            for (const auto& name : data.panelClassType()->prepareDynamicResource(args)) m_ResLoader->Add2Load(name);
        });
    }
    m_ResLoader->Add2Load(data.fullPath(), [onLoaded](bool success, IRes* res) {
        if (success) onLoaded(res->asset<Template>().get());
    });
    m_ResLoader->LoadSync();
}

void PanelInfo::OnPanelResLoadSuccess(const UIData* data, const Template* loaded) {
    if (!hasMaster()) {
        Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
        // Back to the first state, so that a later request can load again.
        m_PanelState = ePanelState::UnInit;
        return;
    }
    if (!loaded) {
        Log::e("Failed to Load UI Prefab:{0} Path:{1}", m_UIID, data->fullPath());
        return;
    }
    // Ready equals none of the states that SetActive sets, so the first SetActive on the new panel
    // is not skipped as unchanged.
    m_PanelState = ePanelState::Ready;
    SceneObject& instance = InstantiateUIPrefab(*loaded, *UIMgr::S()->uiRoot()->panelRoot());
    auto* panel = instance.GetComponent<AbstractPanel>();
    if (!panel) {
        instance.SetActive(true);
        Log::e("Not Find Panel Class In Prefab For Panel:{0}", m_UIID);
        return;
    }
    // Handed over before m_Panel is set, because from then on customVisibleFlag() asks the panel.
    panel->setCustomVisibleFlag(m_CustomVisibleFlag);
    CheckClass(*data, *panel);
    m_Panel = panel;
    panel->setPanelID(m_PanelID);
    panel->setUIID(m_UIID);
    // Taken before the panel is ever parked; SetActive puts it back here whenever it is shown.
    m_DefaultPos = instance.transform().localPosition();
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void PanelInfo::OpenPanel() {
    // The two masters are equal once the step has run, so repeated calls do nothing until
    // SelectNextMaster clears the current one. The object must be active, which means that
    // SetActive has to come first.
    if (m_NextMaster == m_CurrentMaster || !m_Panel || !m_Panel->object().activeSelf()) return;
    // Set before the hooks run, so that a hook which leads back here does not repeat the step.
    m_CurrentMaster = m_NextMaster;
    const OpenParam* param = FindOpenParam(m_CurrentMaster);
    if (!param) return;
    // Copied, since the panel's hooks may change its masters, or close it.
    const EventArgs args = param->Args;
    const Handle<AbstractPanel> panel = m_Panel;
    panel->RunOpenStep(args);
    // The list is emptied first: each listener is called once, and those added meanwhile wait for
    // the next step.
    for (const PanelCallback& listener : std::exchange(m_OpenListeners, {})) {
        if (panel) ERunner::Run([&] { listener(panel); });
    }
}

void PanelInfo::SetActive(bool visible, bool interactive) {
    AbstractPanel* panel = m_Panel;
    if (!panel) return;
    visible = visible && panel->customVisibleFlag();
    const ePanelState shownState = interactive ? ePanelState::Interactive : ePanelState::OnlyVisible;
    const ePanelState state = visible ? shownState : ePanelState::UnVisible;
    // The dirty flag repeats the work at an unchanged state.
    if (state == m_PanelState && !m_IsStateDirty) return;
    m_PanelState = state;
    m_IsStateDirty = false;

    UIRoot& root = *UIMgr::S()->uiRoot();
    SceneObject& object = panel->object();
    if (visible) {
        object.SetActive(true);
        // The panel may have closed itself as it woke.
        if (!m_Panel || m_PanelState != state) return;
        UITools::SetGameObjectLayer(object, LayerDefine::LAYER_UI);
        UITools::SetGraphicRaycasterState(object, interactive);
        // The parking place is known only from the current position, so it is released before that
        // is overwritten.
        root.ReleaseFreePos(object.transform().localPosition());
        object.transform().SetLocalPosition(m_DefaultPos);
        // Also runs when a visible panel merely changes between Interactive and OnlyVisible.
        ERunner::Run([panel] { panel->OnBecomeVisible(); });
    } else if (object.activeSelf()) {
        UITools::SetGameObjectLayer(object, LayerDefine::LAYER_HIDE_UI);
        object.transform().SetLocalPosition(root.RequireNextFreePos());
        ERunner::Run([panel] { panel->OnBecomeHide(); });
    }
}

void PanelInfo::DestroyPanel() {
    // The handle is cleared before the object goes, so a second call does nothing.
    if (const AbstractPanel* panel = std::exchange(m_Panel, nullptr)) Destroy(&panel->object());
}

void PanelInfo::AttachPage(const UIData& data, Transform& parent, const PageCallback& listener, bool single) {
    if (single) {
        const auto [place, isNew] = m_PageWrapList.try_emplace(data.uiID());
        PageWrap& wrap = place->second;
        if (wrap.m_Page) return listener(wrap.m_Page);
        wrap.m_Listeners += listener;
        // Someone else's request is already on its way, and the listener has just joined it.
        if (!isNew) return;
    }
    LoadTemplate(data, {}, [this, &data, parent = Handle(&parent), listener, single](const Template* loaded) {
        AbstractPage* page = OnPageResLoadSuccess(data, *parent, loaded);
        if (!page) return;
        if (!single) return listener(page);
        PageWrap& wrap = m_PageWrapList[data.uiID()];
        // Stored before the listeners run, so that one which asks for the page again is answered
        // at once.
        wrap.m_Page = page;
        std::exchange(wrap.m_Listeners, nullptr)(page);
    });
}

AbstractPage* PanelInfo::OnPageResLoadSuccess(const UIData& data, Transform& parent, const Template* loaded) {
    if (!hasMaster()) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
        return nullptr;
    }
    if (!loaded) {
        Log::e("Failed to Attach Page!");
        return nullptr;
    }
    if (!m_Panel) {
        Log::e("AttachPage Failed To Find Panel:{0}", m_PanelID);
        return nullptr;
    }
    SceneObject& instance = InstantiateUIPrefab(*loaded, parent);
    // The page may bring new canvases, and the panel would skip the pass if its own order stayed
    // the same.
    m_Panel->SetSortingOrderDirty();
    UIMgr::S()->SetPanelSortingOrderDirty();
    auto* page = instance.GetComponent<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:{0}", data.uiID());
        instance.SetActive(true);
        return nullptr;
    }
    CheckClass(data, *page);
    // The parent and the ID are set while the page is inactive, so that its waking code can rely
    // on them.
    page->setParentPage(m_Panel);
    page->setUIID(data.uiID());
    instance.SetActive(true);
    page->OpenPage();
    return page;
}

AbstractPage* PanelInfo::FindPage(int uiID) const {
    // Only pages attached as single are recorded here; for others the result is null.
    const auto found = m_PageWrapList.find(uiID);
    return found == m_PageWrapList.end() ? nullptr : found->second.m_Page.get();
}

}  // namespace Zeb
