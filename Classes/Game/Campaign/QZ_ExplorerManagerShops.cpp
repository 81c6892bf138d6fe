// The explorer manager's encounter shops: the standing slots, the encounter shop map, the lists,
// buying and refreshing.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Shop/ShopRefreshNotice.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace ExplorerIds;

// A shop entry of the 10702 reply: u16 shop id, u16 sell id, u16 bought count.
static constexpr uint32_t kBoughtEntryBytes = 6;
// A shop list at least: u16 shop id, u32 close time, u16 count.
static constexpr uint32_t kShopListBytes = 8;

QZ_ExplorerShop* QZ_ExplorerManager::getShopByChapterId(int chapterID) const {
    if (chapterID < 0 || chapterID > 0xFFFF) return nullptr;
    auto it = m_shops.find(static_cast<uint16_t>(chapterID));
    return it == m_shops.end() ? nullptr : it->second;
}

QZ_ExplorerShop* QZ_ExplorerManager::getShopByShopId(uint16_t shopID) const {
    for (const auto& entry : m_shops)
        if (entry.second->getShop() == shopID) return entry.second;
    return nullptr;
}

QZ_ExplorerShop* QZ_ExplorerManager::findShop(uint16_t shopID) const {
    for (QZ_ExplorerShop* slot : {m_gerShop, m_steriousShop, m_itemShop})
        if (slot && slot->getShop() == shopID) return slot;
    return getShopByShopId(shopID);
}

void QZ_ExplorerManager::setPreShopIndex() {
    engine::Array* moved = engine::Array::create();
    engine::Array* shops = engine::Array::create();
    for (engine::Ref* o : *m_current) (dynamic_cast<QZ_ExplorerShop*>(o) ? shops : moved)->addObject(o);
    m_preShopIndex = static_cast<int>(shops->count());
    m_current->removeAllObjects();
    m_current->addObjectsFromArray(shops);
    m_current->addObjectsFromArray(moved);
    engine::log("m_mPreShopIndex = %d", m_preShopIndex);
}

void QZ_ExplorerManager::cs_shop_buy_num() { sendEmptyRequest(kShopBuyNumRequest); }
void QZ_ExplorerManager::cs_shop_encounter() { sendEmptyRequest(kShopEncounterRequest); }
void QZ_ExplorerManager::cs_shop_refresh(uint16_t shopID) { CampaignWire::sendU16(kShopRefreshRequest, shopID); }

void QZ_ExplorerManager::cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count) {
    m_buyPending = true;
    m_activeShop = shopID;
    m_activeSellID = sellID;
    m_activeSellNum = count;
    sendRequestWith(kShopBuyRequest, [&](SerBuffer* b) {
        b->WriteUINT16(shopID);
        b->WriteUINT16(sellID);
        b->WriteUINT8(count);
    });
}

// A shop list: u16 shop id, u32 close time, u16 count, count x u16 sell id. The target is, in this
// order, the general shop (explorer 6666), the mysterious shop (2222), the first encounter shop id
// whose record sells under that shop id, the item shop (8888). The list's goods (bought 0) and
// close time go to the target. A list for no shop is read and dropped; false when cut.
bool QZ_ExplorerManager::readShopList(ReplyReader& r, ListKind kind) {
    uint16_t shopID = 0, count = 0;
    uint32_t closeTime = 0;
    if (!r.u16(shopID) || !r.u32(closeTime) || !r.u16(count)) return false;
    engine::Array* goods = engine::Array::create();
    for (auto list = r.entries(count, 2); list.next();) {
        uint16_t sellID = 0;
        if (!r.u16(sellID)) break;
        QZ_ExplorerShopItemData* item = QZ_ExplorerShopItemData::create();
        item->setSellID(sellID);
        goods->addObject(item);
    }
    if (r.failed()) return false;
    if (kind == ListKind::Encounter) engine::log("sc_shop_encounter shopId=%d, length=%d", shopID, count);
    if (kind == ListKind::Encounter && count == 0) return true;

    auto shopOf = [this](uint16_t explorerID) -> QZ_ExplorerShop* {
        for (engine::Ref* o : *m_all) {
            auto* record = static_cast<QZ_ExplorerData*>(o);
            if (record->getID() == explorerID) return dynamic_cast<QZ_ExplorerShop*>(record);
        }
        return nullptr;
    };
    QZ_ExplorerShop* target = nullptr;
    QZ_ExplorerShop** slot = nullptr;
    struct Standing {
        uint16_t id;
        QZ_ExplorerShop** slot;
    };
    for (Standing s : {Standing{kGeneralShopId, &m_gerShop}, Standing{kMysteriousShopId, &m_steriousShop}}) {
        QZ_ExplorerShop* entry = shopOf(s.id);
        if (entry && entry->getShop() == shopID) {
            target = entry;
            slot = s.slot;
            break;
        }
    }
    uint16_t encounterID = 0;
    if (!target) {
        for (uint16_t id : m_shopIds) {
            QZ_ExplorerShop* entry = shopOf(id);
            if (kind == ListKind::Encounter && entry)
                engine::log("chapterId=%d,  shopid=%d chapter->getShop()=%d", id, shopID, entry->getShop());
            if (entry && entry->getShop() == shopID) {
                target = entry;
                encounterID = id;
                break;
            }
        }
    }
    if (!target) {
        QZ_ExplorerShop* entry = shopOf(kItemShopId);
        if (entry && entry->getShop() == shopID) {
            target = entry;
            slot = &m_itemShop;
        }
    }
    if (!target) return true;

    if (slot) {
        if (*slot && kind == ListKind::New) return true;
        if (!*slot) {
            *slot = target;
            if (kind == ListKind::New) target->setNeedToShow(true);
            m_current->addObject(target);
        }
    } else {
        auto it = m_shops.find(encounterID);
        if (it != m_shops.end()) {
            if (kind == ListKind::New) return true;
            target = it->second;
        } else {
            if (kind == ListKind::New) {
                target->setNeedToShow(true);
                engine::log("sc_shop_new shop=%d", shopID);
            }
            m_current->addObject(target);
            m_shops[encounterID] = target;
        }
        if (kind == ListKind::Refresh) engine::log("sc_shop_refresh shopId=%d", shopID);
        if (kind == ListKind::AutoRefresh) engine::log("sc_shop_auto_refresh shopId=%d", shopID);
    }
    target->setShopItems(goods);
    target->setCloseTime(static_cast<int32_t>(closeTime));
    if (kind == ListKind::Refresh)
        ItemManager::getInstance()->removeItemByTypeID(kRefreshTokenItem, encounterID == kEncounterShopId ? 20 : 1);
    return true;
}

