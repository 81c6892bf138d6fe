/*
 * Shows one item type as a grid cell and turns a tap into a call on the enclosing screen. Creation
 * stores the type, number, index and mode, then reads the layout, which fills the member pointers
 * through the binding callbacks, and finally onResetWnd paints them. The mode selects both the
 * widget that marks selection and the screen that hears of a tap; the index is what that screen
 * gets back.
 */
#include "Game/Item/QZ_NodeSmeltItem.h"

#include "Common/QZ_Format.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemWorkshop.h"
#include "Game/Item/QZ_LayerSmeltItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kQualityFrame = "pic_bkg_item_quality.png";
}

QZ_NodeSmeltItem* QZ_NodeSmeltItem::create(uint16_t itemTypeID, uint32_t number, uint16_t index, uint8_t mode) {
    QZ_NodeSmeltItem* cell = new QZ_NodeSmeltItem();
    return engine::autoreleasedIfInit(cell, cell->initCell(itemTypeID, number, index, mode));
}

QZ_NodeSmeltItem::~QZ_NodeSmeltItem() {
    // The loop handles the members declared as plain nodes; the others have their own pointer
    // types and cannot share a Node** array.
    for (engine::Node** member : {&m_cellSize, &m_piece, &m_moreinfo, &m_pActive}) engine::safeRelease(*member);
    engine::safeRelease(m_ItemIcon);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_IconFrame);
    engine::safeRelease(m_ItemLevel);
    engine::safeRelease(m_ItemNum);
    engine::safeRelease(m_ItemRank);
    engine::safeRelease(m_time);
    engine::safeRelease(m_pLock);
    engine::safeRelease(m_scrollMenu);
}

bool QZ_NodeSmeltItem::initCell(uint16_t itemTypeID, uint32_t number, uint16_t index, uint8_t mode) {
    if (!QZ_LayerWindow::init()) return false;
    m_itemTypeID = itemTypeID;
    m_number = number;
    m_index = index;
    m_mode = mode;
    // Must precede onResetWnd, which works on the members bound here. A layout that cannot be read
    // makes creation fail.
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    if (m_pItemName) m_pItemName->setVisible(true);
    onResetWnd();
    return true;
}

void QZ_NodeSmeltItem::onResetWnd() {
    if (m_pActive) m_pActive->setVisible(false);
    if (m_pLock) m_pLock->setVisible(m_mode == kSmelting);
    ItemTemplete* templ = ItemManager::getInstance()->getItemTempleteByID(m_itemTypeID);
    // With an unknown type id the selection marks are already set, but icon, frame, placeholder
    // and name stay as the layout left them.
    if (!templ) return;
    ItemLook::applyPicture(m_ItemIcon, templ->icon);
    if (m_IconFrame) {
        ItemLook::applyFrame(m_IconFrame, kQualityFrame);
        ItemLook::applyQuality(m_IconFrame, templ->getItemStar());
    }
    if (m_piece) m_piece->setVisible(m_mode == kSmelting && m_number == 0);
    if (m_pItemName)
        m_pItemName->setString(m_number ? QZ_Format::fill("%s*%d", templ->name, m_number) : templ->name);
}

void QZ_NodeSmeltItem::setIsSelect(bool selected) {
    // In the smelting list the lock is a menu item that stays visible and swaps its image;
    // elsewhere onResetWnd hides it and the active marker is toggled instead.
    if (m_mode == kSmelting) {
        if (!m_pLock) return;
        if (selected) m_pLock->selected();
        else m_pLock->unselected();
    } else if (m_pActive) {
        m_pActive->setVisible(selected);
    }
}

void QZ_NodeSmeltItem::onDetailClicked(engine::Ref*) {
    if (m_mode == kSmelting) {
        QZ_LayerSmeltItem* screen = engine::findAncestor<QZ_LayerSmeltItem>(this);
        // The number test keeps a placeholder cell from being picked for smelting. Display cells
        // match neither branch, so their taps end here.
        if (screen && m_number != 0) screen->clickOneItem(m_index);
    } else if (m_mode == kRecipe) {
        if (QZ_LayerItemWorkshop* screen = engine::findAncestor<QZ_LayerItemWorkshop>(this)) screen->setIndex(m_index);
    }
}

// Looks up a bound node by its layout name. Only the names in the table are known: "time", though
// bound, gives null.
engine::Node* QZ_NodeSmeltItem::getMember(const char* name) const {
    const struct {
        const char* name;
        engine::Node* node;
    } members[] = {{"cellSize", m_cellSize}, {"ItemIcon", m_ItemIcon}, {"piece", m_piece},
                   {"m_pItemName", m_pItemName}, {"IconFrame", m_IconFrame}, {"m_pActive", m_pActive},
                   {"m_pLock", m_pLock}};
    // Wrapping in std::string compares the text; two const char* would compare addresses.
    for (const auto& m : members)
        if (std::string(name) == m.name) return m.node;
    return nullptr;
}

bool QZ_NodeSmeltItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("ItemIcon", engine::Sprite*, m_ItemIcon);
    QZ_BIND_MEMBER("piece", engine::Node*, m_piece);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("IconFrame", engine::Sprite*, m_IconFrame);
    QZ_BIND_MEMBER("ItemLevel", engine::LabelTTF*, m_ItemLevel);
    QZ_BIND_MEMBER("ItemNum", engine::LabelTTF*, m_ItemNum);
    QZ_BIND_MEMBER("ItemRank", engine::LabelTTF*, m_ItemRank);
    QZ_BIND_MEMBER("moreinfo", engine::Node*, m_moreinfo);
    QZ_BIND_MEMBER("time", engine::Sprite*, m_time);
    QZ_BIND_MEMBER("m_pActive", engine::Node*, m_pActive);
    QZ_BIND_MEMBER("m_pLock", engine::MenuItemImage*, m_pLock);
    // Bound by hand because the menu needs a setting at bind time. The old menu is released before
    // the pointer is replaced, and the new one retained to balance the release in the destructor.
    if (memberName == "scrollmenu") {
        engine::safeRelease(m_scrollMenu);
        m_scrollMenu = dynamic_cast<engine::Menu*>(node);
        if (m_scrollMenu) {
            m_scrollMenu->retain();
            // Lets a touch on the cell also reach what lies beneath it, such as a scrolling list.
            m_scrollMenu->setSwallowsTouches(false);
        }
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeSmeltItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onDetailClicked", QZ_NodeSmeltItem::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeSmeltItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
