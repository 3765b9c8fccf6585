/*
 * Gives two integer vector types their arithmetic through a shared base that knows the derived
 * type. Each type lists its fields in AXES, and the base reads and writes components only through
 * that table. The operators hand Build a function that works out one component in 64 bits, and
 * Build cuts the result back to int.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Zeb {

/// The arithmetic that the integer vectors share. It wraps around instead of overflowing, and dividing by 0 gives 0.
template <class Vector>
struct VectorIntOperations {
    /// 0 for an index that is not an axis.
    int operator[](int index) const {
        return IsAxis(index) ? static_cast<const Vector&>(*this).*Vector::AXES[index] : 0;
    }

    /// Ignores an index that is not an axis.
    void SetAxis(int index, int value) {
        if (IsAxis(index)) static_cast<Vector&>(*this).*Vector::AXES[index] = value;
    }

    friend Vector operator+(Vector a, Vector b) {
        return Build([&](int i) { return int64_t{a[i]} + b[i]; });
    }
    friend Vector operator-(Vector a, Vector b) {
        return Build([&](int i) { return int64_t{a[i]} - b[i]; });
    }
    friend Vector operator*(Vector a, int d) {
        return Build([&](int i) { return int64_t{a[i]} * d; });
    }
    // Rounds towards zero, so -7 / 2 gives -3. The lowest int divided by -1 fits in 64 bits and
    // wraps back to itself.
    friend Vector operator/(Vector a, int d) {
        return Build([&](int i) { return d == 0 ? 0 : int64_t{a[i]} / d; });
    }
    friend Vector operator*(int d, Vector a) { return a * d; }
    friend Vector operator-(Vector a) { return a * -1; }
    // The base has no fields to compare, but the defaulted comparison of a derived type also
    // compares its base and needs this.
    bool operator==(const VectorIntOperations&) const = default;

private:
    static bool IsAxis(int index) { return index >= 0 && index < std::ssize(Vector::AXES); }

    static Vector Build(auto component) {
        Vector result;
        // The table's length ends the loop, so a type with more axes needs no change here.
        for (int i = 0; IsAxis(i); ++i) result.SetAxis(i, static_cast<int>(component(i)));
        return result;
    }
};

struct Vector2Int : VectorIntOperations<Vector2Int> {
    int x = 0;
    int y = 0;

    static constexpr std::array AXES{&Vector2Int::x, &Vector2Int::y};
    // Only declared here, because the type is still incomplete inside its own body.
    static const Vector2Int zero;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int newX, int newY) : x(newX), y(newY) {}

    void Set(int newX, int newY) { *this = {newX, newY}; }
    bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int : VectorIntOperations<Vector3Int> {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr std::array AXES{&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
    static const Vector3Int zero;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int newX, int newY, int newZ) : x(newX), y(newY), z(newZ) {}

    void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    bool operator==(const Vector3Int&) const = default;
};

inline constexpr Vector2Int Vector2Int::zero;
inline constexpr Vector3Int Vector3Int::zero;

}  // namespace Zeb
