/*
 * Turns each sharing or store call into one request to the platform. Sharing goes to the Android
 * bridge, with text and address joined into one message first. The rating and download pages are
 * opened as market addresses built by MarketPage, while RecommandApp leaves the opening of the
 * store to the bridge. No state is kept here.
 */
#include "services/social/AndroidSocialAdapter.h"

#include "core/text/Format.h"
#include "engine/system/Device.h"
#include "platform/AndroidBridge.h"

namespace Zeb {
namespace {

using Platform::AndroidBridge;

std::string MarketPage(std::string_view identifier) {
    return Format("market://details?id={0}", identifier);
}

// The bridge calls take one text, so the address follows on a line of its own.
std::string WithLink(std::string_view msg, std::string_view url) {
    return Format("{0}\n{1}", msg, url);
}

}  // namespace

void AndroidSocialAdapter::ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) {
    AndroidBridge::Current().ShareText(title, WithLink(msg, url));
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                                     std::string_view package) {
    AndroidBridge::Current().ShareTextToPackage(title, WithLink(msg, url), package);
}

void AndroidSocialAdapter::ShareImage(std::string_view title, std::string_view path) {
    AndroidBridge::Current().SharePicture(title, path);
}

std::string AndroidSocialAdapter::GetMarketDetailPageURL() const {
    return MarketPage(Device::APPLICATION_ID);
}

// The rating page is this game's own detail page.
void AndroidSocialAdapter::OpenMarketRatePage() {
    Device::OpenUrl(GetMarketDetailPageURL());
}

void AndroidSocialAdapter::OpenMarketDownloadPage(std::string_view identifyer) {
    Device::OpenUrl(MarketPage(identifyer));
}

void AndroidSocialAdapter::RecommandApp(std::string_view appId) {
    AndroidBridge::Current().OpenMarket(appId);
}

}  // namespace Zeb
