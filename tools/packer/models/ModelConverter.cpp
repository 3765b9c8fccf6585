/*
 * Turns each model of a recipe file into meshes and templates. A writer made for one model builds
 * its surface, measures it, deals it into pieces and adds a mesh for each piece. The template's
 * objects refer to those meshes by name, so both sides take the name from the same string.
 * Settings at the top of the file are shared by its models, and companion templates receive the
 * same parameters as the main one.
 */
#include "packer/models/ModelConverter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "packer/Recipe.h"
#include "packer/models/PartBuilder.h"
#include "packer/models/Pieces.h"

namespace Zeb::Packer {
namespace {

using Node = nlohmann::ordered_json;

Node ToNode(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// The value is copied by way of its text, as a Recipe does not give out its JSON. An absent one
// becomes an empty object, ready for members to be added.
Node ToNode(const std::optional<Recipe>& object) {
    if (object && !object->IsObject()) {
        object->Fail("expected an object");
    }
    return object ? Node::parse(object->Dump()) : Node::object();
}

/// Writes the assets of one model.
class ModelWriter {
public:
    ModelWriter(const Recipe& file, Recipe model, std::string name, Output& output)
        : m_File(file), m_Model(std::move(model)), m_Name(std::move(name)), m_Output(output) {}

    void Write() {
        m_Model.AllowOnly({"parts", "values", "material", "texture"});
        const Surface surface = PartBuilder(m_File.Find("define")).BuildAll(m_Model["parts"]);
        const Node parameters = Parameters(surface);

        Node root = ToNode(m_File.Find("object"));
        const float chunkSize = m_File.Get("chunkSize", 0.0f);
        // The first piece that is no slice is drawn by the root itself and the others by children.
        // Children already written in "object" stay, as new ones are appended.
        for (const Piece& piece : DealIntoPieces(surface, chunkSize)) {
            if (piece.isSlice) {
                root["children"].push_back(Slice(piece));
            } else if (m_Parts == 0) {
                AddRenderer(root, piece, fmt::format("Part{}", m_Parts++), Vec3(0));
            } else {
                Node child{{"name", fmt::format("Part{}", m_Parts++)}};
                AddRenderer(child, piece, child["name"], Vec3(0));
                root["children"].push_back(child);
            }
        }
        AddTemplate(m_Name, root, parameters);

        if (const std::optional<Recipe> companions = m_File.Find("companions")) {
            for (const auto& [suffix, companion] : companions->Members()) {
                AddTemplate(m_Name + suffix, ToNode(companion), parameters);
            }
        }
    }

private:
    /// The model's own values, and the measures of what is made of its own material, so shadows do not count.
    Node Parameters(Surface surface) const {
        // The surface was passed by value, so dropping faces here leaves the caller's complete for
        // the pieces.
        std::erase_if(surface, [](const Face& face) { return !face.material.empty(); });
        if (surface.empty()) {
            m_Model["parts"].Fail("some part must keep the model's own material");
        }
        const Extent extent = Measure(surface);
        Node parameters = ToNode(m_Model.Find("values"));
        // The measures are written after the model's own values and replace any of the same name.
        parameters["size"] = ToNode(extent.Size());
        parameters["center"] = ToNode(extent.Centre());
        // Twice the farther reach from the origin along z, not the plain extent: from -0.5 to 0.75
        // with a gap of 0.1 it is 1.6.
        parameters["length"] = 2 * std::max(extent.high.z, -extent.low.z) + m_File.Get("gap", 0.0f);
        return parameters;
    }

    /// A slice turns about its own middle when it falls, so that is where its object stands.
    Node Slice(const Piece& piece) {
        // The centre serves both as the object's position and as the origin of its mesh. The two
        // must agree, or the slice would shift from where it was built.
        const Extent extent = MeasureSlice(piece.surface);
        const Vec3 size = extent.Size();
        Node slice{{"name", fmt::format("Slice{}", m_Slices++)}, {"position", ToNode(extent.Centre())}};
        if (m_File.Has("slice")) {
            slice["include"] = m_File["slice"].As<std::string>();
            // The radius is half the mean of width and height: 0.4 by 0.6 gives 0.25.
            slice["with"] = {{"radius", (size.x + size.y) / 4}, {"thickness", size.z}};
        }
        AddRenderer(slice, piece, slice["name"], extent.Centre());
        return slice;
    }

    void AddRenderer(Node& object, const Piece& piece, const std::string& pieceName, Vec3 origin) {
        const std::string mesh = m_Name + "/" + pieceName;
        m_Output.Add(mesh, Engine::AssetKind::MESH, MakeMesh(piece.surface, origin).Encode());

        // Indexing creates what is missing and keeps renderer settings that "object" already gave
        // the root.
        Node& renderer = object["components"]["MeshRenderer"];
        renderer["mesh"] = mesh;
        // A piece with a material of its own takes neither the sorting order nor the texture.
        if (!piece.material.empty()) {
            renderer["material"] = piece.material;
            return;
        }
        // The model's material goes before the file's; if both are absent, the lookup in the file
        // raises the fault.
        renderer["material"] = (m_Model.Has("material") ? m_Model : m_File)["material"].As<std::string>();
        renderer["sortingOrder"] = m_File.Get("sortingOrder", 0);
        if (m_Model.Has("texture")) {
            renderer["texture"] = m_Model["texture"].As<std::string>();
        }
    }

    void AddTemplate(const std::string& name, Node root, const Node& parameters) {
        root["parameters"] = parameters;
        m_Output.Add(name, Engine::AssetKind::TEMPLATE, Engine::ToBytes(root.dump()));
    }

    // Held by reference, so the file's recipe must outlive the writer.
    const Recipe& m_File;
    Recipe m_Model;
    std::string m_Name;
    Output& m_Output;
    // These counters keep piece names, and with them mesh names, distinct within the model.
    int m_Parts = 0;
    int m_Slices = 0;
};

}  // namespace

void ConvertModels(const Source& source, Output& output) {
    const Recipe file(source);
    file.AllowOnly(
        {"models", "define", "material", "object", "slice", "companions", "chunkSize", "gap", "sortingOrder"});
    for (const auto& [name, model] : file["models"].Members()) {
        ModelWriter(file, model, source.Sibling(name), output).Write();
    }
}

}  // namespace Zeb::Packer
