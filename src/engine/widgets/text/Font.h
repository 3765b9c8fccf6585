#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/assets/Bytes.h"
#include "engine/widgets/text/DistanceField.h"

namespace Zeb::Engine {

/// One font file: which characters it has, how wide they are and what they look like. Lengths are in ems.
class Font final : public Asset {
public:
    /// Throws when the bytes are not a scalable font.
    explicit Font(Bytes file);
    ~Font() override;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// The height of a capital letter.
    float capHeight() const;

    /// The character's shape around its pen position; empty for a blank.
    DistanceField Trace(char32_t character, int texelsPerEm) const;

private:
    struct Face;

    Bytes m_File;
    std::unique_ptr<Face> m_Face;
};

}  // namespace Zeb::Engine
