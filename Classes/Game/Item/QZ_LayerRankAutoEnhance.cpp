/*
 * Lets the player pick how many ranks to raise an item and gathers the materials that pay for it.
 * initPopup stores the item and the material array, and onResetWnd then computes the reachable
 * ranks with setMaxLevel before setInfo shows the choice. The plus and minus buttons change
 * m_chosen and run setInfo again, which refills the array. Confirming has the parent rank screen
 * send the request, and the reply closes the popup.
 */
#include "Game/Item/QZ_LayerRankAutoEnhance.h"

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerRankEnhance.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

QZ_LayerRankAutoEnhance::~QZ_LayerRankAutoEnhance() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_materials);
    engine::safeRelease(m_pItemNode);
    for (engine::LabelTTF** l : {&m_pItemName, &m_pItemRank, &m_pExperience, &m_pEatItem, &m_pRankCount})
        engine::safeRelease(*l);
    QZ_RELEASE_MEMBER_ARRAY(m_pDiscrible);
    engine::safeRelease(m_pButton);
}

bool QZ_LayerRankAutoEnhance::initPopup(uint64_t itemUID, engine::Array* materials, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    m_itemUID = itemUID;
    // A given array is shared with the caller, not copied, so the materials picked in setInfo show
    // up on the caller's side as well. Without one an empty array is used, and the rest of the
    // code needs no null test.
    m_materials = materials ? materials : engine::Array::create();
    m_materials->retain();
    QZ_LayoutFile::readInto(this, layout, this);
    // Needs the item id, the materials and the bound nodes, so it comes after all three.
    onResetWnd();
    return true;
}

const ItemData* QZ_LayerRankAutoEnhance::target() const { return ItemManager::getInstance()->findItemData(m_itemUID); }

const ItemTemplete* QZ_LayerRankAutoEnhance::targetTemplete() const {
    const ItemData* item = target();
    return item ? ItemManager::getInstance()->findItemTemplete(item->getItemID()) : nullptr;
}

// Indexes other than 0 and 1 are ignored, as is a line the layout doesn't have.
void QZ_LayerRankAutoEnhance::setLine(int index, const std::string& text, bool shown) {
    if (index < 0 || index > 1 || !m_pDiscrible[index]) return;
    m_pDiscrible[index]->setString(text);
    m_pDiscrible[index]->setVisible(shown);
}

void QZ_LayerRankAutoEnhance::onResetWnd() {
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    // Without the item or its template the popup keeps what it showed before.
    if (!item || !t) return;
    // Goes before setInfo, which shows m_usable and colours its label by m_maxLevel.
    setMaxLevel();
    // An item at rank 3 is shown with "+3" after its name, one at rank 0 with the plain name.
    if (m_pItemName)
        m_pItemName->setString(item->getItemRank() > 0 ? QZ_Format::fill("%s+%d", t->getItemName(), item->getItemRank())
                                                       : t->getItemName());
    if (m_pItemNode) {
        m_pItemNode->removeAllChildren();
        if (QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<uint16_t>(t->getItemID()))) m_pItemNode->addChild(icon);
    }
    setInfo();
    decorate();
}

// Adds up the experience of every usable candidate and asks maxRanks how far that total would
// carry the item from its present rank and experience.
void QZ_LayerRankAutoEnhance::setMaxLevel() {
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    m_usable = 0;
    int64_t total = 0;
    if (!item || !t) return;
    ItemManager* items = ItemManager::getInstance();
    for (ItemData* c : candidates()) {
        const ItemTemplete* ct = items->findItemTemplete(c->getItemID());
        // The item can't be its own material. setInfo applies the same test, which keeps m_taken
        // from exceeding m_usable, so change both together.
        if (c->getItemUID() == m_itemUID || !ct || !eligible(c, ct)) continue;
        total += gainOf(c);
        ++m_usable;
    }
    // A negative result is raised to 0, which setInfo marks in red and onAdd1Click treats as no
    // rank to add.
    m_maxLevel = std::max(0, maxRanks(item->getItemRank(), t->getItemStar(), item->getExp(), total));
}

