#pragma once

#include "tutorial/commands/UICommands.h"

// The commands that drive this game: the first cut, the road, the upgrade list and the home screen.

namespace Zeb {

/// Waits for the first fruit to come under the blade, stops it there and asks for the taps of the first cut, which
/// end the step.
class HideHomePanelADUICommand final : public AbstractGuideCommand {
private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnFirstFruitReach();
    void OnGuideTapToCut() { FinishStep(); }
};

/// The pointing hand, which also gives the home screen back what the tutorial kept from it: step 2001 the cut
/// progress, step 3001 the rebirth and wheel buttons.
class HandGuideCommand final : public GuideHandCommand {
public:
    static constexpr int SHOWS_SLIDER = 2001;
    static constexpr int SHOWS_AD_BUTTONS = 3001;

private:
    void OnFinish(bool forceClean) override;
};

/// Holds the road, the fruit and the knife while the step runs.
class RoadPauseCommand final : public AbstractGuideCommand {
private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

/// Brings the upgrades' tab to the front.
class SelectUpgradebuttonCommand final : public AbstractGuideCommand {
private:
    void OnStart() override;
};

}  // namespace Zeb
