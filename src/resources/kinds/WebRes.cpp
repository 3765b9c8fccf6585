/*
 * Fetches a URL into memory and lets each kind turn the bytes into its content. `LoadAsync` queues
 * the resource, the task awaits the request, and `Accept` decides whether the load succeeded.
 */
#include "resources/kinds/WebRes.h"

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/assets/WaveFile.h"
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "resources/files/FilePath.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {

void WebRes::LoadAsync() {
    if (BeginLoad()) OnDownLoadResult(true);
}

void WebRes::OnDownLoadResult(bool success) {
    if (!success) {
        OnResLoadFaild();
    } else if (refCount() > 0) {
        // Nothing is downloaded beforehand: `LoadAsync` comes straight here with true, and the
        // request is made by the queued task.
        ResMgr::S()->PostIEnumeratorTask(this);
    } else {
        setResState(eResState::kWaiting);
    }
}

Task WebRes::StartIEnumeratorTask() {
    if (FailIfAbandoned()) co_return;
    m_WWW = OpenRequest();
    co_await m_WWW;
    const std::unique_ptr<WebRequest> request = std::move(m_WWW);
    // A failed request skips this check, so it is logged and its listeners are told of the failure
    // just once.
    if (!request->failed() && FailIfAbandoned()) co_return;
    // `Accept` stores the content before `kReady` is set, because setting it calls the listeners
    // at once.
    if (!request->failed() && Accept(request->body())) co_return setResState(eResState::kReady);

    Log::e("Res:{0}, WWW Errors:{1}", request->url(), request->failed() ? request->error() : "Unreadable content");
    OnResLoadFaild();
}

std::string WebRes::localResPath() const {
    return Format("{0}Photo_{1}", FilePath::persistentDataPath4Photo(), TextUtil::StableHash(m_Url));
}

bool NetImageRes::Accept(const std::string& bytes) {
    auto image = Images::Decode(AsBytes(bytes));
    if (image) setAsset(std::make_shared<Texture>(std::move(*image)));
    return image.has_value();
}

bool NetTextRes::Accept(const std::string& bytes) {
    // Any reply will do, even an empty one.
    m_RawAsset = bytes;
    return true;
}

std::unique_ptr<WebRequest> LocalAudioRes::OpenRequest() const {
    return std::make_unique<WebRequest>("file://" + url(), limit(), WebRequest::Reach::WebAndFiles);
}

bool LocalAudioRes::Accept(const std::string& bytes) {
    setAsset(LoadWaveFile(name(), AsBytes(bytes)));
    return asset() != nullptr;
}

}  // namespace Zeb
