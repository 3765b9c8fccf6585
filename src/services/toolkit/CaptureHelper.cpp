/*
 * Captures a camera's view or a region of the screen and hands the result to a callback. Both
 * kinds wait for the end of the frame, then grab the image, save it as a JPEG where asked or
 * required, and report. CaptureAsUITransform turns two UI corners into a pixel rectangle and
 * leaves the rest to CaptureScreenTexture.
 */
#include "services/toolkit/CaptureHelper.h"

#include "core/events/EventSystem.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/text/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "resources/files/FilePath.h"
#include "ui/panels/UIMgr.h"

namespace Zeb::CaptureHelper {
namespace {

using namespace Engine;

// The hash turns the composed text into a short file name; equal text gives the same path.
std::string SavePathOf(std::string_view composed) {
    return Format("{0}{1}.jpg", persistentDataPath4Capture(), TextUtil::StableHash(composed));
}

void Save(const ImageData& image, const std::string& path) {
    // Throws so that a failed write ends in the catch of the capture that called it.
    if (!Files::WriteSafely(path, AsText(Images::EncodeJpg(image))))
        throw std::runtime_error("Could not write " + path);
}

}  // namespace

const std::string& persistentDataPath4Capture() {
    static const std::string folder = FilePath::GetPersistentPath("Capture/");
    return folder;
}

std::string GetTextureSavePath(const Camera& camera) {
    return SavePathOf(Format("{0}{1}{2}", camera.object().name(), Clock::frameCount(), Device::APPLICATION_ID));
}

// Has no frame count, unlike the camera version, so a new capture with the same prefix replaces
// the earlier file.
std::string GetTextureSavePath(std::string_view prefixName) {
    return SavePathOf(Format("{0}{1}", prefixName, Device::APPLICATION_ID));
}

Task Capture(Camera* camera, bool autoSave, CaptureListener listener) {
    if (!listener || !camera) co_return;
    co_await EndOfFrame();
    try {
        // Kept so the camera can go back to its own target after drawing into a texture of screen
        // size.
        const std::shared_ptr<RenderTexture> previous = camera->targetTexture();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(Screen::width(), Screen::height()));
        ImageData image = Graphics::Capture(*camera);
        camera->SetTargetTexture(previous);
        std::optional<std::string> path;
        if (autoSave) {
            path = GetTextureSavePath(*camera);
            Save(image, *path);
            Log::i("Success Save Capture to:{0}", *path);
        }
        // The image is moved out here, so this must come after Save. The path stays empty without
        // autoSave.
        listener(std::make_shared<Texture>(std::move(image)), path);
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

Task CaptureAsUITransform(std::string prefixName, const Transform* leftBottom, const Transform* topRight,
                          CaptureCallback callBack, bool sendEvent) {
    if (!leftBottom || !topRight) {
        if (callBack) callBack(false, std::nullopt);
        co_return;
    }
    const Camera& camera = UIMgr::S()->uiCamera();
    const Vec3 from = camera.WorldToScreenPoint(leftBottom->position());
    const Vec3 to = camera.WorldToScreenPoint(topRight->position());
    // Sent before the wait for the end of the frame, so listeners can still act before the screen
    // is captured.
    if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureBegin);
    // Corners at 100, 50 and 420, 250 give a region 320 wide and 200 high.
    co_await CaptureScreenTexture(std::move(prefixName), static_cast<int>(from.x), static_cast<int>(from.y),
                                  static_cast<int>(to.x - from.x), static_cast<int>(to.y - from.y), std::move(callBack),
                                  sendEvent);
}

Task CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, CaptureCallback callBack,
                          bool sendEvent) {
    co_await EndOfFrame();
    std::optional<std::string> path;
    try {
        const ImageData image = Images::Crop(Graphics::CaptureScreen(), capX, capY, width, height);
        if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureEnd);
        path = GetTextureSavePath(prefixName);
        Save(image, *path);
        if (callBack) callBack(true, path);
    } catch (const std::exception& error) {
        Log::e(error);
        // The path is empty if the capture failed before one was made, otherwise it is the one
        // that was tried.
        if (callBack) callBack(false, path);
    }
}

}  // namespace Zeb::CaptureHelper

namespace Zeb {

void CaptureHelperTester::Describe(Fields<CaptureHelperTester>& fields) {
    fields.Add("m_RawImage", &CaptureHelperTester::m_RawImage);
}

void CaptureHelperTester::Awake() {
    if (!m_RawImage) m_RawImage = GetComponent<RawImage>();
    // autoSave is off, so the texture is shown without writing a file and the path goes unused.
    StartTask(CaptureHelper::Capture(
        &UIMgr::S()->uiCamera(), false,
        Bind(this, [this](std::shared_ptr<Engine::Texture> texture, const std::optional<std::string>& /*path*/) {
            if (m_RawImage) m_RawImage->SetTexture(std::move(texture));
        })));
}

}  // namespace Zeb
