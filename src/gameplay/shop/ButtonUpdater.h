#pragma once

#include <memory>
#include <string_view>

namespace Zeb {

class AbstractPanel;
class FruitButton;
class FruitHandler;
class UpgradeButton;
class UpgradeHandler;
class WeaponButton;
class WeaponHandler;

/// Draws the shop's rows of one kind from their controllers. The panel supplies the sprites.
class ButtonUpdater {
public:
    /// The one instance of that class, which serves every row. Null, reported once, when it cannot be created.
    static ButtonUpdater* GetUpdater(std::string_view name);
    static std::unique_ptr<ButtonUpdater> CreateButtonUpdater(std::string_view className);

    virtual ~ButtonUpdater() = default;

    virtual void UpdateButtonUI(UpgradeButton&, const UpgradeHandler&, AbstractPanel&) {}
    virtual void UpdateWeaponButtonUI(WeaponButton&, const WeaponHandler&, AbstractPanel&) {}
    virtual void UpdateFruitButtonUI(FruitButton&, const FruitHandler&, AbstractPanel&) {}
};

class ButtonUpdater_Proper final : public ButtonUpdater {
public:
    static constexpr std::string_view TOP_LEVEL_LABEL = "MAX";

    void UpdateButtonUI(UpgradeButton& button, const UpgradeHandler& handler, AbstractPanel& panel) override;
};

class ButtonUpdater_Weapon final : public ButtonUpdater {
public:
    void UpdateWeaponButtonUI(WeaponButton& button, const WeaponHandler& handler, AbstractPanel& panel) override;
};

class ButtonUpdater_Fruit final : public ButtonUpdater {
public:
    void UpdateFruitButtonUI(FruitButton& button, const FruitHandler& handler, AbstractPanel& panel) override;
};

}  // namespace Zeb
