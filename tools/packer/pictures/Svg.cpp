/*
 * Renders SVG sources into sprites or textures. Both converters parse the source into an
 * SvgDocument, which checks its references, and then Draw works out the pixel size, Isolate writes
 * a document that shows just the wanted picture, and Rasterise has librsvg paint it through cairo.
 * Colours are bled into the transparent pixels before the image is encoded and added to the
 * output. Scale, mipmaps, border, pivot and wrapping come from data- attributes, and bad values
 * fail with a position in the source.
 */
#include "packer/pictures/Svg.h"

#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "packer/pictures/Atlas.h"
#include "packer/pictures/Pixels.h"

namespace Zeb::Packer {

using Engine::ImageData;

namespace {

/// The UI is laid out 720 units wide, so this keeps it sharp in a window of 1080 pixels.
constexpr float SPRITE_SCALE = 1.5f;

/// A parsed SVG source.
class SvgDocument {
public:
    explicit SvgDocument(const Source& source) : m_Source(source) {
        const pugi::xml_parse_result result = m_Xml.load_string(source.text.c_str());
        if (!result) {
            source.FailAt(result.offset, result.description());
        }
        if (std::string_view(root().name()) != "svg") {
            Fail(root(), "the root element must be <svg>");
        }
        CheckReferences();
    }

    pugi::xml_node root() const { return m_Xml.document_element(); }

    // Takes nodes of m_Xml, not of the copy that Isolate builds, because the offset must point
    // into the source text.
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const {
        m_Source.FailAt(node.offset_debug(), message);
    }

    /// The numbers of an attribute, which must be as many as one of `counts`; `fallback` when it is absent.
    std::vector<float> Numbers(pugi::xml_node node, const char* name, std::set<std::size_t> counts,
                               std::vector<float> fallback) const {
        if (!node.attribute(name)) {
            return fallback;
        }
        std::istringstream text(node.attribute(name).value());
        std::vector<float> numbers;
        for (float number = 0; text >> number;) {
            numbers.push_back(number);
        }
        // Reading stops at the first thing that is no number, so a stop before the end is an
        // error: "1,2" yields 1 and halts at the comma. An empty attribute yields no numbers and
        // is refused by the count.
        if (!text.eof() || !counts.contains(numbers.size())) {
            Fail(node, fmt::format("{} must be {} plain number(s)", name, fmt::join(counts, " or ")));
        }
        return numbers;
    }

    float Number(pugi::xml_node node, const char* name, float fallback) const {
        return Numbers(node, name, {1}, {fallback})[0];
    }

    /// In the units of the document: the width and height, or else those of the view box.
    glm::vec2 Size(pugi::xml_node picture) const {
        // With neither a size nor a view box the result is 0, which Draw refuses.
        const std::vector<float> viewBox = Numbers(picture, "viewBox", {4}, {0, 0, 0, 0});
        return {Number(picture, "width", viewBox[2]), Number(picture, "height", viewBox[3])};
    }

    // The picture's own scale wins over the root's, and that over the fallback. The root's is read
    // either way, so a malformed one fails even when the picture has its own.
    float Scale(pugi::xml_node picture, float fallback) const {
        return Number(picture, "data-scale", Number(root(), "data-scale", fallback));
    }

    /// Whether the picture may have halved copies made for when it is drawn small.
    bool HasMipmaps(pugi::xml_node picture) const {
        pugi::xml_attribute given = picture.attribute("data-mipmaps");
        if (!given) {
            given = root().attribute("data-mipmaps");
        }
        const std::string_view value = given.as_string("auto");
        if (value != "auto" && value != "none") {
            Fail(picture, "data-mipmaps must be auto or none");
        }
        return value == "auto";
    }

    /// Draws the root, or one <svg> child of it.
    ImageData Draw(pugi::xml_node picture, float scale, int maxSide) const {
        // At scale 1.25, 101 by 40 units come to 126.25 by 50 and are drawn 126 by 50, stretched
        // slightly to fit.
        const glm::vec2 size = glm::round(Size(picture) * scale);
        // Written as what must hold, so that a NaN, which fails every comparison, is refused too.
        // It also keeps the conversion to integers below in range.
        if (!(size.x >= 1 && size.y >= 1 && std::max(size.x, size.y) <= static_cast<float>(maxSide))) {
            Fail(picture, fmt::format("width and height must come to between 1 and {} pixels", maxSide));
        }
        return Rasterise(picture, Isolate(picture), glm::ivec2(size));
    }

private:
    /// The renderer draws nothing, and says nothing, for a reference to a missing element.
    void CheckReferences() const {
        std::set<std::string, std::less<>> ids;
        for (const pugi::xpath_node& id : m_Xml.select_nodes("//@id")) {
            if (!ids.insert(id.attribute().value()).second) {
                Fail(id.parent(), fmt::format("the id \"{}\" is used twice", id.attribute().value()));
            }
        }
        for (const pugi::xpath_node& found :
             m_Xml.select_nodes("//@*[contains(., 'url(#') or (local-name() = 'href' and starts-with(., '#'))]")) {
            std::string_view id = found.attribute().value();
            // Cuts "url(#glow) none" down to "glow": find gives 3, so 5 characters go, and then
            // everything from the bracket on. "#glow" loses just its first character.
            id.remove_prefix(id.starts_with('#') ? 1 : id.find("(#") + 2);
            id = id.substr(0, id.find(')'));
            if (!ids.contains(id)) {
                Fail(found.parent(), fmt::format("nothing has the id \"{}\"", id));
            }
        }
    }

