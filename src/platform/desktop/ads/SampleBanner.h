#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/AdNetwork.h"

namespace Zeb::Platform {

/// The picture of a sample banner, drawn over the game. It is hidden at first.
class SampleBanner {
public:
    SampleBanner(BannerSize size, BannerPlace place) : m_Size(size), m_Place(place) {}
    SampleBanner(const SampleBanner&) = delete;
    SampleBanner& operator=(const SampleBanner&) = delete;
    ~SampleBanner() { SetVisible(false); }

    void SetVisible(bool visible);
    void MoveTo(BannerPlace place);
    Engine::Vec2 sizeInPixels() const;

private:
    void LayOut() const;

    BannerSize m_Size;
    BannerPlace m_Place;
    Engine::Handle<Engine::SceneObject> m_Canvas;
};

}  // namespace Zeb::Platform
