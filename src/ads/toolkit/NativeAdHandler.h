#pragma once

#include <span>
#include <string>

#include "ads/AdDefine.h"
#include "core/Run.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

/// The source of a native ad: texts and pictures that the game shows in widgets of its own.
class INativeAdHandler {
public:
    using Listener = Run<INativeAdHandler&>;

    virtual ~INativeAdHandler() = default;

    virtual std::string adTitle() const = 0;
    virtual std::string socialContext() const = 0;
    virtual std::string callToAction() const = 0;
    virtual AssetRef<Sprite> iconSprite() const = 0;
    virtual AssetRef<Sprite> coverImage() const = 0;
    virtual AdState adState() const = 0;

    /// Tells the network what shows the ad, and what may be clicked.
    virtual void RegisterGameObjectForImpression(SceneObject* root, std::span<Button* const> buttons) = 0;
    virtual void UnRegisterGameObjectForImpression() = 0;
    virtual void LoadAd() = 0;
    virtual void Bind(const Listener& onText, const Listener& onIcon, const Listener& onCover) = 0;
    virtual void UnBind(const Listener& onText, const Listener& onIcon, const Listener& onCover) = 0;
};

/// A source without content. A network's class derives from it, loads in LoadAdInner and reports each part.
class NativeAdHandler : public Component, public INativeAdHandler {
public:
    void SetAdName(std::string name) { m_AdName = std::move(name); }
    int refCount() const { return m_RefCount; }

    std::string adTitle() const override { return {}; }
    std::string socialContext() const override { return {}; }
    std::string callToAction() const override { return {}; }
    AssetRef<Sprite> iconSprite() const override { return {}; }
    AssetRef<Sprite> coverImage() const override { return {}; }
    AdState adState() const override { return m_AdState; }

    void RegisterGameObjectForImpression(SceneObject* /*root*/, std::span<Button* const> /*buttons*/) override {}
    void UnRegisterGameObjectForImpression() override {}
    void LoadAd() override;
    void Bind(const Listener& onText, const Listener& onIcon, const Listener& onCover) override;
    void UnBind(const Listener& onText, const Listener& onIcon, const Listener& onCover) override;

protected:
    virtual void CleanCurrentAD() {}
    virtual void LoadAdInner() {}

    void ReportTextLoaded();
    void ReportIconLoaded() { On_AdIconLoadFinish(*this); }
    void ReportCoverImageLoaded() { On_AdCoverImageLoadFinsh(*this); }

    std::string m_AdName;
    AdState m_AdState = AdState::NONE;

private:
    void OnDestroy() override { CleanCurrentAD(); }

    Listener On_AdTextLoadFinish;
    Listener On_AdIconLoadFinish;
    Listener On_AdCoverImageLoadFinsh;
    int m_RefCount = 0;
};

/// Makes the widget under which sources can be kept.
class NativeAdHandlerPanel final : public Component {
public:
    /// Does nothing while the widget exists.
    static void Open();

    static inline Handle<Transform> adRoot;
};

}  // namespace Zeb
