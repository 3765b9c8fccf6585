#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Zeb::Testing {

/// Chooses the language and loads the start-up tables from the package, as the game does, but at once.
void LoadStartUpTables();

/// The text of a table file, from records whose fields are separated by "|".
std::string TableText(std::initializer_list<std::string_view> records);

/// The same, with the three header records made from the column names.
std::string TableText(std::string_view columns, std::initializer_list<std::string_view> rows);

/// Stores a table where a downloaded one would lie, so that later loads read it instead of the packaged one.
void ReplaceTableFile(std::string_view name, std::string_view text);

}  // namespace Zeb::Testing
