/*
 * Gives the ad tests a network they can script and the helpers to start the ad layer and ask it
 * for ads. ScriptedAdNetwork keeps the latest ad loaded for a unit, and Answer sends events to
 * that ad's listener. AdFixture replaces tables, starts the services and gathers display results
 * as text. Tables and preferences that start-up reads must be in place before Start.
 * ScriptedAdFixture swaps the sample network for the scripted one.
 */
#pragma once

#include <map>
#include <thread>

#include "ads/AdsMgr.h"
#include "ads/display/AdDisplayer.h"
#include "ads/units/AdHandler.h"
#include "core/text/Format.h"
#include "services/ServiceFixture.h"
#include "support/Ads.h"
#include "support/Panels.h"
#include "support/Tables.h"

namespace Zeb::Testing {

using Platform::AdEvent;

/// A network that answers only what a test tells it to, and notes what it is asked as "load UNIT", "show UNIT"...
class ScriptedAdNetwork final : public Platform::AdNetwork {
public:
    /// Sends the events from another thread, all before the next frame, and plays that frame.
    void Answer(const std::string& unit, std::initializer_list<AdEvent> events, const std::string& message = {}) {
        // A unit is entered here when it is first asked to load, so answering for one that was
        // never loaded throws std::out_of_range.
        Ad& ad = *m_Ads.at(unit);
        // The last event decides: Loaded alone leaves the ad ready, while Opening, Rewarded,
        // Closed leaves it not ready. This is settled before the thread starts, so listeners
        // already find the final state.
        for (const AdEvent event : events) ad.isLoaded = event == AdEvent::Loaded;
        std::jthread([&] {
            // The join right after makes it sound to capture the arguments by reference, and has
            // all events delivered before the frame is played.
            for (const AdEvent event : events) ad.listener(event, message);
        }).join();
        RunFrames();
    }

    std::vector<std::string> TakeCalls() { return std::exchange(m_Calls, {}); }

    // Overwritten by each load of whichever unit, so it shows the most recent request.
    Platform::AdRequest lastRequest;

private:
    // One type serves as interstitial, rewarded video and banner, so all of them share the same
    // log and the same lookup by unit.
    struct Ad final : Platform::FullScreenAd, Platform::BannerView {
        Ad(ScriptedAdNetwork& owner, Platform::AdListener onEvent, std::string id = {})
            : network(owner), listener(std::move(onEvent)), unit(std::move(id)) {}

        void LoadAd(const Platform::AdRequest& request, const std::string& unitId) override {
            // A full-screen ad learns its unit here, whereas a banner has it from its creation.
            unit = unitId;
            // The map does not own the ad. Whoever asked the network for it does, and must keep it
            // alive for as long as a test answers for the unit.
            network.m_Ads[unit] = this;
            network.lastRequest = request;
            Note("load");
        }
        void LoadAd(const Platform::AdRequest& request) override { LoadAd(request, unit); }
        bool IsLoaded() const override { return isLoaded; }
        void Show() override {
            // A show uses the ad up; it has to be loaded again before it is ready.
            isLoaded = false;
            Note("show");
        }
        void Hide() override { Note("hide"); }
        void SetPosition(Platform::BannerPlace /*place*/) override {}
        float GetWidthInPixels() const override { return 0; }
        float GetHeightInPixels() const override { return 0; }
        void Note(const std::string& call) { network.m_Calls.push_back(call + " " + unit); }

        ScriptedAdNetwork& network;
        Platform::AdListener listener;
        std::string unit;
        bool isLoaded = false;
    };

    // The completion callback is dropped, and units load all the same.
    void Initialize(std::function<void()> /*onComplete*/) override {}
    std::unique_ptr<Platform::BannerView> CreateBannerView(const std::string& unitId, Platform::BannerSize /*size*/,
                                                           Platform::BannerPlace /*place*/,
                                                           Platform::AdListener listener) override {
        return std::make_unique<Ad>(*this, std::move(listener), unitId);
    }
    std::unique_ptr<Platform::FullScreenAd> CreateInterstitial(Platform::AdListener listener) override {
        return std::make_unique<Ad>(*this, std::move(listener));
    }
    std::unique_ptr<Platform::FullScreenAd> TakeRewardedVideo(Platform::AdListener listener) override {
        return CreateInterstitial(std::move(listener));
    }

    std::map<std::string, Ad*> m_Ads;
    std::vector<std::string> m_Calls;
};

/// The ad layer with analytics, on the sample network and the shipped tables unless a test chooses others.
class AdFixture : public ServiceFixture {
protected:
    using Rows = std::initializer_list<std::string_view>;

    /// Just over a waterfall's period.
    static constexpr double TICK = 3.05;

    /// Units are "Id|AdType|AdInterface|AdPlatform|Ecpm|UnitIDAndroid". Placements are
    /// "Id|AdInterface0|AdInterface1|IsEnable|RewardWhenDisable|TimeInterval|TimeIntervalGroup|MaxWaitTime".
    static void UseTables(Rows units, Rows placements = {}) {
        // Both tables are replaced together, so leaving the placements out gives an empty
        // placement table and not the shipped one.
        ReplaceTableFile("ad_config", TableText("Id|AdType|AdInterface|AdPlatform|Ecpm|UnitIDAndroid", units));
        ReplaceTableFile("ad_placement", TableText("Id|AdInterface0|AdInterface1|IsEnable|RewardWhenDisable|"
                                                   "TimeInterval|TimeIntervalGroup|MaxWaitTime",
                                                   placements));
    }

    void Start() {
        StartPanels();
        LaunchAndSettle();
        StartAds();
    }

    // The name must belong to a slot that was built, since an unknown one gives null.
    static AdInterface& Slot(std::string_view name) { return *AdsMgr::S()->GetAdInterface(name); }

    /// Each result is added to `m_Results` as "shown rewarded rewardID".
    void Request(std::string_view placement, std::string_view tag = "Tag") {
        const auto note = [this](bool shown, bool rewarded, const std::string& id) {
            m_Results.push_back(Format("{0} {1} {2}", shown, rewarded, id));
        };
        AdDisplayer::Builder().SetPlacementID(placement).SetRewardID("id").SetOnAdShowResultCallback(note).Show(tag);
        // Leaves the displayer a few frames to open and act before the test goes on.
        RunFrames(3);
    }

    Lines TakeResults() {
        // A result may come a frame or two after the network's event, so these frames are played
        // before the list is handed over and emptied.
        RunFrames(2);
        return std::exchange(m_Results, {});
    }

private:
    Lines m_Results;
};

class ScriptedAdFixture : public AdFixture {
protected:
    // Initialised before the constructor body of a derived fixture runs, so such a body can call
    // Start and already meet the scripted network.
    ScriptedAdNetwork& m_Network = Platform::AdNetwork::Install<ScriptedAdNetwork>();
};

}  // namespace Zeb::Testing
