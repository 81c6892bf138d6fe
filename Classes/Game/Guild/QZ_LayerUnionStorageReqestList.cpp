/*
 * Lists the applicants for one storage entry below the entry's icon, name, stars and description.
 * The screen remembers the entry by uid and looks it up again in QZ_UnionStorageData on each
 * redraw, so it follows the store when the store's objects are replaced. The entry found is
 * retained, as the table callbacks read its applicants until the next redraw. A storage update
 * marks the screen for a redraw, while the reply to a give only clears the prompts.
 */
#include "Game/Guild/QZ_LayerUnionStorageReqestList.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_NodeUnionStorageRequest.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionStorageRequireTemplete.h"
#include "Game/Guild/QZ_UnionStorageTemplete.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
constexpr uint16_t kRegistered[] = {UnionStorageMsg::kAssignReply, UnionStorageMsg::kUpdate};
}

QZ_LayerUnionStorageReqestList* QZ_LayerUnionStorageReqestList::create(QZ_UnionStorageTemplete* entry) {
    auto* screen = new QZ_LayerUnionStorageReqestList();
    return engine::autoreleasedIfInit(screen, screen->init(entry));
}

QZ_LayerUnionStorageReqestList::QZ_LayerUnionStorageReqestList() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionStorageReqestList::onServerMsgRecv), this);
}

QZ_LayerUnionStorageReqestList::~QZ_LayerUnionStorageReqestList() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Gives back the reference that the last successful redraw took.
    engine::safeRelease(m_entry);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_pItemDesc);
    engine::safeRelease(m_pItemIcon);
    engine::safeRelease(m_pRequestList);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_LayerUnionStorageReqestList::init(QZ_UnionStorageTemplete* entry) {
    // A null entry is refused here, before its uid is read.
    if (!QZ_LayerWindow::init() || !entry) return false;
    // Only the uid is kept from the argument. It has to be set before onResetWnd, which searches
    // by it and fills m_entry.
    m_uid = entry->getItemUID();
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A row with no entry and role 0 serves only to measure the cell, before the table can ask for
    // its size.
    if (QZ_NodeUnionStorageRequest* probe = QZ_NodeUnionStorageRequest::create(nullptr, 0))
        m_cellSize = probe->get_node_size();
    if (m_pRequestList) {
        PlatformHelper::convertScollerViewSuitable(m_pRequestList);
        m_table = GuildScreenKit::addTable(m_pRequestList, this, this);
    }
    onResetWnd();
    return true;
}

bool QZ_LayerUnionStorageReqestList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pItemDesc", engine::LabelTTF*, m_pItemDesc);
    QZ_BIND_MEMBER("m_pItemIcon", engine::Node*, m_pItemIcon);
    QZ_BIND_MEMBER("m_pRequestList", engine::Node*, m_pRequestList);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionStorageReqestList::onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                                       const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionStorageReqestList::onResolveCCBCCControlSelector(
    engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerUnionStorageReqestList::onCloseClicked);
    return nullptr;
}

std::string QZ_LayerUnionStorageReqestList::afterLastReturn(const std::string& text) {
    // "one\rtwo\rthree" gives "three", a text that ends in a carriage return gives an empty
    // string, and line feeds are left alone.
    size_t cr = text.rfind('\r');
    return cr == std::string::npos ? text : text.substr(cr + 1);
}

