#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "gameplay/economy/ShopHandler.h"
#include "ui/lists/IUListItemView.h"

namespace Zeb {

class AbstractPanel;
class ButtonUpdater;

/// Base of the shop's rows. A row shows the controller it is bound to, follows it, and passes its button's click on.
/// Its widgets are public for its `ButtonUpdater`, which does the drawing.
class ShopButton : public IUListItemView {
public:
    static void Describe(Fields<ShopButton>& fields);

    /// The panel in whose atlases the row's sprites are found.
    AbstractPanel* holderPanel() const;
    void UpdateUI();
    void OnPriceValueUpdate() { UpdateUI(); }
    void SetColor(bool isGray);

    Handle<Image> m_CenterImage;
    Handle<Button> m_ActionButton;
    Handle<Image> m_ButtonBg;

protected:
    /// False, changing nothing, when the row is bound to that controller already.
    bool BindTo(AbstractPanel* panel, ShopHandler* handler, std::string_view updaterClassName);
    ShopHandler* handler() const { return m_Handler; }

private:
    virtual Image* icon() const = 0;
    virtual void Draw(ButtonUpdater& updater) = 0;
    /// Whether the record has changed without its controller saying so.
    virtual bool IsOutdated() const { return false; }

    void Awake() override;
    void Update() override;
    void OnActionButtonClick();

    Handle<ShopHandler> m_Handler;
    ButtonUpdater* m_Updeter = nullptr;
    Handle<AbstractPanel> m_HolderPanel;
    /// As last drawn.
    bool m_IsActionAble = false;
    Timeline m_BgScaleSequence;
};

}  // namespace Zeb
