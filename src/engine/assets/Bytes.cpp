/*
 * Copies bytes, counts and texts in and out of memory; the reader shrinks its view of the input as
 * it goes and checks a size or count against what remains before using it.
 */
#include "engine/assets/Bytes.h"

#include <algorithm>
#include <memory>

namespace Zeb::Engine {

PartReader PartsOf(Bytes bytes) {
    return [whole = std::make_shared<const Bytes>(std::move(bytes))](std::size_t offset, std::size_t size) {
        const std::size_t start = std::min(offset, whole->size());
        // Subtracting start first keeps a huge size from overflowing: of 10 bytes, offset 8 and
        // size 5 give the range 8 to 10.
        const std::size_t end = start + std::min(size, whole->size() - start);
        return Bytes(whole->begin() + static_cast<std::ptrdiff_t>(start),
                     whole->begin() + static_cast<std::ptrdiff_t>(end));
    };
}

void ByteWriter::WriteRaw(ByteSpan bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteCount(std::size_t count) {
    Write(static_cast<std::uint32_t>(count));
}

void ByteWriter::WriteText(std::string_view text) {
    WriteCount(text.size());
    WriteRaw(AsBytes(text));
}

// The span points into the reader's input, so it is valid only as long as that memory is.
ByteSpan ByteReader::ReadRaw(std::size_t size) {
    if (size > m_Rest.size()) {
        throw BadDataError("the data ends too early");
    }
    const ByteSpan bytes = m_Rest.first(size);
    m_Rest = m_Rest.subspan(size);
    return bytes;
}

std::size_t ByteReader::ReadCount(std::size_t itemSize) {
    const std::size_t count = Read<std::uint32_t>();
    // Dividing cannot overflow, whatever the item size, which must not be zero. With 10 bytes left
    // and items of 4, 10 / 4 allows 2 and refuses 3.
    if (count > m_Rest.size() / itemSize) {
        throw BadDataError("a count is larger than the data");
    }
    return count;
}

std::string ByteReader::ReadText() {
    return std::string(AsText(ReadRaw(ReadCount(1))));
}

}  // namespace Zeb::Engine
