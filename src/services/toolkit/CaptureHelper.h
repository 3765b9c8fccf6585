#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Run.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/widgets/graphics/Image.h"

namespace Zeb {

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

/// Pictures of the game, written as JPG files in the data folder's "Capture" folder for sharing. Each capture is a
/// task for the caller to run; it waits for the end of the frame, so that what it reads has been drawn.
namespace CaptureHelper {

using CaptureListener = Run<std::shared_ptr<Engine::Texture>, const std::optional<std::string>&>;
using CaptureCallback = Run<bool, const std::optional<std::string>&>;

const std::string& persistentDataPath4Capture();
/// Each frame's capture of a camera gets a file of its own.
std::string GetTextureSavePath(const Engine::Camera& camera);
/// Captures with one prefix share one file.
std::string GetTextureSavePath(std::string_view prefixName);

/// What the camera sees at the screen's size. With `autoSave` it is also written; the listener gets the path then.
Task Capture(Engine::Camera* camera, bool autoSave, CaptureListener listener);
/// The screen between two UI nodes. `sendEvent` announces the capture, so that listeners can hide what must not show.
Task CaptureAsUITransform(std::string prefixName, const Engine::Transform* leftBottom,
                          const Engine::Transform* topRight, CaptureCallback callBack, bool sendEvent);
/// A rectangle of the screen, in pixels from its bottom left.
Task CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, CaptureCallback callBack,
                          bool sendEvent);

}  // namespace CaptureHelper

/// Shows in its picture what the UI camera saw when it woke: a way to look at a capture by hand.
class CaptureHelperTester final : public Component {
public:
    static void Describe(Fields<CaptureHelperTester>& fields);

private:
    void Awake() override;

    Handle<RawImage> m_RawImage;
};

}  // namespace Zeb
