// The items' manager: templates, the bag and its per-kind lists.
#pragma once

#include "engine/Array.h"

// TODO: stand-in of the items' manager; only the bag (every owned item, read directly by other
// screens) is here, empty until the item messages are built.
class ItemManager {
public:
    static constexpr unsigned kBagFull = 800;

    static ItemManager* getInstance() { return s_instance ? s_instance : (s_instance = new ItemManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // The bag: every owned item, retained.
    engine::Array* itemDataArray;

private:
    ItemManager() : itemDataArray(engine::Array::create()) { itemDataArray->retain(); }
    ~ItemManager() { itemDataArray->release(); }
    inline static ItemManager* s_instance = nullptr;
};
