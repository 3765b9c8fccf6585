#pragma once

#include <memory>

#include "engine/system/WebRequest.h"
#include "resources/download/IDownloadTask.h"
#include "resources/loading/AbstractRes.h"

namespace Zeb {

/// Base of the kinds that are read from a URL into memory. They only load asynchronously.
class WebRes : public AbstractRes, public IDownloadTask {
public:
    /// The URL is what follows the prefix in the name.
    explicit WebRes(std::string_view prefix) : m_PrefixSize(prefix.size()) {}

    void LoadAsync() final;
    Task StartIEnumeratorTask() final;

    /// A name in the photo folder, made from the URL.
    std::string localResPath() const override;
    bool needDownload() const final { return refCount() > 0; }
    const std::string& url() const final { return m_Url; }
    WebRequest::Limit limit() const final { return WebRequest::SMALL_REPLY; }
    void OnDownLoadResult(bool success) final;

protected:
    virtual std::unique_ptr<WebRequest> OpenRequest() const { return std::make_unique<WebRequest>(m_Url, limit()); }
    /// Makes the received bytes the resource's content; false when they are not of its kind.
    virtual bool Accept(const std::string& bytes) = 0;

private:
    void OnInit() final { m_Url = name().substr(std::min(m_PrefixSize, name().size())); }
    float CalculateProgress() const final { return m_WWW ? m_WWW->progress() : 0; }

    std::size_t m_PrefixSize;
    std::string m_Url;
    std::unique_ptr<WebRequest> m_WWW;
};

/// A PNG or JPG picture from the web; its asset is a `Texture`.
class NetImageRes final : public PooledRes<NetImageRes, WebRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "NetImage:";
    NetImageRes() : PooledRes(PREFIX_KEY) {}

private:
    bool Accept(const std::string& bytes) override;
};

/// A text from the web; it has no asset but the raw one.
class NetTextRes final : public PooledRes<NetTextRes, WebRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "NetText:";
    NetTextRes() : PooledRes(PREFIX_KEY) {}

    std::string_view rawAsset() const override { return m_RawAsset; }

private:
    bool Accept(const std::string& bytes) override;
    void OnReleaseRes() override { m_RawAsset = std::string(); }

    std::string m_RawAsset;
};

/// A WAV file on this machine; its asset is a sound like any packed one.
class LocalAudioRes final : public PooledRes<LocalAudioRes, WebRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "LocalMusic:";
    LocalAudioRes() : PooledRes(PREFIX_KEY) {}

    std::string localResPath() const override { return url(); }

private:
    std::unique_ptr<WebRequest> OpenRequest() const override;
    bool Accept(const std::string& bytes) override;
};

}  // namespace Zeb
