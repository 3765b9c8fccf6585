#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventRegisterHelper.h"
#include "core/events/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/PanelTypes.h"
#include "ui/registry/UIID.h"

namespace Zeb {

namespace Engine {
class Sprite;
}
class ResLoader;
class SpritesData;

class IView {};

class AbstractUIElement : public Component, public IView {};

/// A part of a panel that opens and closes with it. A panel is itself the top page of its object.
class AbstractPage : public AbstractUIElement {
public:
    static void Describe(Fields<AbstractPage>& fields);

    AbstractPage();
    ~AbstractPage() override;

    int uiID() const { return m_UIID; }
    void setUIID(int uiID) { m_UIID = uiID; }
    /// The registry's short name for this page; empty without a row.
    std::string uiName() const;
    int panelID() const { return GetParentPanelID(); }
    void setPanelID(int panelID) { m_PanelID = panelID; }
    int GetParentPanelID() const;
    AbstractPage* parentPage() const { return m_ParentPage; }
    void setParentPage(AbstractPage* page) { m_ParentPage = page; }
    bool hasOpen() const { return m_HasOpen; }

    void OpenPage();
    void ClosePage();

    /// Reaches every page of this page's panel.
    void SendViewEvent(ViewEvent event, const EventArgs& args = {}) const;
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    /// Listens on the global bus until the page next closes, so a cached panel subscribes in OnOpen.
    template <class Key>
    void RegisterEvent(Key key, const OnEvent& listener) {
        eventRegisterHelper().Register(key, listener);
    }

    template <class Key, class... Values>
    void SendEvent(Key key, Values&&... values) const {
        EventSystem::S()->Send(key, std::forward<Values>(values)...);
    }

    /// Opens a panel that lies `sortIndexOffset` above this one, and closes with it.
    void OpenDependPanel(UIKey uiID, int sortIndexOffset, EventArgs args = {}) const;
    void OpenDependPanel(UIKey uiID, EventArgs args = {}) const { OpenDependPanel(uiID, 1, std::move(args)); }
    void CloseDependPanel(UIKey uiID) const;
    void AttachPage(UIKey uiID, Transform* parent, const PageCallback& listener = {}, bool single = true) const;
    AbstractPage* GetPage(UIKey uiID) const;

    /// Looks in this page's atlases, then in its parents'; with `global` it also tries the name as a resource.
    AssetRef<Sprite> FindSprite(std::string_view spriteName, bool global = false);
    AssetRef<Sprite> FindSpriteFromParent(std::string_view spriteName, bool global = false);
    void ReleaseAllGlobalRes();

protected:
    /// Once, when the page is first shown.
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnParamUpdate() {}
    virtual void OnSortingLayerUpdate() {}
    virtual void OnViewEvent(ViewEvent /*event*/, const EventArgs& /*args*/) {}
    virtual void BeforDestroy() {}

    bool isTopPage() const { return !m_ParentPage; }

private:
    void Awake() final;
    void OnDestroy() final;
    void OnParentPanelEvent(int key, const EventArgs& payload);
    EventRegisterHelper& eventRegisterHelper();

    Handle<AbstractPage> m_ParentPage;
    std::vector<AssetRef<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = NO_PANEL;
    int m_UIID = 0;
    bool m_HasOpen = false;
    Pooled<EventRegisterHelper> m_EventRegisterHelper;
    Pooled<ResLoader> m_GlobalResLoader;
};

}  // namespace Zeb
