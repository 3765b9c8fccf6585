#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Json.h"

/// The XML form of a described object: one element for each field, and an `Item` for each entry of a list.
/// Whatever is not a text says what it is in a `type` attribute: `<m_Level type="value">3</m_Level>`.
namespace Zeb::JsonXml {

std::string Write(const std::string& rootName, const Json& value);

/// Throws for text that is not XML, or whose root has another name.
Json Read(std::string_view rootName, std::string_view xml);

}  // namespace Zeb::JsonXml