// The ranks chosen, the experience they need and the materials that cover it, walked from the
// list's end (its weakest first).
void QZ_LayerRankAutoEnhance::setInfo() {
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) return;
    const uint8_t rank = item->getItemRank();
    if (m_pRankCount) m_pRankCount->setString(QZ_Format::fill("%d", m_chosen));
    if (m_pItemRank) m_pItemRank->setString(QZ_Format::fill("%d->%d", rank, rank + m_chosen));
    // The experience for the chosen ranks, counted from the present rank and with the experience
    // already held passed in.
    int64_t need = needFor(rank, m_chosen, t->getItemStar(), item->getExp());
    if (m_pExperience) m_pExperience->setString(QZ_Format::fill("%lld", static_cast<long long>(need)));
    // The choice is rebuilt from nothing each time, so lowering the ranks also drops materials.
    // The array is emptied, not replaced, because the caller may hold the same one.
    m_materials->removeAllObjects();
    m_taken = 0;
    ItemManager* items = ItemManager::getInstance();
    std::vector<ItemData*> list = candidates();
    // Takes materials until the need is covered: with 250 needed and gains of 100 each, three are
    // taken, the need falls to -50 and the loop stops. If the list ends first, everything usable
    // has been taken.
    for (auto it = list.rbegin(); it != list.rend() && need > 0; ++it) {
        ItemData* c = *it;
        const ItemTemplete* ct = items->findItemTemplete(c->getItemID());
        if (c->getItemUID() == m_itemUID || !ct || !eligible(c, ct)) continue;
        m_materials->addObject(c);
        ++m_taken;
        need -= gainOf(c);
    }
    if (m_pEatItem) {
        m_pEatItem->setString(QZ_Format::fill("%d/%d", m_taken, m_usable));
        if (m_maxLevel == 0) m_pEatItem->setColor(engine::Color3B(255, 0, 0));
    }
    showAttributes(t, rank, static_cast<uint8_t>(rank + m_chosen));
}

// The upper limit is m_maxLevel, so at 0 the button has no effect. The lower limit in onDec1Click
// is 1.
void QZ_LayerRankAutoEnhance::onAdd1Click(engine::Ref*) {
    if (m_chosen >= m_maxLevel) return;
    ++m_chosen;
    setInfo();
}

void QZ_LayerRankAutoEnhance::onDec1Click(engine::Ref*) {
    if (m_chosen <= 1) return;
    --m_chosen;
    setInfo();
}

// The request is sent by the rank screen that opened this popup. If the logic parent is another
// kind of layer, nothing is registered or sent.
void QZ_LayerRankAutoEnhance::onAutoUpdateClick(engine::Ref*, unsigned int) {
    if (refuse()) return;
    auto* screen = dynamic_cast<QZ_LayerRankEnhance*>(getLogicParent());
    if (!screen) return;
    // Registers once per wait, and before sending, so that the handler is in place when the reply
    // arrives. onServerMsgRecv clears the flag again.
    if (!m_waiting) {
        m_waiting = true;
        SocketManager::getInstance()->registerResponseObject(
            ItemMsg::kEatReply, callfuncND_selector(QZ_LayerRankAutoEnhance::onServerMsgRecv), this);
    }
    screen->cs_item_eat_rank();
}

// 10634: uint8 result; the popup closes after the dispatch, whatever the result.
void QZ_LayerRankAutoEnhance::onServerMsgRecv(engine::Node*, void* data) {
    // When replyNow says no, the registration and m_waiting are left as they are for a later
    // reply.
    if (!replyNow()) return;
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    m_waiting = false;
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    // Starts at 0, so a reply that can't be read counts as no success and leaves the messages up.
    uint8_t result = 0;
    if (r.u8(result) && result == 1) QZ_Message::sharedQZ_Message()->removeALLMessage();
    popLayer(false);
}

// Closing by hand empties the material array first, so a caller sharing it finds no leftover
// choice. Closing after a reply leaves the array filled.
void QZ_LayerRankAutoEnhance::onCloseClick(engine::Ref*, unsigned int) {
    m_materials->removeAllObjects();
    popLayer(true);
}

bool QZ_LayerRankAutoEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pItemNode", engine::Node*, m_pItemNode);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pItemRank", engine::LabelTTF*, m_pItemRank);
    QZ_BIND_MEMBER("m_pExperience", engine::LabelTTF*, m_pExperience);
    QZ_BIND_MEMBER("m_pEatItem", engine::LabelTTF*, m_pEatItem);
    QZ_BIND_MEMBER("m_pRankCount", engine::LabelTTF*, m_pRankCount);
    QZ_BIND_MEMBER_ARRAY("m_pDiscrible%d", engine::LabelTTF*, m_pDiscrible, 1);
    QZ_BIND_MEMBER("m_pButton", engine::ControlButton*, m_pButton);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRankAutoEnhance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onDec1Click", QZ_LayerRankAutoEnhance::onDec1Click);
    QZ_BIND_MENU("onAdd1Click", QZ_LayerRankAutoEnhance::onAdd1Click);
    return nullptr;
}

// Close and confirm are control buttons and so are resolved here, while plus and minus are menu
// items and belong to the method above.
engine::SEL_ControlHandler QZ_LayerRankAutoEnhance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerRankAutoEnhance::onCloseClick);
    QZ_BIND_CONTROL("onAutoUpdateClick", QZ_LayerRankAutoEnhance::onAutoUpdateClick);
    return nullptr;
}
