#pragma once

#include <memory>
#include <vector>

#include "core/events/EventID.h"
#include "core/events/EventSystem.h"
#include "tutorial/directives/Directives.h"
#include "ui/registry/UIID.h"

// The triggers that know nothing of this game.

namespace Zeb {

/// Keeps the listener between Start and Stop, and reports to it while it has one.
class ListeningTrigger : public ITrigger {
public:
    void Start(Listener listener) override;
    void Stop() override;

protected:
    /// The guide or step then looks at all its triggers again.
    void Report(bool ready);
    bool isListening() const { return static_cast<bool>(m_Listener); }

    /// Begin and end watching; the listener is held during both.
    virtual void OnStartWatching() {}
    virtual void OnStopWatching() {}

    Listener m_Listener;
};

/// Looks at itself again whenever one event of the global bus is sent while it is watching.
class RecheckingTrigger : public ListeningTrigger {
protected:
    explicit RecheckingTrigger(EventKey key) : m_Key(key) {}

    void OnStartWatching() override;
    void OnStopWatching() override;

private:
    void Recheck() { Report(isReady()); }

    EventKey m_Key;
};

/// Always ready.
class EmptyTrigger final : public ListeningTrigger {
public:
    bool isReady() const override { return true; }
    void SetParam(const GuideParams& /*params*/) override {}

private:
    void OnStartWatching() override { Report(true); }
};

/// Ready once an event, named by its enumeration's full type name and its value, has been sent after a Start.
class EventTrigger final : public ListeningTrigger {
public:
    bool isReady() const override { return m_IsReady; }
    void SetParam(const GuideParams& params) override;

private:
    void OnStartWatching() override;
    void OnStopWatching() override;
    void OnEvent();

    std::string m_TypeName;
    std::string m_EnumName;
    bool m_IsReady = false;
    int m_EventID = -1;
};

/// Ready while a panel is the topmost open one, the tutorial's own overlays aside.
class TopPanelTrigger final : public RecheckingTrigger {
public:
    TopPanelTrigger() : RecheckingTrigger(EngineEventID::OnPanelUpdate) {}
    bool isReady() const override;
    void SetParam(const GuideParams& params) override;

private:
    void OnStartWatching() override;

    int m_UIID = -1;
    /// Built at the first start of any of them.
    static inline std::unique_ptr<std::vector<UIKey>> m_BlackList;
};

/// Ready while its finder finds a node; it looks whenever the panels have been sorted.
class UINodeVisibleTrigger final : public ListeningTrigger {
public:
    bool isReady() const override { return m_Finder && m_Finder->FindNode(false); }
    void SetParam(const GuideParams& params) override;

private:
    void OnStartWatching() override;
    void OnStopWatching() override;
    void OnPanelUpdate() { Report(isReady()); }

    std::shared_ptr<IUINodeFinder> m_Finder;
};

}  // namespace Zeb