// 10702: u16 count, count x {u16 shop id, u16 sell id, u16 bought count}; the shop's goods of
// that sell id get the count and the shop counts as loaded.
void QZ_ExplorerManager::sc_shop_buy_num(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (auto list = r.entries(count, kBoughtEntryBytes); list.next();) {
        uint16_t shopID = 0, sellID = 0, times = 0;
        if (!r.u16(shopID) || !r.u16(sellID) || !r.u16(times)) break;
        QZ_ExplorerShop* shop = findShop(shopID);
        if (!shop) continue;
        if (shop != m_gerShop && shop != m_steriousShop && shop != m_itemShop)
            engine::log("sc_shop_buy_num shopid=%d", shopID);
        if (QZ_ExplorerShopItemData* item = shop->getItemByID(sellID)) item->setBuyTimes(times);
        shop->setIsInit(true);
    }
}

// 10705: u8 result, only while a purchase is pending. 1 adds the bought count to the goods; 2 to
// 9 and others are refusals shown in a box.
void QZ_ExplorerManager::sc_shop_buy(SerBuffer* buffer) {
    if (!m_buyPending) return;
    m_buyPending = false;
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        QZ_ExplorerShop* shop = findShop(m_activeShop);
        if (!shop) return;
        if (shop != m_gerShop && shop != m_steriousShop && shop != m_itemShop)
            engine::log("sc_shop_buy m_nActiveShop=%d", m_activeShop);
        if (QZ_ExplorerShopItemData* item = shop->getItemByID(m_activeSellID))
            item->setBuyTimes(static_cast<uint16_t>(item->getBuyTimes() + m_activeSellNum));
        return;
    }
    static const char* const kTexts[] = {"10000112", "10000089", "10000153", "10000277",
                                         "10000278", "10000279", "10000280", "10000281"};
    const char* text = result >= 2 && result <= 9 ? kTexts[result - 2] : "10000030";
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000276").c_str(), QZ_TextMgr::getText(text).c_str(),
                                                QZ_TextMgr::getText("10000005").c_str());
}

// 10711: u16 count, count x shop list (lists without goods are skipped).
void QZ_ExplorerManager::sc_shop_encounter(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (auto list = r.entries(count, kShopListBytes); list.next();)
        if (!readShopList(r, ListKind::Encounter)) break;
}

// 10713: one shop list, a new shop (marked to show); a shop already there ignores it.
void QZ_ExplorerManager::sc_shop_new(SerBuffer* buffer) {
    ReplyReader r(buffer);
    readShopList(r, ListKind::New);
}

// 10721: u8 result; 1: u16 count, count x shop list, u8 refreshes left (a token 21111 spent per
// list, 20 for the encounter shop 3333), then the refresh notice; 2 "80000028"; 3 "80000032"; 4
// the notice with 0; others "10000030".
void QZ_ExplorerManager::sc_shop_refresh(SerBuffer* buffer) {
    ReplyReader r(buffer);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1: {
            uint16_t count = 0;
            if (!r.u16(count)) return;
            for (auto list = r.entries(count, kShopListBytes); list.next();)
                if (!readShopList(r, ListKind::Refresh)) break;
            if (!r.u8(m_refreshLeft)) return;
            ShopRefreshNotice::show("70000265", m_refreshLeft);
            break;
        }
        case 2: message->showMessage(QZ_TextMgr::getText("80000028").c_str()); break;
        case 3: message->showMessage(QZ_TextMgr::getText("80000032").c_str()); break;
        case 4: ShopRefreshNotice::show("70000266", 0); break;
        default: message->showMessage(QZ_TextMgr::getText("10000030").c_str()); break;
    }
}

// 10730: one shop list, the server's timed refresh.
void QZ_ExplorerManager::sc_shop_auto_refresh(SerBuffer* buffer) {
    ReplyReader r(buffer);
    readShopList(r, ListKind::AutoRefresh);
}
