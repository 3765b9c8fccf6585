#pragma once

#include <map>
#include <string>
#include <vector>

#include "resources/bundles/AssetDataTable.h"

namespace Zeb::Testing {

/// Makes small bundles of text assets, and their bundle table. Names such as "test/fruit" share the package "test".
class BundleShelf {
public:
    /// `texts` are the assets, by name; one called "X.scene" is the description of the scene X. Returns the bundle's
    /// file.
    std::string Add(const std::string& name, const std::map<std::string, std::string>& texts,
                    const std::vector<std::string>& dependencies = {});

    AssetDataTable& table() { return m_Table; }
    /// The bundles and the table's file, by their path below the bundle folder.
    std::map<std::string, std::string> files() const;
    /// Puts those files where downloads go, and has the game read the table.
    void Install() const;

private:
    AssetDataTable m_Table;
    std::map<std::string, std::string> m_Bundles;
};

}  // namespace Zeb::Testing
