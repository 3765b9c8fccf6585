/*
 * Writes and reads the bundle format. BundleData holds a whole bundle in memory, while BundleFile
 * reads only the index on construction and fetches assets through its reader on demand. Asset
 * offsets are not stored: Encode writes the assets in the order of the index, and ReadIndex adds
 * up their sizes to find them again.
 */
#include "engine/assets/BundleFile.h"

#include <algorithm>

// A bundle file is its signature, the size of its index, the index, and then its assets back to back.

namespace Zeb::Engine {

namespace {

constexpr std::string_view SIGNATURE = "ZebBundle1";
constexpr std::size_t COUNT_SIZE = sizeof(std::uint32_t);
// 10 bytes of signature and 4 of index size make 14.
constexpr std::size_t HEADER_SIZE = SIGNATURE.size() + COUNT_SIZE;

}  // namespace

Bytes BundleData::Encode() const {
    ByteWriter index;
    index.WriteText(name);
    index.WriteCount(dependencies.size());
    for (const std::string& dependency : dependencies) {
        index.WriteText(dependency);
    }
    index.WriteCount(entries.size());
    for (const AssetEntry& entry : entries) {
        index.WriteText(entry.name);
        index.WriteText(entry.kind);
        index.WriteCount(entry.bytes.size());
    }

    ByteWriter file;
    file.WriteRaw(AsBytes(SIGNATURE));
    file.WriteArray(index.Take());
    // Must run in the same order as the index loop, or sizes and bytes would no longer belong
    // together.
    for (const AssetEntry& entry : entries) {
        file.WriteRaw(entry.bytes);
    }
    return file.Take();
}

BundleData BundleData::Decode(ByteSpan bytes) {
    const BundleFile file(Bytes(bytes.begin(), bytes.end()));
    BundleData bundle{file.name(), file.dependencies()};
    for (const BundleFile::Item& item : file.items()) {
        bundle.entries.push_back(file.Read(item));
    }
    return bundle;
}

BundleFile::BundleFile(Reader reader, std::size_t fileSize) : m_FileSize(fileSize), m_Reader(std::move(reader)) {
    ReadIndex();
}

// The size has to be taken before the bytes are moved away, so m_FileSize must stay declared ahead
// of m_Reader. Engine:: is needed because the member PartsOf hides the free function.
BundleFile::BundleFile(Bytes file) : m_FileSize(file.size()), m_Reader(Engine::PartsOf(std::move(file))) {
    ReadIndex();
}

AssetEntry BundleFile::Read(const Item& item) const {
    return {item.name, item.kind, ReadPart(item.offset, item.size)};
}

PartReader BundleFile::PartsOf(const Item& item) const {
    return [reader = m_Reader, start = item.offset, length = item.size](std::size_t offset, std::size_t size) {
        // Never into the next asset.
        return offset < length ? reader(start + offset, std::min(size, length - offset)) : Bytes();
    };
}

void BundleFile::ReadIndex() {
    const Bytes headerBytes = ReadPart(0, HEADER_SIZE);
    ByteReader header(headerBytes);
    RequireData(AsText(header.ReadRaw(SIGNATURE.size())) == SIGNATURE, "this is not a bundle");

    const Bytes indexBytes = ReadPart(HEADER_SIZE, header.Read<std::uint32_t>());
    ByteReader index(indexBytes);
    m_Name = index.ReadText();
    for (std::size_t left = index.ReadCount(COUNT_SIZE); left > 0; --left) {
        m_Dependencies.push_back(index.ReadText());
    }
    std::size_t offset = HEADER_SIZE + indexBytes.size();
    for (std::size_t left = index.ReadCount(3 * COUNT_SIZE); left > 0; --left) {
        // Braces guarantee evaluation from left to right, so name, kind and size are read in the
        // order in which Encode wrote them.
        m_Items.push_back({index.ReadText(), index.ReadText(), offset, index.Read<std::uint32_t>()});
        offset += m_Items.back().size;
    }
    // With an index of 50 bytes and assets of 100 and 30, the offsets are 64 and 164 and the file
    // must have 194 bytes. Both missing and surplus bytes are rejected.
    RequireData(offset == m_FileSize, "the bundle is not as long as its index says");
}

Bytes BundleFile::ReadPart(std::size_t offset, std::size_t size) const {
    RequireData(offset + size <= m_FileSize, "the bundle ends too early");
    Bytes bytes = m_Reader(offset, size);
    // The reader may deliver less than it was asked for, so its result is checked as well as the
    // range.
    RequireData(bytes.size() == size, "the bundle cannot be read");
    return bytes;
}

}  // namespace Zeb::Engine
