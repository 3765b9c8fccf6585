#pragma once

#include <string_view>

#include "gameplay/economy/ItemInfo.h"
#include "gameplay/economy/ShopHandler.h"

namespace Zeb {

/// Sells one fruit or weapon, for gold, diamonds or videos.
class ItemHandler : public ShopHandler {
public:
    ItemInfo* info() const { return m_Info; }
    void SetInfo(ItemInfo* info) { m_Info = info; }

    bool isUnlock() const { return m_Info->GetIsUnlock(); }
    /// Whether it is on the road, or over it.
    virtual bool isUsed() const = 0;
    bool isActionAble() const override;
    void ProcessClickAction() override;

protected:
    explicit ItemHandler(std::string_view videoTag) : m_VideoTag(videoTag) {}

private:
    void Buy();
    void OnVideoWatched();

    std::string_view m_VideoTag;
    ItemInfo* m_Info = nullptr;
};

class FruitHandler final : public ItemHandler {
public:
    FruitHandler() : ItemHandler("UnlockFruit") {}

    bool isUsed() const override { return isUnlock(); }
};

/// Also takes an owned weapon into use.
class WeaponHandler final : public ItemHandler {
public:
    WeaponHandler() : ItemHandler("UnlockWeapon") {}

    bool isUsed() const override;
    bool isActionAble() const override { return isUnlock() || ItemHandler::isActionAble(); }
    void ProcessClickAction() override;
};

}  // namespace Zeb
