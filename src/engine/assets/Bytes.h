#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zeb::Engine {

static_assert(std::endian::native == std::endian::little, "Binary formats are copied to and from memory as they are");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
/// Reads `size` bytes of something stored from `offset` on, or fewer when it cannot. A copy keeps what it reads from
/// open, so a large asset can be read a part at a time, long after its store has moved on.
using PartReader = std::function<Bytes(std::size_t offset, std::size_t size)>;

/// Reads parts of bytes in memory, which its copies share.
PartReader PartsOf(Bytes bytes);

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Raised for bytes that are not in the format their reader expects.
class BadDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises BadDataError unless the condition holds.
inline void RequireData(bool condition, const char* fault) {
    if (!condition) {
        throw BadDataError(fault);
    }
}

template <class T>
concept ByteCopyable = std::is_trivially_copyable_v<T>;

/// Builds a little-endian byte string. Texts and arrays carry a 32-bit count in front.
class ByteWriter {
public:
    void WriteRaw(ByteSpan bytes);

    template <ByteCopyable T>
    void Write(const T& value) {
        WriteRaw({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    template <ByteCopyable T>
    void WriteArray(const std::vector<T>& values) {
        WriteCount(values.size());
        WriteRaw({reinterpret_cast<const std::uint8_t*>(values.data()), values.size() * sizeof(T)});
    }

    void WriteCount(std::size_t count);
    void WriteText(std::string_view text);

    Bytes Take() { return std::move(m_Bytes); }

private:
    Bytes m_Bytes;
};

/// Reads what ByteWriter wrote, raising BadDataError rather than reading past the end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : m_Rest(bytes) {}

    ByteSpan ReadRaw(std::size_t size);

    template <ByteCopyable T>
    T Read() {
        static_assert(!std::is_same_v<T, bool>, "Not every byte is a valid bool");
        T value;
        std::memcpy(&value, ReadRaw(sizeof value).data(), sizeof value);
        return value;
    }

    template <ByteCopyable T>
    std::vector<T> ReadArray() {
        std::vector<T> values(ReadCount(sizeof(T)));
        if (!values.empty()) {
            const ByteSpan bytes = ReadRaw(values.size() * sizeof(T));
            std::memcpy(values.data(), bytes.data(), bytes.size());
        }
        return values;
    }

    /// Reads a count of items of at least `itemSize` bytes each, and refuses one that the rest cannot hold.
    std::size_t ReadCount(std::size_t itemSize);
    std::string ReadText();

    std::size_t remaining() const { return m_Rest.size(); }

private:
    ByteSpan m_Rest;
};

}  // namespace Zeb::Engine