    /// A document that shows just this picture, stretched to whatever it is drawn on.
    std::string Isolate(pugi::xml_node picture) const {
        pugi::xml_document copy;
        pugi::xml_node top = copy.append_copy(root());
        const auto set = [&](const char* name, const std::string& value) {
            top.remove_attribute(name);
            top.append_attribute(name) = value.c_str();
        };
        const glm::vec2 size = Size(picture);
        if (picture != root()) {
            // The rest of the sheet stays as definitions, since one sprite may borrow from another.
            pugi::xml_node hidden = top.prepend_child("defs");
            // Each move takes the next sibling away, so this ends with the definitions as the one
            // child, their content in its old order.
            while (const pugi::xml_node sibling = hidden.next_sibling()) {
                hidden.append_move(sibling);
            }
            // The picture is a node of m_Xml, so its twin in the copy is looked up by id. That
            // works because ids are unique and ConvertSprites insists on one. The twin keeps its x
            // and y, so the view box moves to it: 48 by 48 units at x 100, y 0 give "100 0 48 48".
            top.append_move(hidden.find_child_by_attribute("svg", "id", picture.attribute("id").value()));
            set("viewBox",
                fmt::format("{} {} {} {}", Number(picture, "x", 0), Number(picture, "y", 0), size.x, size.y));
        } else if (!top.attribute("viewBox")) {
            set("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
        }
        set("width", "100%");
        set("height", "100%");
        set("preserveAspectRatio", "none");
        std::ostringstream text;
        copy.save(text, "", pugi::format_raw);
        return text.str();
    }

    ImageData Rasterise(pugi::xml_node picture, const std::string& text, glm::ivec2 size) const {
        // Cairo paints straight into this buffer, so it is declared first and outlives the
        // surface. It starts as zeros, which are transparent.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                size.x, size.y, size.x * ImageData::CHANNELS),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

        GError* error = nullptr;
        const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
            rsvg_handle_new_from_data(Engine::AsBytes(text).data(), text.size(), &error), g_object_unref);
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
        if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
            // Both calls set the error when they fail. The message is copied before the error that
            // owns it is freed.
            const std::string message = error->message;
            g_error_free(error);
            Fail(picture, message);
        }
        // Finishes any pending drawing before the pixels are read directly.
        cairo_surface_flush(surface.get());
        return FromPremultipliedArgb(pixels, size.x, size.y);
    }

    // Held by reference, so the source must outlive the document.
    const Source& m_Source;
    pugi::xml_document m_Xml;
};

Engine::Bytes MakeSprite(const SvgDocument& document, pugi::xml_node picture) {
    // One scale serves the drawing, the border and pixelsPerUnit, which must agree.
    const float scale = document.Scale(picture, SPRITE_SCALE);
    LooseSprite sprite{.image = document.Draw(picture, scale, MAX_SPRITE_SIDE)};
    BleedColors(sprite.image);
    if (!document.HasMipmaps(picture)) {
        sprite.image.maxMipLevel = 0;
    }

    std::vector<float> border = document.Numbers(picture, "data-border", {1, 4}, {0});
    // A single number stands for all four sides; four numbers are left as they are.
    border.resize(4, float{border[0]});
    const glm::vec2 size = document.Size(picture);
    // Still in document units: on a width of 20, borders of 10 and 10 just fit, while 12 and 12
    // are refused.
    if (border[0] + border[2] > size.x || border[1] + border[3] > size.y) {
        document.Fail(picture, "the borders overlap");
    }
    const std::vector<float> pivot = document.Numbers(picture, "data-pivot", {2}, {0.5f, 0.5f});
    sprite.data = {.rect = {0, 0, sprite.image.width, sprite.image.height},
                   .border = glm::vec4(border[0], border[1], border[2], border[3]) * scale,
                   .pivot = {pivot[0], pivot[1]},
                   .pixelsPerUnit = scale};
    return sprite.Encode();
}

}  // namespace

void ConvertSprites(const Source& source, Output& output) {
    const SvgDocument document(source);
    // An id on the first svg child marks a sheet. Without one, nested svg elements are just parts
    // of a single picture. A root with no such child gives a null node, whose attribute is null
    // too.
    if (!document.root().child("svg").attribute("id")) {
        output.Add(source.name, LooseSprite::KIND, MakeSprite(document, document.root()));
        return;
    }
    for (const pugi::xml_node picture : document.root().children("svg")) {
        if (!picture.attribute("id")) {
            document.Fail(picture, "a sprite of a sheet needs an id");
        }
        output.Add(source.Sibling(picture.attribute("id").value()), LooseSprite::KIND, MakeSprite(document, picture));
    }
}

void ConvertTexture(const Source& source, Output& output) {
    const SvgDocument document(source);
    const pugi::xml_node root = document.root();
    const std::string_view wrap = root.attribute("data-wrap").as_string("clamp");
    if (wrap != "clamp" && wrap != "repeat") {
        document.Fail(root, "data-wrap must be clamp or repeat");
    }
    // Unlike a sprite, a texture defaults to scale 1 and may use the full side, as it gets no
    // margin.
    ImageData image = document.Draw(root, document.Scale(root, 1), MAX_TEXTURE_SIDE);
    BleedColors(image);
    image.repeat = wrap == "repeat";
    if (!document.HasMipmaps(root)) {
        image.maxMipLevel = 0;
    }
    output.Add(source.name, Engine::AssetKind::TEXTURE, image.Encode());
}

}  // namespace Zeb::Packer
