/*
 * Exercises an object pool, a linked list and a binary search tree through their public calls.
 * Token counts live instances and resets in static members, so the pool test can tell what was
 * kept, reset or deleted without looking inside the pool. The tree test works on pointers into one
 * vector, which tells elements apart even where their scores are equal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/pool/ObjectPool.h"
#include "core/toolkit/collections/SCBinarySearchTree.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Token : ICacheAble {
    Token() { ++alive; }
    ~Token() override { --alive; }
    void OnCacheReset() override { ++resets; }
    static inline int alive = 0;
    static inline int resets = 0;
};

TEST(ObjectPool, ReusesTheLatestAndReleasesWhatItCannotKeep) {
    ObjectPool<Token>& pool = *ObjectPool<Token>::S();
    Token *a = pool.Allocate(), *b = pool.Allocate(), *c = pool.Allocate();
    pool.setMaxCacheCount(2);
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_FALSE(pool.Recycle(a));
    EXPECT_TRUE(pool.Recycle(b));
    EXPECT_FALSE(pool.Recycle(c));
    // The second recycling of a is refused before any reset. The full pool still resets c, then
    // deletes it, which leaves a and b alive.
    EXPECT_EQ(Token::resets, 3);
    EXPECT_EQ(Token::alive, 2);

    EXPECT_EQ(pool.Allocate(), b);
    pool.Recycle(b);
    pool.setMaxCacheCount(1);
    // Shrinking the limit deletes b, the latest one in, and keeps a.
    EXPECT_EQ(Token::alive, 1);
    EXPECT_EQ(pool.Allocate(), a);
}

TEST(ObjectPool, TheCreationLimitDoesNotCountWhatInitMade) {
    ObjectPool<Token>& pool = *ObjectPool<Token>::S();
    pool.Init(2, 4);
    EXPECT_EQ(pool.currentCount(), 2);
    pool.setMaxCreateCount(-1);
    EXPECT_TRUE(pool.Allocate() && pool.Allocate());
    EXPECT_EQ(pool.Allocate(), nullptr);
    // The limit of 1 allows one more object although four exist by now, so it counts from this
    // call on.
    pool.setMaxCreateCount(1);
    EXPECT_NE(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.Allocate(), nullptr);
}

TEST(SCLinkedList, UnlinksByValueAndByPosition) {
    SCLinkedList<int> list;
    for (const int value : {1, 2, 3, 4, 5}) list.InsertTail(value);
    // RemoveAt(2) takes the 4 out of 2, 3, 4, 5. A negative position takes the head, here the 2.
    EXPECT_TRUE(list.Remove(1) && list.RemoveAt(2) && list.RemoveAt(-1));
    EXPECT_FALSE(list.Remove(9) || list.RemoveAt(2));
    std::vector<int> left;
    list.Accept([&](int value) { left.push_back(value); });
    EXPECT_THAT(left, ElementsAre(3, 5));
    EXPECT_EQ(list.Query(5), 1);
}

struct Scored {
    float SortScore() const { return score; }
    float score;
};

TEST(SCBinarySearchTree, StaysInOrderWhicheverNodeIsRemoved) {
    // The score 5 appears twice, so removing by score alone could unlink the wrong element.
    std::vector<Scored> elements{{5}, {3}, {8}, {5}, {1}, {4}, {7}, {0}};
    for (const Scored& removed : elements) {
        SCBinarySearchTree<Scored> tree;
        for (Scored& element : elements) tree.Insert(&element);
        tree.Remove(&removed);
        std::vector<const Scored*> left;
        for (const auto walk = tree.Iterator(); walk->HasNext();) left.push_back(walk->Next());
        EXPECT_EQ(left.size(), elements.size() - 1);
        EXPECT_TRUE(std::ranges::is_sorted(left, {}, &Scored::score));
        EXPECT_THAT(left, testing::Not(testing::Contains(&removed)));

        // Emptying the tree in sorted order keeps taking its smallest element, down to a null
        // head.
        for (const Scored* element : left) tree.Remove(element);
        EXPECT_EQ(tree.HeadNode(), nullptr);
    }
}

}  // namespace
}  // namespace Zeb
