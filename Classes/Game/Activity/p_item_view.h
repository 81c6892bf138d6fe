// A reward picture of a money-event unit: a singly linked list node.
#pragma once

#include <cstdint>

// Count -1 marks a general rather than an item. The unit that holds the list frees it.
struct p_item_view {
    uint16_t itemTypeID = 0;
    uint16_t itemLevel = 0;
    uint16_t itemRank = 0;
    int16_t itemNum = 0;
    p_item_view* next = nullptr;
};

// Frees every node of the list.
inline void freeItemViewList(p_item_view* list) {
    while (list) {
        p_item_view* next = list->next;
        delete list;
        list = next;
    }
}
