#pragma once

#include <memory>
#include <utility>

#include "core/toolkit/collections/Iterator.h"

namespace Zeb {

template <class T>
struct ListNode {
    T Data;
    std::unique_ptr<ListNode> Next;
};

/// A singly linked list that knows only its head. Asked for an element it lacks, it gives a default value.
template <class T>
class SCLinkedList final : public ISCList<T>, public Iteratable<T> {
public:
    /// Unlinks node by node: a chain of destructors would overflow the stack on a long list.
    ~SCLinkedList() override {
        while (!IsEmpty()) RemoveHead();
    }

    bool IsEmpty() const { return !m_HeadNode; }
    ListNode<T>* HeadNode() const { return m_HeadNode.get(); }
    ListNode<T>* TailNode() const {
        ListNode<T>* node = HeadNode();
        while (node && node->Next) node = node->Next.get();
        return node;
    }
    T HeadData() const { return IsEmpty() ? T{} : HeadNode()->Data; }
    T TailData() const { return IsEmpty() ? T{} : TailNode()->Data; }

    void InsertHead(T data) { InsertAt(m_HeadNode, std::move(data)); }
    void InsertTail(T data) { InsertAt(IsEmpty() ? m_HeadNode : TailNode()->Next, std::move(data)); }

    void RemoveHead() { RemoveAt(0); }
    /// An index below 0 means the head.
    bool RemoveAt(int index) {
        Link* link = &m_HeadNode;
        for (; *link && index > 0; --index) link = &(*link)->Next;
        if (!*link) return false;
        *link = std::move((*link)->Next);
        return true;
    }
    bool Remove(const T& data) {
        const int index = Query(data);
        return index >= 0 && RemoveAt(index);
    }

    /// The position of the first equal element, or -1.
    int Query(const T& data) const {
        int index = 0;
        for (const ListNode<T>* node = HeadNode(); node; node = node->Next.get(), ++index) {
            if (node->Data == data) return index;
        }
        return -1;
    }

    void Accept(IListVisitor<T>& visitor) const override {
        Accept([&](const T& data) { visitor.Visit(data); });
    }
    void Accept(const ListVisitorDelegate<T>& visitor) const override {
        for (LinkedListIterator walk(HeadNode()); walk.HasNext();) visitor(walk.Next());
    }
    std::unique_ptr<Zeb::Iterator<T>> Iterator() const override {
        return std::make_unique<LinkedListIterator>(HeadNode());
    }

private:
    using Link = std::unique_ptr<ListNode<T>>;

    class LinkedListIterator final : public Zeb::Iterator<T> {
    public:
        explicit LinkedListIterator(const ListNode<T>* head) : m_NextNode(head) {}
        bool HasNext() const override { return m_NextNode != nullptr; }
        T Next() override { return m_NextNode ? std::exchange(m_NextNode, m_NextNode->Next.get())->Data : T{}; }

    private:
        const ListNode<T>* m_NextNode;
    };

    static void InsertAt(Link& link, T data) {
        link = std::make_unique<ListNode<T>>(ListNode<T>{std::move(data), std::move(link)});
    }

    Link m_HeadNode;
};

/// A stack that gives a default value when it is empty.
template <class T>
class SCStack {
public:
    bool IsEmpty() const { return m_List.IsEmpty(); }
    T Top() const { return m_List.HeadData(); }
    void Push(T data) { m_List.InsertHead(std::move(data)); }
    T Pop() {
        T top = Top();
        m_List.RemoveHead();
        return top;
    }

private:
    SCLinkedList<T> m_List;
};

}  // namespace Zeb
