#pragma once

#include "engine/scene/Component.h"

namespace Zeb {

/// A hand-written guide, for a guide that the tables cannot describe. It is never ready by itself.
class MyGuideHandler {
public:
    virtual ~MyGuideHandler() = default;

    virtual void Init(int guideID) { m_GuideId = guideID; }
    virtual bool IsReady() const { return false; }
    virtual void ShowMyGuide() {}

    int guideID() const { return m_GuideId; }

protected:
    int m_GuideId = 0;
};

/// The hand-written guide of the first level-up.
class MyGuiderHandlerFirstUp final : public MyGuideHandler {};

/// A place in a scene for a hand-written guide to start from.
class MyGuideHandlerTruck final : public Component {
private:
    void Start() override {}
    void Update() override {}
};

}  // namespace Zeb
