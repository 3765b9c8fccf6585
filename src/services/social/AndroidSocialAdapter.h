/*
 * Declares the Android side of ISocialAdapter, through which SocialMgr holds it. Only sharing and
 * store calls are overridden, so leaderboard, achievement and notification calls end in the
 * interface's empty bodies, and start-up and priority come from AbstractSDKAdapter.
 */
#pragma once

#include "services/social/ISocialAdapter.h"

namespace Zeb {

/// Shares through Android's own sheet, and opens its store.
class AndroidSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    bool supportShare2Social() const override { return true; }
    void ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) override;
    void ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                   std::string_view package) override;
    void ShareImage(std::string_view title, std::string_view path) override;

    std::string GetMarketDetailPageURL() const override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
    void RecommandApp(std::string_view appId) override;
};

}  // namespace Zeb
