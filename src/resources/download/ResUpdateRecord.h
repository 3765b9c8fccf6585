#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "resources/bundles/AssetDataPackage.h"

namespace Zeb {

/// The bundles that an update has fetched so far, kept in a file so that an interrupted one need not start over.
class ResUpdateRecord {
public:
    /// Reads the file if there is one; a damaged line is skipped.
    explicit ResUpdateRecord(std::string path);

    /// Whether that very version of the bundle is recorded.
    bool Has(const ABUnit& bundle) const;
    void Add(const ABUnit& bundle);
    /// Forgets everything, and deletes the file.
    void Delete();

private:
    std::string m_Path;
    /// Each bundle's line, by its name.
    std::map<std::string, std::string> m_Cells;
};

}  // namespace Zeb
