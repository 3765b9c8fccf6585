#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace Zeb {

enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };

/// How many elements go in at once: one by one, or all together followed by one rebuild.
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

/// An element offers its key and is told its slot, so that it can be moved or removed without a search.
template <class T>
concept IBinaryHeapElement = requires(T& element) {
    element.sortScore() < element.sortScore();
    element.setHeapIndex(1);
};

/// A heap of elements it does not own. Slots count from 1, so the children of slot i are 2i and 2i + 1.
template <IBinaryHeapElement T>
class BinaryHeap {
public:
    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode) : m_Array(minSize), m_SortMode(sortMode) {}
    BinaryHeap(std::span<T* const> dataArray, eBinaryHeapSortMode sortMode)
        : BinaryHeap(static_cast<int>(dataArray.size()) + 1, sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    bool HasValue() const { return m_LastChildIndex > 0; }
    int slotCount() const { return static_cast<int>(m_Array.size()); }
    T* Top() const { return GetElement(1); }
    T* GetElement(int index) const { return Holds(index) ? m_Array[index] : nullptr; }

    void Clear() {
        m_Array.assign(CLEARED_SIZE, nullptr);
        m_LastChildIndex = 0;
    }

    void Insert(T* element) {
        Append(element);
        MoveUp(m_LastChildIndex);
    }

    void Insert(std::span<T* const> dataArray, eBinaryHeapBuildMode buildMode) {
        const int needed = m_LastChildIndex + static_cast<int>(dataArray.size()) + 1;
        if (needed >= slotCount()) ResizeArray(needed);
        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (T* element : dataArray) Insert(element);
        } else {
            for (T* element : dataArray) Append(element);
            SortAsCurrentMode();
        }
    }

    T* Pop() {
        T* top = Top();
        RemoveAt(1);
        return top;
    }

    void RemoveAt(int index) {
        if (!Holds(index)) return;
        T* last = std::exchange(m_Array[m_LastChildIndex--], nullptr);
        if (!Holds(index)) return;
        Place(last, index);
        RebuildAtIndex(index);
    }

    /// Restores the order after the key of the element in that slot has changed.
    void RebuildAtIndex(int index) {
        if (!Holds(index)) return;
        if (index > 1 && Precedes(m_Array[index], m_Array[index / 2])) {
            MoveUp(index);
        } else {
            MoveDown(index);
        }
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (std::exchange(m_SortMode, sortMode) != sortMode) SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        for (int index = m_LastChildIndex / 2; index >= 1; --index) MoveDown(index);
    }

private:
    static constexpr int CLEARED_SIZE = 10;
    static constexpr int MIN_GROWTH = 4;
    static constexpr float GROWTH_FACTOR = 1.6f;
    static constexpr int MAX_SIZE = 1 << 30;

    bool Holds(int index) const { return index >= 1 && index <= m_LastChildIndex; }

    bool Precedes(const T* a, const T* b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                       : b->sortScore() < a->sortScore();
    }

    void Place(T* element, int index) {
        m_Array[index] = element;
        element->setHeapIndex(index);
    }

    void Append(T* element) {
        if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
        if (m_LastChildIndex + 1 >= slotCount()) {
            const auto grown = static_cast<int>(std::lrint(GROWTH_FACTOR * static_cast<float>(slotCount())));
            ResizeArray(std::max(slotCount() + MIN_GROWTH, grown));
        }
        Place(element, ++m_LastChildIndex);
    }

    void ResizeArray(int newSize) {
        if (newSize > MAX_SIZE) throw std::length_error("Binary Heap Size really large (2^18).");
        m_Array.resize(newSize);
    }

    void MoveUp(int index) {
        T* element = m_Array[index];
        for (; index > 1 && Precedes(element, m_Array[index / 2]); index /= 2) Place(m_Array[index / 2], index);
        Place(element, index);
    }

    void MoveDown(int index) {
        T* element = m_Array[index];
        for (int child = 2 * index; Holds(child); child = 2 * index) {
            if (Holds(child + 1) && Precedes(m_Array[child + 1], m_Array[child])) ++child;
            if (!Precedes(m_Array[child], element)) break;
            Place(m_Array[child], index);
            index = child;
        }
        Place(element, index);
    }

    std::vector<T*> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Zeb
