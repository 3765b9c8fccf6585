#pragma once

#include "core/Run.h"

namespace Zeb {

/// Base of the controllers behind the shop's rows. Each acts on one record, and tells its row when to redraw.
class ShopHandler : public Trackable {
public:
    /// Whether the player has what a click would take.
    virtual bool isActionAble() const = 0;
    /// The row's click. Does nothing where there is nothing to do.
    virtual void ProcessClickAction() = 0;

    void FireActionStateUpdateEvent() const { On_ActionStateUpdateEvent(); }
    void FireValueUpdateEvent() const { On_ValueUpdateEvent(); }
    void FirePriceUpdateEvent() const { On_PriceUpdateEvent(); }

    void InitValue() {
        CalculateValue();
        DoUpdateDisplayString();
        OnHandlerInit();
    }
    void UpdateDisplayString() { DoUpdateDisplayString(); }

    Run<> On_ActionStateUpdateEvent;
    Run<> On_ValueUpdateEvent;
    Run<> On_PriceUpdateEvent;

protected:
    /// Ends every action that changed the record.
    void AnnounceChange() {
        CalculateValue();
        DoUpdateDisplayString();
        FireValueUpdateEvent();
    }

private:
    virtual void CalculateValue() {}
    virtual void DoUpdateDisplayString() {}
    virtual void OnHandlerInit() {}
};

}  // namespace Zeb
