/*
 * Loads Facebook pictures by way of a file cache and feeds them to an image view. The view turns a
 * user into a photo address, which follows the prefix in the resource's name. LoadAsync then takes
 * one of two paths: a cached file is read by the queued task, and otherwise the Graph API is asked
 * and its answer is both shown and cached. Either path ends in a ready texture or a failed load.
 */
#include "services/social/facebook/FBPhotoRes.h"

#include <filesystem>

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/text/Format.h"
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/system/WebRequest.h"
#include "platform/FacebookSdk.h"
#include "resources/files/FilePath.h"
#include "resources/loading/ResMgr.h"
#include "services/social/facebook/FacebookUserInfo.h"

namespace Zeb {

using namespace Engine;

// User "42" at 100 by 50 gives "42?100&50", the form that URL2FBGetParam takes apart again.
std::string FBPhotoRes::CreatePhotoURL(const std::string& userID, int width, int height) {
    return Format("{0}?{1}&{2}", userID, width, height);
}

// "42?100&50" becomes "/42/picture?width=100&height=50", and a bare "42" becomes "/42/picture",
// which names no size.
std::string FBPhotoRes::URL2FBGetParam(std::string_view url) {
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return Format("/{0}/picture", url);
    std::vector<int> sides;
    for (const std::string_view side : TextUtil::Split(url.substr(question + 1), '&')) {
        sides.push_back(TextUtil::TryParse<int>(side).value_or(0));
    }
    // Guarantees two sides for the reads below: "42?100" gets height 0. A side that is no number
    // is 0 as well, and sides after the second are ignored.
    sides.resize(std::max<std::size_t>(sides.size(), 2));
    return Format("/{0}/picture?width={1}&height={2}", url.substr(0, question), sides[0], sides[1]);
}

void FBPhotoRes::OnInit() {
    // A resource from the pool may still hold the address of its last use.
    m_Url.clear();
    m_HashCode.clear();
    // The prefix is cut off by length. The minimum keeps substr from throwing on a name shorter
    // than the prefix; such a name leaves the address empty, and LoadAsync then does nothing.
    SetUrl(name().substr(std::min(PREFIX_KEY.size(), name().size())));
}

void FBPhotoRes::SetUrl(std::string_view url) {
    if (url.empty()) return;
    m_Url = url;
    // The hash covers the whole address, size included, so one user's picture is cached separately
    // for each size asked for.
    m_HashCode = Format("FBPhoto_{0}", TextUtil::StableHash(m_Url));
}

std::string FBPhotoRes::cacheFilePath() const {
    return FilePath::persistentDataPath4Photo() + m_HashCode;
}

void FBPhotoRes::LoadAsync() {
    if (name().empty() || m_Url.empty()) return;
    if (std::filesystem::exists(cacheFilePath())) {
        QueueLoad();
    } else if (BeginLoad()) {
        Platform::FacebookSdk::Current().GraphGetPicture(URL2FBGetParam(m_Url),
                                                         [this, wanted = name()](const Platform::GraphPicture& answer) {
                                                             // A late answer may find the resource given up, or serving
                                                             // another name.
                                                             if (name() == wanted && resState() == eResState::kLoading)
                                                                 OnGraphAnswer(answer);
                                                         });
    }
}

void FBPhotoRes::OnGraphAnswer(const Platform::GraphPicture& answer) {
    if (!answer.error.empty() || !answer.picture) {
        Log::w("No Facebook picture for {0}: {1}", m_Url, answer.error);
        return OnResLoadFaild();
    }
    // The texture comes from the answer in memory, so a failed write to the cache below costs only
    // another download later, not this load.
    setAsset(std::make_shared<Texture>(*answer.picture));
    const std::string path = cacheFilePath();
    std::error_code ignored;
    // The old file goes first, so a failed write cannot leave an earlier picture in its place.
    // Errors are ignored, as there is often no file to remove.
    std::filesystem::remove(path, ignored);
    // Written whole or not at all, so no half file is ever read back as the picture.
    if (!Files::WriteSafely(path, AsText(Images::EncodeJpg(*answer.picture)))) Log::e("Could not cache {0}", path);
    setResState(eResState::kReady);
}

Task FBPhotoRes::StartIEnumeratorTask() {
    if (FailIfAbandoned()) co_return;
    auto request = std::make_unique<WebRequest>("file://" + cacheFilePath(), WebRequest::SMALL_REPLY,
                                                WebRequest::Reach::WebAndFiles);
    co_await request;
    if (request->failed()) {
        Log::e("WWW Error:{0}", request->error());
        co_return OnResLoadFaild();
    }
    // Checked again because the resource may have been given up while the task was waiting for the
    // file.
    if (FailIfAbandoned()) co_return;
    auto picture = Images::Decode(AsBytes(request->body()));
    if (!picture) {
        Log::e("WWW Error:{0} is no picture", cacheFilePath());
        co_return OnResLoadFaild();
    }
    FinishLoad(std::make_shared<Texture>(std::move(*picture)));
}

void FBPhotoView::Describe(Fields<FBPhotoView>& fields) {
    fields.Inherit<NetImageView>();
    fields.Add("m_PhotoWidth", &FBPhotoView::m_PhotoWidth);
    fields.Add("m_PhotoHeight", &FBPhotoView::m_PhotoHeight);
}

void FBPhotoView::setUserBase(const UserInfoBase* user) {
    if (!user) {
        m_UserID.clear();
        return setImageUrl({});
    }
    m_UserID = user->userID;
    setPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    // One negative side is enough to drop both: a width of 100 with a height of -1 asks for the
    // bare user address. Zero still counts as a size.
    const bool naturalSize = m_PhotoWidth < 0 || m_PhotoHeight < 0;
    setImageUrl(naturalSize ? m_UserID : FBPhotoRes::CreatePhotoURL(m_UserID, m_PhotoWidth, m_PhotoHeight));
}

}  // namespace Zeb
