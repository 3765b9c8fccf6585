// Draws templates of the package into a picture, for looking at art without playing up to it.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Frame.h"
#include "engine/audio/AudioClip.h"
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
       zeb-preview --sounds FOLDER   writes every sound of the package there as a WAV file
  ITEM            a template's name, or NAME@X,Y,Z to place it, or a template's .json file outside the package
  --frames N      sixtieths of a second to play first (1)
  --size W,H      of the picture (540,960)
  --look X,Y,Z    for items without a camera: what to look at (their middle),
  --eye X,Y,Z     from where (far enough to see them all),
  --fov DEGREES   and how widely (30)
  --fan GAP       opens every sliced model: its slices apart by GAP, each tipped to show its face (0)
)";

constexpr std::int64_t TICKS_PER_FRAME = TICKS_PER_SECOND / 60;
// Close to length 1, so that multiplying by a distance gives about that distance.
constexpr Vec3 TOWARDS_EYE{0.5F, 0.5F, 0.7F};
constexpr float NO_FOG = 1e6F;

// Time that moves only when Step is called, so a preview of N frames shows the same moment however
// long the machine takes to draw them.
class FrameTime final : public TimeSource {
public:
    void Step() { m_Ticks += TICKS_PER_FRAME; }

    std::int64_t ElapsedTicks() const override { return m_Ticks; }
    DateTime UtcNow() const override { return DateTime(m_Ticks); }
    DateTime LocalNow() const override { return UtcNow(); }

private:
    std::int64_t m_Ticks = 0;
};

// The names listed here are the words of the command line, dashes included, because ParseOptions
// uses each word as the key.
struct Options {
    static void Describe(Fields<Options>& fields) {
        fields.Add("--frames", &Options::frames);
        fields.Add("--size", &Options::size);
        fields.Add("--look", &Options::look);
        fields.Add("--eye", &Options::eye);
        fields.Add("--fov", &Options::fov);
        fields.Add("--fan", &Options::fan);
    }

    int frames = 1;
    Vec2 size{540, 960};
    // `look` and `eye` stay empty unless given, which tells AddCamera to work them out from the
    // items.
    std::optional<Vec3> look;
    std::optional<Vec3> eye;
    float fov = 30;
    float fan = 0;
    Json::Array items;
};

// Brackets are added only where there is a comma: "540,960" becomes the array [540,960], while
// "30" stays a plain number.
Json ParseNumbers(const std::string& text) {
    return Json::Parse(text.find(',') == std::string::npos ? text : "[" + text + "]");
}

// "Name@0,1,0" becomes an object that includes Name at position [0,1,0]. Without an "@" the whole
// text is the name and no position is set. The content of a .json file is the item itself, so it
// takes no "@".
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
        // The option consumes the next word as its value, whatever that looks like, and the bounds
        // test keeps that step inside the list.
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
    // Starts from the box of a renderer, so that the sum covers what is drawn and nothing else.
    Bounds all = renderers.empty() ? Bounds{} : renderers.front()->bounds();
    for (const Renderer* renderer : renderers) {
        all.Include(renderer->bounds().min);
        all.Include(renderer->bounds().max);
    }
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetFieldOfView(options.fov);
    // Half the view's slope along its narrower side. At 540 by 960 and 30 degrees it is 0.268 *
    // 0.5625 = 0.151, so items whose box has a diagonal of 2 are seen from 1 / 0.151, about 6.6
    // away.
    const float narrowSlope = std::tan(glm::radians(options.fov) / 2) * std::min(camera.aspect(), 1.0F);
    // Half the diagonal is the radius of a ball around the box, so the items fit from any
    // direction. The minimum keeps the eye apart from the point it looks at when there is nothing
    // to measure.
    const float distance = std::max(glm::length(all.size()) / 2 / narrowSlope, 1.0F);
    const Vec3 look = options.look.value_or(all.center());
    camera.transform().SetPosition(options.eye.value_or(look + TOWARDS_EYE * distance));
    camera.transform().LookAt(look);
}

/// Spreads the slices of each fruit from its middle, the head (slice 0) forwards and to the left, so that each face
/// shows beside the one before it.
void FanOut(SceneObject& object, float gap) {
    constexpr float TIP_DEGREES = -25;
    // Slices count only as the first children, in order from Slice0; the first other name ends
    // them. An object with none is left as it is.
    int slices = 0;
    while (slices < object.childCount() && object.child(slices).name() == fmt::format("Slice{}", slices)) ++slices;
    for (int i = 0; i < slices; ++i) {
        Transform& slice = object.child(i).transform();
        // Centred on the middle slice: three slices with a gap of 0.2 get 0.2, 0 and -0.2, so the
        // first moves by (-0.2, 0, 0.2) and the middle one stays.
        const float shift = (static_cast<float>(slices - 1) / 2 - static_cast<float>(i)) * gap;
        slice.SetLocalPosition(slice.localPosition() + Vec3(-shift, 0, shift));
        // The tip is multiplied from the left, so it turns about the parent's axis however the
        // slice itself is turned.
        slice.SetLocalRotation(FromEuler({TIP_DEGREES, 0, 0}) * slice.localRotation());
    }
    // Sliced models may lie at any depth, so every child is searched, slices included.
    for (const auto& child : object.children()) FanOut(*child, gap);
}

