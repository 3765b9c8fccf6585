#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PackedFormats.h"

namespace Zeb::Engine {

/// Reads what BundleData::Encode wrote: the index at once, and each asset only when it is asked for, so that an open
/// bundle takes next to no memory. Raises BadDataError.
class BundleFile {
public:
    /// Reads a part of the file.
    using Reader = PartReader;

    struct Item {
        std::string name;
        std::string kind;
        std::size_t offset;
        std::size_t size;
    };

    BundleFile(Reader reader, std::size_t fileSize);
    explicit BundleFile(Bytes file);

    const std::string& name() const { return m_Name; }
    const std::vector<std::string>& dependencies() const { return m_Dependencies; }
    const std::vector<Item>& items() const { return m_Items; }

    AssetEntry Read(const Item& item) const;
    /// Reads parts of one asset, for as long as it is held, even after the bundle is closed.
    PartReader PartsOf(const Item& item) const;

private:
    void ReadIndex();
    Bytes ReadPart(std::size_t offset, std::size_t size) const;

    std::size_t m_FileSize;
    Reader m_Reader;
    std::string m_Name;
    std::vector<std::string> m_Dependencies;
    std::vector<Item> m_Items;
};

}  // namespace Zeb::Engine
