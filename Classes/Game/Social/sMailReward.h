// What a mail carries: items and generals by type id, each iterated in ascending id order.
#pragma once

#include <cstdint>
#include <map>

struct sMailReward {
    std::map<uint32_t, uint32_t> items;
    std::map<uint32_t, uint32_t> generals;

    bool empty() const { return items.empty() && generals.empty(); }
    void clear() {
        items.clear();
        generals.clear();
    }
};
