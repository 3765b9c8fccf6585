/*
 * Converts between Json values and XML by walking the tree recursively in both directions.
 * WriteElement marks everything but texts with a type attribute, and ReadElement chooses by that
 * attribute how to rebuild the value. Read checks the syntax and the root's name before any
 * element is converted.
 */
#include "resources/serialize/JsonXml.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Zeb::JsonXml {
namespace {

// Reading is recursive, so a hostile file must not nest without end.
constexpr int MAX_DEPTH = 128;

void WriteElement(pugi::xml_node element, const Json& value) {
    if (value.isString()) {
        element.text() = value.AsString().c_str();
    } else if (value.isObject()) {
        element.append_attribute("type") = "object";
        for (const auto& [name, member] : value.AsObject()) {
            WriteElement(element.append_child(name.c_str()), member);
        }
    } else if (value.isArray()) {
        element.append_attribute("type") = "list";
        for (const Json& item : value.AsArray()) {
            WriteElement(element.append_child("Item"), item);
        }
    } else {
        // Numbers and the other plain values are stored as their JSON text. The mark keeps the
        // number 3 apart from the text "3", which is written without a type.
        element.append_attribute("type") = "value";
        element.text() = value.ToString().c_str();
    }
}

Json ReadElement(pugi::xml_node element, int depth) {
    // The root has depth 0, so elements up to 128 levels below it are read and the next level
    // throws.
    if (depth > MAX_DEPTH) {
        throw std::runtime_error("The XML is nested too deeply");
    }
    const std::string_view type = element.attribute("type").value();
    if (type == "value") {
        return Json::Parse(element.text().get());
    }
    // pugixml gives an empty string for a missing attribute, so an unmarked element is read as
    // text, and so is one with an unknown type.
    if (type != "object" && type != "list") {
        return element.text().get();
    }
    Json value = type == "list" ? Json(Json::Array()) : Json(Json::Object());
    for (const pugi::xml_node child : element.children()) {
        // Comments and stray text between the elements are no entries.
        if (child.type() != pugi::node_element) {
            continue;
        }
        // A list takes its entries in document order and ignores their names; an object files each
        // one under its element's name.
        Json& slot = value.isArray() ? value.AsArray().emplace_back() : value[child.name()];
        slot = ReadElement(child, depth + 1);
    }
    return value;
}

}  // namespace

std::string Write(const std::string& rootName, const Json& value) {
    pugi::xml_document document;
    WriteElement(document.append_child(rootName.c_str()), value);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

Json Read(std::string_view rootName, std::string_view xml) {
    // Texts come back as they were written: blank ones, and carriage returns, included.
    constexpr unsigned OPTIONS = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), OPTIONS); !result) {
        throw std::runtime_error(fmt::format("Bad XML at byte {}: {}", result.offset, result.description()));
    }
    if (document.document_element().name() != rootName) {
        throw std::runtime_error(fmt::format("The XML does not hold a {}", rootName));
    }
    return ReadElement(document.document_element(), 0);
}

}  // namespace Zeb::JsonXml
