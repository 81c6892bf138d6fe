// The red-dot rules' fixture: item and general templates, owned items in a split bag, the role's
// coins and level cap.
#pragma once

#include <gtest/gtest.h>

#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/NodeNotice.h"
#include "support/GameDataFixture.h"

namespace noticetest {

// Builds the state the notice rules read from the item and role singletons. A test registers
// templates first, then owned items, then asks for a code.
class NodeNoticeTest : public testsupport::GameDataFixture {
protected:
    ItemManager* items() { return ItemManager::getInstance(); }
    QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
    void templete(uint16_t id, uint8_t type, uint8_t star, uint8_t rankMax = 0) {
        ItemTemplete* t = ItemTemplete::create();
        t->setItemID(id);
        t->setItemType(type);
        t->setItemStar(star);
        t->setItemRankMax(rankMax);
        items()->addItemTemplete(t);
    }
    // An owned item, the bag split again.
    ItemData* own(uint64_t uid, uint16_t id, uint8_t level = 1, uint8_t rank = 0, uint16_t number = 1, uint64_t gerID = 0) {
        // Created with a plain new and handed to the bag through adopt, so there is no release
        // here; the returned pointer is borrowed.
        auto* item = new ItemData();
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemNumber(number);
        item->setItemGerID(gerID);
        // The type comes from the template, so templete() must run before own(); without a
        // template the item keeps its default type.
        if (ItemTemplete* t = items()->findItemTemplete(id)) item->setItemType(t->getItemType());
        items()->itemDataArray->adopt(item);
        // Runs last, once id, type and wearer are set, so the split sees the finished item.
        items()->updateSubArray();
        return item;
    }
    // For tests that need just the code; the uid the rule may write is dropped.
    int code(ItemData* item, GerData* ger = nullptr) {
        uint64_t uid = 0;
        return NodeNotice::ItemHasNodeNotice(item, ger, uid);
    }
    void SetUp() override {
        GameDataFixture::SetUp();
        // With the cap at 10, a level 1 item can still be enhanced and a level 10 item cannot.
        role()->setGerAndItemMaxLv(10);
        role()->setCoin(1000);
        role()->setReputation(1000);
    }
};

}  // namespace noticetest
