#include "ui/panels/AbstractPage.h"

#include "core/ERunner.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPool.h"
#include "engine/render/Sprite.h"
#include "resources/loading/ResLoader.h"
#include "resources/sprites/SpritesData.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb {

void AbstractPage::Describe(Fields<AbstractPage>& fields) {
    fields.Add("m_ParentPage", &AbstractPage::m_ParentPage);
    fields.Add("m_SpritesData", &AbstractPage::m_SpritesData);
    fields.Add("m_PanelEventLogType", &AbstractPage::m_PanelEventLogType);
}

AbstractPage::AbstractPage() = default;
AbstractPage::~AbstractPage() = default;

std::string AbstractPage::uiName() const {
    const UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

int AbstractPage::GetParentPanelID() const {
    return m_ParentPage ? m_ParentPage->GetParentPanelID() : m_PanelID;
}

void AbstractPage::Awake() {
    if (panelID() > 0) UIMgr::S()->uiEventSystem().Register(panelID(), Bind(this, &AbstractPage::OnParentPanelEvent));
    ERunner::Run([this] { OnUIInit(); });
}

void AbstractPage::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    ClosePage();
    if (panelID() > 0) UIMgr::S()->uiEventSystem().UnRegister(panelID(), Bind(this, &AbstractPage::OnParentPanelEvent));
    BeforDestroy();
    ReleaseAllGlobalRes();
    m_ParentPage = nullptr;
}

void AbstractPage::OpenPage() {
    if (std::exchange(m_HasOpen, true)) return;
    ERunner::Run([this] { OnOpen(); });
    if (isTopPage()) UIMgr::S()->LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    if (!std::exchange(m_HasOpen, false)) return;
    m_EventRegisterHelper.reset();
    ERunner::Run([this] { OnClose(); });
    if (isTopPage()) UIMgr::S()->LogPanelClose(uiName(), m_PanelEventLogType);
}

void AbstractPage::SendViewEvent(ViewEvent event, const EventArgs& args) const {
    UIMgr::S()->uiEventSystem().Send(panelID(), event, args);
}

void AbstractPage::OnParentPanelEvent(int, const EventArgs& payload) {
    if (payload.empty()) return;
    const auto event = payload.Get<ViewEvent>(0);
    switch (event) {
        case ViewEvent::OnPanelOpen:
            // A page ahead of this one may have closed the panel again already.
            if (UIMgr::S()->IsPanelOpen(panelID())) OpenPage();
            break;
        case ViewEvent::OnPanelClose: ClosePage(); break;
        case ViewEvent::OnParamUpdate: ERunner::Run([this] { OnParamUpdate(); }); break;
        case ViewEvent::OnSortingLayerUpdate: ERunner::Run([this] { OnSortingLayerUpdate(); }); break;
        default: break;
    }
    ERunner::Run([&] { OnViewEvent(event, payload.GetOr(1, EventArgs())); });
}

EventRegisterHelper& AbstractPage::eventRegisterHelper() {
    if (!m_EventRegisterHelper) {
        m_EventRegisterHelper.reset(ObjectPool<EventRegisterHelper>::S()->Allocate());
        m_EventRegisterHelper->setEventSystem(EventSystem::S());
    }
    return *m_EventRegisterHelper;
}

void AbstractPage::OpenDependPanel(UIKey uiID, int sortIndexOffset, EventArgs args) const {
    UIMgr::S()->OpenDependPanel(panelID(), uiID, {}, sortIndexOffset, std::move(args));
}

void AbstractPage::CloseDependPanel(UIKey uiID) const {
    UIMgr::S()->CloseDependPanel(panelID(), uiID);
}

void AbstractPage::AttachPage(UIKey uiID, Transform* parent, const PageCallback& listener, bool single) const {
    UIMgr::S()->AttachPage(panelID(), uiID, parent, listener, single);
}

AbstractPage* AbstractPage::GetPage(UIKey uiID) const {
    return UIMgr::S()->FindPanelPage(panelID(), uiID);
}

AssetRef<Sprite> AbstractPage::FindSprite(std::string_view spriteName, bool global) {
    SpritesHandler atlases;
    atlases.SetData(m_SpritesData);
    AssetRef<Sprite> sprite = atlases.FindSprite(spriteName);
    if (!sprite) sprite = FindSpriteFromParent(spriteName, global);
    if (!sprite && global) {
        if (!m_GlobalResLoader) m_GlobalResLoader.reset(ResLoader::Allocate("AbstractPage"));
        sprite = m_GlobalResLoader->LoadSync<Sprite>(spriteName);
    }
    if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
    return sprite;
}

AssetRef<Sprite> AbstractPage::FindSpriteFromParent(std::string_view spriteName, bool global) {
    return m_ParentPage ? m_ParentPage->FindSprite(spriteName, global) : nullptr;
}

void AbstractPage::ReleaseAllGlobalRes() {
    m_GlobalResLoader.reset();
}

}  // namespace Zeb
