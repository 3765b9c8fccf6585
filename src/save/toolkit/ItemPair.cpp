/*
 * Keeps item counts in a saved list, with a map by id built from it for lookups. Both share the
 * same pair objects, so a count changed through the map is changed in the list too.
 */
#include "save/toolkit/ItemPair.h"

namespace Zeb {

void ItemPair::Describe(Fields<ItemPair>& fields) {
    fields.Add("a", &ItemPair::a);
    fields.Add("b", &ItemPair::b);
}

void ItemPair::SetItemID(int id) {
    a = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    b = count;
    SetDataDirty();
}

void ItemPairHandler::Describe(Fields<ItemPairHandler>& fields) {
    fields.Add("a", &ItemPairHandler::a);
}

const ItemPairHandler::ItemMap& ItemPairHandler::GetItemMap() {
    if (m_ItemMap.empty()) {
        // Null entries must go first, since the loop below uses each pair unchecked.
        std::erase(a, nullptr);
        for (const std::shared_ptr<ItemPair>& pair : a) {
            pair->SetDirtyRecorder(m_Recorder);
            // If the list holds an id twice, lookups find the later pair.
            m_ItemMap[pair->GetItemID()] = pair;
        }
    }
    return m_ItemMap;
}

ItemPair* ItemPairHandler::GetItemPair(int itemID) {
    const ItemMap& items = GetItemMap();
    const auto found = items.find(itemID);
    return found == items.end() ? nullptr : found->second.get();
}

int ItemPairHandler::GetItemCount(int itemID) {
    const ItemPair* pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

void ItemPairHandler::AddItemCount(int itemID, int count) {
    ItemPair* pair = GetItemPair(itemID);
    (pair ? pair : AddItemPair(itemID))->AddItemCount(count);
}

ItemPair* ItemPairHandler::AddItemPair(int itemID) {
    // The map must be built before the new pair goes in; otherwise it would no longer be empty,
    // and the loaded pairs would never be indexed.
    GetItemMap();
    const auto& pair = a.emplace_back(std::make_shared<ItemPair>());
    // Set before the id, so that SetItemID already marks the save dirty.
    pair->SetDirtyRecorder(m_Recorder);
    pair->SetItemID(itemID);
    m_ItemMap[itemID] = pair;
    return pair.get();
}

}  // namespace Zeb