void Preview(const char* output, const Options& options) {
    // Static, because the clock is given this object as its source and may be asked for the time
    // after this function has returned.
    static FrameTime time;
    Clock::SetSource(time);
    // Set before the camera is made, as AddCamera uses the aspect to choose its distance.
    Screen::SetSize(static_cast<int>(options.size.x), static_cast<int>(options.size.y));

    SceneObject& stage = Zeb::Preview::Stage(options.items);
    if (options.fan > 0) FanOut(stage, options.fan);
    // Items that bring an atmosphere keep their own fog; for the rest it is pushed too far away to
    // show.
    if (!stage.GetComponentInChildren<Atmosphere>()) {
        auto& clearDay = stage.AddComponent<Atmosphere>();
        clearDay.fogStart = clearDay.fogEnd = NO_FOG;
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        time.Step();
        Frame::Run();
    }
    // Asked only after the frames have run, so the bounds that AddCamera measures are those of the
    // moment in the picture.
    if (Camera::All().empty()) {
        AddCamera(stage, options);
    }
    std::ofstream file(output, std::ios::binary);
    // The flush is part of the test, so that an error which shows only when the buffer is written
    // out is noticed too.
    if (!(file << AsText(Images::EncodePng(Graphics::CaptureScreen())) << std::flush)) {
        throw std::runtime_error(fmt::format("Cannot write {}", output));
    }
    fmt::print("{} draw calls, {} triangles\n", Graphics::statistics().drawCalls, Graphics::statistics().triangles);
}

// Writes the lowest byte first, as WAV requires, whatever the machine's own order: 44100 in 4
// bytes becomes 44 AC 00 00. `bytes` may be 4 at most, the width of the value.
void Put(std::ostream& file, std::uint32_t value, int bytes) {
    constexpr int BYTE_BITS = 8;
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (BYTE_BITS * i)) & 0xFFU));
}

/// 16-bit PCM, for the tools that measure sound.
void WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    constexpr int SAMPLE_BYTES = 2;
    // The size in the RIFF header leaves out the 8 bytes up to and including itself. What remains
    // before the samples is 4 for "WAVE", 24 for the format chunk and 8 for the head of the data
    // chunk.
    constexpr int HEADER_BYTES = 36;
    const std::vector<std::int16_t> samples = clip.ReadFrames(0, clip.frameCount());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SAMPLE_BYTES);
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::ofstream file(path, std::ios::binary);
    file << "RIFF";
    Put(file, HEADER_BYTES + dataBytes, 4);
    file << "WAVEfmt ";
    Put(file, 16, 4);  // the size of the format chunk
    Put(file, 1, 2);   // PCM
    Put(file, channels, 2);
    Put(file, rate, 4);
    // Bytes per second, then bytes per frame across all channels: mono at 44100 Hz gives 88200 and
    // 2.
    Put(file, rate * channels * SAMPLE_BYTES, 4);
    Put(file, channels * SAMPLE_BYTES, 2);
    Put(file, SAMPLE_BYTES * 8, 2);
    file << "data";
    Put(file, dataBytes, 4);
    for (const std::int16_t sample : samples) Put(file, static_cast<std::uint16_t>(sample), SAMPLE_BYTES);
    if (!file.flush()) throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

void SaveSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const AssetRef<Bundle>& bundle : Zeb::Preview::OpenBundles()) {
        for (const std::string& name : bundle->assetNames()) {
            // The cast gives null for assets of other kinds, which are passed over.
            if (const auto clip = std::dynamic_pointer_cast<AudioClip>(bundle->LoadAsset(name))) {
                WriteWav(folder / (name + ".wav"), *clip);
                fmt::print("{}.wav\n", name);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::span words(argv, argc);
    // The program's own name counts as a word, so this asks for an output and at least one more.
    if (words.size() < 3) {
        fmt::print(stderr, "{}", USAGE);
        return EXIT_FAILURE;
    }
    // Has to come before anything starts the video system. It replaces a value already set, so no
    // window opens on a desktop either.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (words[1] == std::string_view("--sounds"))
        return Guarded([&] { SaveSounds(words[2]); }) ? EXIT_SUCCESS : EXIT_FAILURE;
    // The options are parsed inside the guarded call, so a malformed one ends in the same failing
    // exit code as a picture that cannot be written.
    return Guarded([&] { Preview(words[1], ParseOptions(words.subspan(2))); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
