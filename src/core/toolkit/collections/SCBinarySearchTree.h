/*
 * Keeps borrowed elements in order of score in a binary tree whose nodes own their children and
 * point back at their parents without owning them. Insertion and removal link nodes through one
 * helper, which sets the owning slot together with the child's parent and side. Searches read
 * scores from the elements on the spot, so an element must outlive its stay in the tree and keep
 * its score throughout. Walks carry a stack of their own instead of recursing.
 */
#pragma once

#include <concepts>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "core/toolkit/collections/SCLinkedList.h"

namespace Zeb {

template <class T>
concept IBinarySearchTreeElement = requires(const T& element) {
    { element.SortScore() } -> std::convertible_to<float>;
};

/// An unbalanced search tree of elements it does not own, in ascending `SortScore`. Equal scores go right.
template <IBinarySearchTreeElement T>
class SCBinarySearchTree final : public Iteratable<T*> {
public:
    enum class eNodeType { kLeft, kRight, kRoot };
    using DataVisitor = std::function<void(T*)>;

    class Node {
    public:
        explicit Node(T* data) : m_Data(data) {}

        T* Data() const { return m_Data; }
        float SortScore() const { return m_Data->SortScore(); }
        bool IsLeaf() const { return !LeftChild && !RightChild; }
        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        // Records only the child's view of the link; the owning pointer in the parent is set
        // apart, by `Attach`.
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        std::unique_ptr<Node> LeftChild;
        std::unique_ptr<Node> RightChild;

    private:
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
        T* m_Data;
    };

    Node* HeadNode() const { return m_HeadNode.get(); }

    void Insert(T* data) {
        if (!data) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
        Node* parent = nullptr;
        eNodeType side = eNodeType::kRoot;
        // Walks down to an empty slot. With 5 and 8 stored, a second 5 goes right of the first and
        // then left of the 8, so equal scores keep their order of insertion.
        while (Node* node = Slot(parent, side).get()) {
            parent = node;
            side = data->SortScore() < node->SortScore() ? eNodeType::kLeft : eNodeType::kRight;
        }
        Attach(std::make_unique<Node>(data), parent, side);
    }

    void Insert(std::span<T* const> dataArray) {
        // Ascending input grows a single chain to the right. A null throws after the elements
        // before it have gone in.
        for (T* data : dataArray) Insert(data);
    }

    static Node* Find(Node* head, const T* data) {
        if (!data) return nullptr;
        // A different element with an equal score leads right, just as it does on insertion.
        while (head && !IsSame(*head->Data(), *data)) {
            head = (data->SortScore() < head->SortScore() ? head->LeftChild : head->RightChild).get();
        }
        return head;
    }

    static Node* GetMinNode(Node* head) {
        while (head && head->LeftChild) head = head->LeftChild.get();
        return head;
    }

    void Remove(const T* data) {
        if (!data) return;
        Node* node = Find(HeadNode(), data);
        if (!node) {
            std::puts("Not Find DeleteNode");
            return;
        }
        // Without a right subtree the left one is moved out here, which leaves `LeftChild` null
        // and the next step idle.
        std::unique_ptr<Node> heir = std::move(node->RightChild ? node->RightChild : node->LeftChild);
        // Scores on the left are below those on the right, so the left subtree fits under the
        // right's smallest node. Removing 5 from 5, 3, 8 hangs 3 to the left of 8.
        if (node->LeftChild) Attach(std::move(node->LeftChild), GetMinNode(heir.get()), eNodeType::kLeft);
        // This comes last, because filling the slot destroys `node`.
        Attach(std::move(heir), node->Parent(), node->NodeType());
    }

    void Accept(const DataVisitor& visitor) const {
        for (BinarySearchTreeIterator walk(HeadNode()); walk.HasNext();) visitor(walk.Next());
    }

    std::unique_ptr<Zeb::Iterator<T*>> Iterator() const override {
        return std::make_unique<BinarySearchTreeIterator>(HeadNode());
    }

private:
    class BinarySearchTreeIterator final : public Zeb::Iterator<T*> {
    public:
        explicit BinarySearchTreeIterator(Node* head) : m_Current(head) {}
        bool HasNext() const override { return m_Current || !m_Stack.IsEmpty(); }
        T* Next() override {
            // Stacks the path to the smallest node not yet given. For 5, 3, 8 the first call
            // stacks 5 and 3 and gives 3, the second gives 5 and moves on to 8.
            for (; m_Current; m_Current = m_Current->LeftChild.get()) m_Stack.Push(m_Current);
            Node* node = m_Stack.Pop();
            if (!node) return nullptr;
            m_Current = node->RightChild.get();
            return node->Data();
        }

    private:
        Node* m_Current;
        SCStack<Node*> m_Stack;
    };

    static bool IsSame(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            // Without an `==` of its own, an element matches only itself, by address.
            return &a == &b;
        }
    }

    std::unique_ptr<Node>& Slot(Node* parent, eNodeType side) {
        if (!parent) return m_HeadNode;
        return side == eNodeType::kLeft ? parent->LeftChild : parent->RightChild;
    }

    void Attach(std::unique_ptr<Node> node, Node* parent, eNodeType side) {
        if (node) node->SetParent(parent, side);
        Slot(parent, side) = std::move(node);
    }

    std::unique_ptr<Node> m_HeadNode;
};

}  // namespace Zeb
