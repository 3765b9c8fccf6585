#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/events/EventArgs.h"
#include "ui/registry/UIID.h"

namespace Zeb {

/// The class that a row's template must carry.
struct PanelClassType {
    const std::type_info* type;
    /// Names further resources to load with the template, given the open arguments; may be null.
    std::vector<std::string> (*prepareDynamicResource)(const EventArgs&);

    /// Takes the class's static `PrepareDynamicResource`, if it has one.
    template <class T>
    static PanelClassType Of() {
        if constexpr (requires { &T::PrepareDynamicResource; }) {
            return {&typeid(T), &T::PrepareDynamicResource};
        } else {
            return {&typeid(T), nullptr};
        }
    }
};

/// One row of the panel registry: which template a UI id stands for, and how its instances are kept.
class UIData {
public:
    UIData(UIKey uiID, std::optional<PanelClassType> type, std::string name, bool singleton, int cacheCount,
           bool abMode);
    UIData(UIKey uiID, std::optional<PanelClassType> type, std::string name, bool abMode)
        : UIData(uiID, type, std::move(name), true, 0, abMode) {}
    virtual ~UIData() = default;

    const std::string& name() const { return m_Name; }
    std::string shortName() const { return m_Name.substr(m_Name.rfind('/') + 1); }
    /// The resource name of the template.
    std::string fullPath() const;
    int uiID() const { return m_UIID; }
    const std::optional<PanelClassType>& panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }

    /// How many closed instances are kept for reuse.
    int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    int shortCacheCount() const { return m_ShortCacheCount; }
    void setShortCacheCount(int count) { m_ShortCacheCount = count; }

    /// A bundle knows its assets by bare name: drops the folders and the extension.
    void ProcessNameAsABMode();

private:
    virtual std::string prefixPath() const { return {}; }

    std::string m_Name;
    int m_UIID;
    std::optional<PanelClassType> m_PanelClassType;
    int m_CacheCount;
    int m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData final : public UIData {
public:
    static inline std::string PREFIX_PATH;

    using UIData::UIData;

private:
    std::string prefixPath() const override { return PREFIX_PATH; }
};

/// The row of a page that is attached inside a panel.
class PageData final : public UIData {
public:
    static inline std::string PREFIX_PATH;

    PageData(UIKey uiID, std::optional<PanelClassType> type, std::string name, bool abMode)
        : UIData(uiID, type, std::move(name), false, -1, abMode) {}

private:
    std::string prefixPath() const override { return PREFIX_PATH; }
};

}  // namespace Zeb
