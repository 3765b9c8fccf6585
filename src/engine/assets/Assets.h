#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadRequest.h"

namespace Zeb::Engine {

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string_view text) : m_Text(text) {}

    const std::string& text() const { return m_Text; }

private:
    std::string m_Text;
};

/// The built-in assets: those of assets/Resources, named by their path below it. Main thread only.
namespace Assets {

AssetStore& BuiltIn();
std::vector<std::string> BuiltInNames();

/// Null when there is no T at that path, and, with the reason logged, when it cannot be decoded.
template <class T = Asset>
AssetRef<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(BuiltIn().LoadAsset(path));
}

std::shared_ptr<LoadRequest> LoadAsync(std::string path);

inline constexpr auto& RegisterDecoder = AssetStore::RegisterDecoder;
/// Those for texts, settings and templates. Each other part of the engine registers its own.
void RegisterBasicDecoders();

}  // namespace Assets

}  // namespace Zeb::Engine
