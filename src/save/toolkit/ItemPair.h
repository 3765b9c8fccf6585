#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Fields.h"
#include "save/IDataClass.h"

namespace Zeb {

/// How many there are of one item. The one-letter fields keep a save with many of them small.
class ItemPair : public DataDirtyHandler {
public:
    static void Describe(Fields<ItemPair>& fields);

    int GetItemID() const { return a; }
    void SetItemID(int id);
    int GetItemCount() const { return b; }
    void SetItemCount(int count);
    void AddItemCount(int count) { SetItemCount(b + count); }
    bool GetIsEmpty() const { return b <= 0; }

    int a = 0;
    int b = 0;
};

/// An inventory: item counts by id, saved as a list and marked dirty by every change.
class ItemPairHandler : public DataDirtyHandler {
public:
    using ItemMap = std::map<int, std::shared_ptr<ItemPair>>;

    static void Describe(Fields<ItemPairHandler>& fields);

    /// Built on first use, which also hands the loaded pairs this handler's recorder.
    const ItemMap& GetItemMap();
    ItemPair* GetItemPair(int itemID);
    int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);

    std::vector<std::shared_ptr<ItemPair>> a;

protected:
    ItemPair* AddItemPair(int itemID);

private:
    ItemMap m_ItemMap;
};

}  // namespace Zeb