void QZ_LayerUnionStorageReqestList::onResetWnd() {
    GuildPrompts::removeAll();
    QZ_UnionStorageTemplete* entry = nullptr;
    // A plain search from the front; the first entry with the uid wins.
    for (engine::Ref* o : *QZ_UnionStorageData::getInstance()->getStorageArray())
        if (static_cast<QZ_UnionStorageTemplete*>(o)->getItemUID() == m_uid) {
            entry = static_cast<QZ_UnionStorageTemplete*>(o);
            break;
        }
    if (!entry) {
        // The entry has left the storage, so the list closes. Returning here leaves m_entry and
        // the table as they were, with the old entry still retained.
        popLayer(false);
        return;
    }
    // Retain comes before release because a redraw often finds the same object again; releasing
    // first could drop its last reference and leave m_entry dangling.
    engine::safeRetain(entry);
    engine::safeRelease(m_entry);
    m_entry = entry;
    // Kept together with m_entry, so that the row count and the applicants come from the same
    // entry.
    m_count = entry->getRequireArray()->count();
    // The layer is redrawn many times; without this the icons would pile up on each other.
    if (m_pItemIcon) m_pItemIcon->removeAllChildrenWithCleanup(true);
    int stars = 0;
    std::string desc;
    // Type 1 is an item, looked up in ItemManager and drawn with its amount in red; kGeneral is
    // looked up in QZ_GerManager and drawn as a card without an amount. For another type the icon
    // area stays empty, and name, stars and description are not touched.
    if (entry->getType() == 1) {
        if (QZ_NodeItem* icon = QZ_NodeItem::create(entry->getItemTypeID())) {
            engine::Size size = icon->getContentSize();
            // Moves the icon by half its own size: one of 100 by 100 stands at (50, 50) in the
            // icon node.
            icon->setPosition(engine::Point(size.width / 2, size.height / 2));
            icon->setNum(entry->getItemNum(), true);
            icon->setNumColor(engine::Color3B(255, 0, 0));
            if (m_pItemIcon) m_pItemIcon->addChild(icon);
        }
        if (const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(entry->getItemTypeID())) {
            GuildScreenKit::setText(m_pItemName, t->getItemName());
            stars = t->getItemStar();
            desc = t->desc;
        }
    } else if (entry->getType() == QZ_UnionStorageTemplete::kGeneral) {
        if (QZ_NodeGer* card = QZ_NodeGer::create(entry->getItemTypeID(), 0, 0)) {
            engine::Size size = card->getContentSize();
            card->setPosition(engine::Point(size.width / 2, size.height / 2));
            if (m_pItemIcon) m_pItemIcon->addChild(card);
        }
        if (const GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(entry->getItemTypeID())) {
            GuildScreenKit::setText(m_pItemName, t->getGerName());
            stars = t->getGerStar();
            desc = t->getGerDescription();
        }
    }
    if (entry->getType() == 1 || entry->getType() == QZ_UnionStorageTemplete::kGeneral) {
        // With 3 stars, k = 4 and 5 hide the last two sprites. When no template was found stars is
        // still 0, so all five are hidden and the description is set empty.
        for (int k = 1; k <= 5; ++k)
            if (k - 1 >= stars) GuildScreenKit::show(m_pStar[k - 1], false);
        GuildScreenKit::setText(m_pItemDesc, afterLastReturn(desc));
    }
    // Comes last, since the reload calls back into methods that read m_entry and m_count.
    if (m_table) m_table->reloadData();
}

engine::Size QZ_LayerUnionStorageReqestList::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerUnionStorageReqestList::numberOfCellsInTableView(TableView*) { return m_count; }

TableViewCell* QZ_LayerUnionStorageReqestList::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeUnionStorageRequest* row = nullptr;
    // The applicants are read from the live array, which may have become shorter than the m_count
    // of the last redraw. An index past its end gives a cell request with a null row.
    if (m_entry && idx < m_entry->getRequireArray()->count()) {
        auto* applicant = static_cast<QZ_UnionStorageRequireTemplete*>(m_entry->getRequireArray()->objectAtIndex(idx));
        // The row gets the entry and the applicant's role id, the pair that says what is given to
        // whom.
        row = QZ_NodeUnionStorageRequest::create(m_entry, applicant->getRoleID());
    }
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerUnionStorageReqestList::onCloseClicked(engine::Ref*, unsigned int) {
    GuildPrompts::removeAll();
    popLayer(true);
}

// 13262: u8 result, messages removed (the storage store shows the text). 13263: redraw.
void QZ_LayerUnionStorageReqestList::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    if (number == UnionStorageMsg::kAssignReply) {
        ReplyReader r(buffer);
        uint8_t result = 0;
        r.u8(result);
        GuildPrompts::removeAll();
        // No redraw is asked for on this reply; the list changes with the storage update, which
        // reaches dirty() below.
        return;
    }
    dirty();
}
