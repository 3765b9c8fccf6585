// Draws templates of the package into a picture, for looking at art without playing up to it.

#include <cstdlib>
#include <fstream>

#include "engine/Frame.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"
#include "preview/Stage.h"

namespace {

using namespace Zeb::Engine;

constexpr std::string_view USAGE = R"(usage: zeb-preview OUT.png [OPTION VALUE]... ITEM...
  ITEM            a template's name, or NAME@X,Y,Z to place it, or a template's .json file outside the package
  --frames N      sixtieths of a second to play first (1)
  --size W,H      of the picture (540,960)
  --look X,Y,Z    for items without a camera: what to look at (their middle),
  --eye X,Y,Z     from where (far enough to see them all),
  --fov DEGREES   and how widely (30)
)";

constexpr std::int64_t TICKS_PER_FRAME = TICKS_PER_SECOND / 60;
constexpr Vec3 TOWARDS_EYE{0.5F, 0.5F, 0.7F};
constexpr float NO_FOG = 1e6F;

class FrameTime final : public TimeSource {
public:
    void Step() { m_Ticks += TICKS_PER_FRAME; }

    std::int64_t ElapsedTicks() const override { return m_Ticks; }
    DateTime UtcNow() const override { return DateTime(m_Ticks); }
    DateTime LocalNow() const override { return UtcNow(); }

private:
    std::int64_t m_Ticks = 0;
};

struct Options {
    static void Describe(Fields<Options>& fields) {
        fields.Add("--frames", &Options::frames);
        fields.Add("--size", &Options::size);
        fields.Add("--look", &Options::look);
        fields.Add("--eye", &Options::eye);
        fields.Add("--fov", &Options::fov);
    }

    int frames = 1;
    Vec2 size{540, 960};
    std::optional<Vec3> look;
    std::optional<Vec3> eye;
    float fov = 30;
    Json::Array items;
};

Json ParseNumbers(const std::string& text) {
    return Json::Parse(text.find(',') == std::string::npos ? text : "[" + text + "]");
}

Json ParseItem(const std::string& text) {
    if (text.ends_with(".json")) {
        std::ifstream file(text);
        return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    const std::size_t at = text.find('@');
    Json item;
    item["include"] = text.substr(0, at);
    if (at != std::string::npos) {
        item["position"] = ParseNumbers(text.substr(at + 1));
    }
    return item;
}

Options ParseOptions(std::span<char*> words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        if (word.starts_with("--") && i + 1 < words.size()) {
            FromJson(Json::Object{{word, ParseNumbers(words[++i])}}, options);
        } else {
            options.items.push_back(ParseItem(word));
        }
    }
    return options;
}

void AddCamera(SceneObject& stage, const Options& options) {
    const std::vector<Renderer*> renderers = stage.GetComponentsInChildren<Renderer>();
    Bounds all = renderers.empty() ? Bounds{} : renderers.front()->bounds();
    for (const Renderer* renderer : renderers) {
        all.Include(renderer->bounds().min);
        all.Include(renderer->bounds().max);
    }
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetFieldOfView(options.fov);
    const float narrowSlope = std::tan(glm::radians(options.fov) / 2) * std::min(camera.aspect(), 1.0F);
    const float distance = std::max(glm::length(all.size()) / 2 / narrowSlope, 1.0F);
    const Vec3 look = options.look.value_or(all.center());
    camera.transform().SetPosition(options.eye.value_or(look + TOWARDS_EYE * distance));
    camera.transform().LookAt(look);
}

void Preview(const char* output, const Options& options) {
    static FrameTime time;
    Clock::SetSource(time);
    Screen::SetSize(static_cast<int>(options.size.x), static_cast<int>(options.size.y));

    SceneObject& stage = Zeb::Preview::Stage(options.items);
    if (!stage.GetComponentInChildren<Atmosphere>()) {
        auto& clearDay = stage.AddComponent<Atmosphere>();
        clearDay.fogStart = clearDay.fogEnd = NO_FOG;
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        time.Step();
        Frame::Run();
    }
    if (Camera::All().empty()) {
        AddCamera(stage, options);
    }
    std::ofstream file(output, std::ios::binary);
    if (!(file << AsText(Images::EncodePng(Graphics::CaptureScreen())) << std::flush)) {
        throw std::runtime_error(fmt::format("Cannot write {}", output));
    }
    fmt::print("{} draw calls, {} triangles\n", Graphics::statistics().drawCalls, Graphics::statistics().triangles);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span words(argv, argc);
    if (words.size() < 3) {
        fmt::print(stderr, "{}", USAGE);
        return EXIT_FAILURE;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Guarded([&] { Preview(words[1], ParseOptions(words.subspan(2))); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
