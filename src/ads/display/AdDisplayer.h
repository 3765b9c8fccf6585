#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/slots/AdInterface.h"
#include "engine/tween/Tween.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Image;
}
class AdPlacement;
struct TDAdPlacement;

/// Shows a placement's full-screen ad, waiting behind a mask for it to load if need be, and reports how it went:
///
///     AdDisplayer::Builder().SetPlacementID(Define::AD_MAIN_INTER).SetOnAdShowResultCallback(onResult).Show("Tag");
class AdDisplayer final : public AbstractPanel, public IAdInterfaceEventListener {
public:
    /// One request for an ad.
    class AdDisplayerBuilder {
    public:
        /// (isShowSuccess, isRewardSuccess, rewardID)
        using AdShowResultDelegate = Run<bool, bool, const std::string&>;

        AdDisplayerBuilder& SetPlacementID(std::string_view id);
        AdDisplayerBuilder& SetRewardID(std::string_view id);
        AdDisplayerBuilder& SetOnAdShowResultCallback(AdShowResultDelegate callback);
        /// `tag` names the moment for analytics. The callback comes once, as the panel closes; never for a placement
        /// that is unknown or has no slot.
        void Show(std::string_view tag);

        std::shared_ptr<const TDAdPlacement> placementData() const;
        /// Empty for an index without a slot.
        std::string GetAdInterfaceName(int index) const;
        static constexpr int GetAdInterfaceCount() { return 2; }
        void CustomAdTag(std::string_view state) const;
        const std::string& rewardID() const { return m_RewardID; }
        const AdShowResultDelegate& onAdShowResultCallback() const { return m_OnAdShowResultCallback; }

    private:
        std::string m_PlacementID;
        std::string m_RewardID;
        AdShowResultDelegate m_OnAdShowResultCallback;
        std::string m_AdTag;
    };

    static void Describe(Fields<AdDisplayer>& fields);
    static AdDisplayerBuilder Builder() { return {}; }

    std::string adPlacementID() const override;
    std::string currentAdName() const;
    void TryCloseSelfPanel() { Finish(); }
    void OnAdShowFailed() { Finish(); }

private:
    void OnOpen() override;
    void OnPanelOpen(const EventArgs& args) override;
    void OnClose() override;
    void BeforDestroy() override;
    void Update() override;

    void OnAdLoadEvent() override { ShowAD(); }
    void OnAdLoadFailedEvent() override { ShowAD(); }
    void OnAdRewardEvent() override;
    void OnAdCloseEvent() override;

    void ShowAD();
    bool ShowFullAd(const std::string& slotName);
    bool ShowReadyAd(AdInterface& slot);
    bool IsSecondInterstitialDue() const;
    /// The panel closes at its next update.
    void Finish();
    void Detach();
    void ListenTo(AdInterface* slot);

    void StartWaitAdLoading();
    void CancelWaitAdLoading();
    void OnWaitTimeUp();

    Handle<SceneObject> m_LoadingRoot;
    Handle<Image> m_MaskImg;
    std::optional<AdDisplayerBuilder> m_Builder;
    AdPlacement* m_Placement = nullptr;
    AdInterface* m_AdInterface = nullptr;
    int m_AdIndex = -1;
    int m_WaitTimer = -1;
    Tween m_Spin;
    /// A display waits once in all, so that a network without ads never shuts the player behind the mask.
    bool m_HasWaited = false;
    bool m_IsAdOnScreen = false;
    bool m_IsShowSuccess = false;
    bool m_IsRewardSuccess = false;
    bool m_IsFinish = false;
};

}  // namespace Zeb
