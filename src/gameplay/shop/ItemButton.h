#pragma once

#include "engine/widgets/text/Text.h"
#include "gameplay/economy/ItemHandler.h"
#include "gameplay/shop/ShopButton.h"

namespace Zeb {

/// Base of the shop's rows for a fruit and for a weapon.
class ItemButton : public ShopButton {
public:
    static void Describe(Fields<ItemButton>& fields);

    /// The label takes the room of a hidden icon.
    void ShowIcon(bool shown);

    Handle<Text> TitleText;
    Handle<Text> m_ActionButtonText;
    /// The currency's picture.
    Handle<Image> m_ButtonIcon;
    /// Shown while the item is in use.
    Handle<SceneObject> m_UsingImage;

protected:
    /// Binds the row and draws it. Without a controller the row is left blank.
    void Show(AbstractPanel* panel, ItemHandler* handler, std::string_view updaterClassName);

private:
    Image* icon() const override { return m_ButtonIcon; }

    /// How far an icon moves the label to the right.
    float m_LabelShift = 0;
};

class FruitButton final : public ItemButton {
public:
    void SetUpgradeHandler(AbstractPanel* panel, FruitHandler* handler);

private:
    void Draw(ButtonUpdater& updater) override;
};

class WeaponButton final : public ItemButton {
public:
    void SetUpgradeHandler(AbstractPanel* panel, WeaponHandler* handler);

private:
    void Draw(ButtonUpdater& updater) override;
};

}  // namespace Zeb
