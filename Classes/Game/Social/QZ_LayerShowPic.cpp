/*
 * Shows a tabbed picture grid whose content follows from one number, m_showType. A tab click
 * changes that number and marks the window dirty; onResetWnd then sets the tab highlights and
 * rebuilds the whole page through enterGer or enterEquip. Both measure a cell, compute the page
 * height, replace the scroll view and call addIcon for each entry that has a template. The icon
 * members are shared scratch pointers: they are bound by each layout read and hold one icon at a
 * time, so icons must be filled one after another.
 */
#include "Game/Social/QZ_LayerShowPic.h"

#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Social/PictureGrid.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {
// The index here is the index in m_tabs: each page tab is followed directly by its four kind tabs.
// updateButtonSelect computes positions from this order, so a name moved here would highlight the
// wrong button.
constexpr const char* kTabNames[QZ_LayerShowPic::kTabs] = {
    "btGer", "btGerWei", "btGerShu", "btGerWu", "btGerQun",
    "btEquip", "btEquipWeapon", "btEquipDefence", "btEquipHorse", "btEquipTreasure"};
constexpr int kGerTab = 0;
constexpr int kEquipTab = 5;

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerShowPic* QZ_LayerShowPic::create() {
    auto* screen = new QZ_LayerShowPic();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerShowPic::~QZ_LayerShowPic() {
    // m_scroll is not released here because this class never retains it; it lives as a child of
    // the container.
    releaseIconMembers();
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pageGer);
    engine::safeRelease(m_pageEquip);
    QZ_RELEASE_MEMBER_ARRAY(m_tabs);
}

// Runs before and after each icon is filled and again in the destructor, so it relies on
// safeRelease leaving the pointers null.
void QZ_LayerShowPic::releaseIconMembers() {
    engine::safeRelease(m_cellSizeNode);
    engine::safeRelease(m_itemIcon);
    engine::safeRelease(m_iconFrame);
    engine::safeRelease(m_name);
    engine::safeRelease(m_detailButton);
    engine::safeRelease(m_invalid);
}

bool QZ_LayerShowPic::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Has to come before the tab loop and onResetWnd, since this read binds m_tabs and the
    // container that they use.
    QZ_LayoutFile::readInto(this, kLayout, this);
    setZOrder(kZOrder);
    for (engine::ControlButton* tab : m_tabs)
        if (tab) tab->setZoomOnTouchDown(false);
    onResetWnd();
    return true;
}

bool QZ_LayerShowPic::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("pageGer", engine::Node*, m_pageGer);
    QZ_BIND_MEMBER("pageEquip", engine::Node*, m_pageEquip);
    // The tab names are matched by a loop instead of one macro line each. A matching name counts
    // as handled even when the node has the wrong type; that case is only logged.
    if (target == this) {
        for (int i = 0; i < kTabs; ++i) {
            if (memberName != kTabNames[i]) continue;
            if (!QZ_LayoutBinding::bindMember(m_tabs[i], node))
                QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
            return true;
        }
    }
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSizeNode);
    QZ_BIND_MEMBER("ItemIcon", engine::Sprite*, m_itemIcon);
    QZ_BIND_MEMBER("IconFrame", engine::Node*, m_iconFrame);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, m_name);
    QZ_BIND_MEMBER("m_pDetailButton", engine::Node*, m_detailButton);
    QZ_BIND_MEMBER("invalid", engine::Node*, m_invalid);
    // The menu is not stored; it only stops swallowing touches, so that a drag starting on it can
    // still reach what lies behind.
    if (target == this && memberName == "scrollmenu") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerShowPic::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onDetailClicked", QZ_LayerShowPic::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerShowPic::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onGerClicked", QZ_LayerShowPic::onGerClicked);
    QZ_BIND_CONTROL("onEquipClicked", QZ_LayerShowPic::onEquipClicked);
    QZ_BIND_CONTROL("onWeiClicked", QZ_LayerShowPic::onWeiClicked);
    QZ_BIND_CONTROL("onShuClicked", QZ_LayerShowPic::onShuClicked);
    QZ_BIND_CONTROL("onWuClicked", QZ_LayerShowPic::onWuClicked);
    QZ_BIND_CONTROL("onQunClicked", QZ_LayerShowPic::onQunClicked);
    QZ_BIND_CONTROL("onWeaponClicked", QZ_LayerShowPic::onWeaponClicked);
    QZ_BIND_CONTROL("onDefenceClicked", QZ_LayerShowPic::onDefenceClicked);
    QZ_BIND_CONTROL("onHorseClicked", QZ_LayerShowPic::onHorseClicked);
    QZ_BIND_CONTROL("onTreasureClicked", QZ_LayerShowPic::onTreasureClicked);
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerShowPic::onCloseClicked);
    return nullptr;
}

float QZ_LayerShowPic::gerPageHeight(unsigned entries, float cellHeight) {
    // Integer division: 12 entries give 12 / 5 + 1 = 3 rows, while 10 also give 3, the last one
    // empty. No entries still give one row.
    return static_cast<float>(entries / kColumns + 1) * cellHeight;
}

float QZ_LayerShowPic::equipPageHeight(unsigned entries, float cellHeight) {
    // Rounds up and adds a tenth of a row: 12 entries give 16 / 5 = 3, so 3.1 rows, and 10 give 14
    // / 5 = 2, so 2.1. No entries leave 0.1.
    return (static_cast<float>((entries + kColumns - 1) / kColumns) + 0.1f) * cellHeight;
}

void QZ_LayerShowPic::onResetWnd() {
    updateButtonSelect();
    if (isGerType(m_showType)) enterGer();
    else enterEquip();
}

void QZ_LayerShowPic::updateButtonSelect() {
    for (engine::ControlButton* tab : m_tabs)
        if (tab) tab->setSelected(false);
    const int page = isGerType(m_showType) ? kGerTab : kEquipTab;
    // The remainder gives the kind within its page. Type 6 has page 5 and 6 % 4 = 2, so kind is 5
    // + 1 + 2 = 8, btEquipHorse; type 0 gives tab 1, btGerWei.
    const int kind = page + 1 + (m_showType % 4);
    for (int i : {page, kind})
        if (m_tabs[i]) m_tabs[i]->setSelected(true);
}

void QZ_LayerShowPic::newPage(float height) {
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    // Cleared before the container check, so that without a container the callers see null and
    // stop instead of using the removed view.
    m_scroll = nullptr;
    if (!m_pContainer) return;
    m_scroll = PictureGrid::create(m_pContainer->getContentSize(), height);
    m_pContainer->addChild(m_scroll);
}

bool QZ_LayerShowPic::contains(engine::Array* list, uint16_t id) {
    // A null list counts as nothing collected, and objects that are not QZ_PicShow are passed
    // over. The scan is linear and runs once per icon shown.
    if (!list) return false;
    for (unsigned i = 0; i < list->count(); ++i)
        if (auto* p = dynamic_cast<QZ_PicShow*>(list->objectAtIndex(i)); p && p->getID() == id) return true;
    return false;
}

void QZ_LayerShowPic::addIcon(unsigned index, float height, const std::string& picture, int star,
                              const std::string& name, int tag, bool collected) {
    // Drops what the measuring read or an earlier icon left bound, so a name absent from this read
    // cannot leave the code writing to an old icon.
    releaseIconMembers();
    engine::Node* icon = QZ_LayoutFile::readInto(m_scroll, kIconLayout, this);
    if (!icon) return;
    ItemLook::applyPicture(m_itemIcon, picture);
    ItemLook::applyQuality(m_iconFrame, star);
    if (m_name) m_name->setString(name);
    // The tag carries the template id to onDetailClicked, which has only the sender to tell which
    // entry was tapped.
    if (m_detailButton) m_detailButton->setTag(tag);
    // Only ever hides the node; for an entry not yet collected its visibility stays as the layout
    // set it.
    if (collected) show(m_invalid, false);
    // The height must be the one given to newPage, because the position is worked out from it.
    icon->setPosition(PictureGrid::position(index, kColumns, m_cellSize, height));
    releaseIconMembers();
}

void QZ_LayerShowPic::enterGer() {
    QZ_DataShowPic* data = QZ_DataShowPic::getInstance();
    engine::Array* list = data->getPicArrayByKind(m_showType);
    const unsigned n = list ? list->count() : 0;
    // The height needs the cell size before any icon exists, so the icon layout is read once just
    // for its members. If it binds no cellSize node, the previous m_cellSize stays in use.
    QZ_LayoutFile::readMembersOnly(kIconLayout, this);
    if (m_cellSizeNode) m_cellSize = m_cellSizeNode->getContentSize();
    const float height = gerPageHeight(n, m_cellSize.height);
    newPage(height);
    if (!m_scroll) return;
    for (unsigned i = 0; i < n; ++i) {
        auto* entry = dynamic_cast<QZ_PicShow*>(list->objectAtIndex(i));
        GerTemplete* t = entry ? QZ_GerManager::getInstance()->getGerTempleteByID(entry->getID()) : nullptr;
        if (!t) {
            engine::log("unkown gerTemplete: %d", entry ? entry->getID() : 0);
            // The index still advances, so an entry without a template leaves an empty slot and
            // later icons keep their places.
            continue;
        }
        addIcon(i, height, t->getGerFace(), t->getGerStar(), t->getGerName(), t->getGerTypeID(),
                contains(data->getCollectedGerArray(), entry->getID()));
    }
}

// Takes the same steps as enterGer, but with item templates, the collected equipment list and the
// other height formula. A change to the order of steps in one usually belongs in the other as
// well.
void QZ_LayerShowPic::enterEquip() {
    QZ_DataShowPic* data = QZ_DataShowPic::getInstance();
    engine::Array* list = data->getPicArrayByKind(m_showType);
    const unsigned n = list ? list->count() : 0;
    QZ_LayoutFile::readMembersOnly(kIconLayout, this);
    if (m_cellSizeNode) m_cellSize = m_cellSizeNode->getContentSize();
    const float height = equipPageHeight(n, m_cellSize.height);
    newPage(height);
    if (!m_scroll) return;
    for (unsigned i = 0; i < n; ++i) {
        auto* entry = dynamic_cast<QZ_PicShow*>(list->objectAtIndex(i));
        ItemTemplete* t = entry ? ItemManager::getInstance()->getItemTempleteByID(entry->getID()) : nullptr;
        if (!t) {
            engine::log("unkown gerTemplete: %d", entry ? entry->getID() : 0);
            continue;
        }
        addIcon(i, height, t->icon, t->getItemStar(), t->getItemName(), t->getItemID(),
                contains(data->getCollectedEquipArray(), entry->getID()));
    }
}

void QZ_LayerShowPic::selectType(int type) {
    // Tapping the current kind only sets the highlights again; the page and its scroll position
    // stay.
    if (m_showType == type) {
        updateButtonSelect();
        return;
    }
    m_showType = type;
    dirty();
}

void QZ_LayerShowPic::onGerClicked(engine::Ref*, unsigned int) {
    // On any general type the click keeps the chosen kind: with type 2 showing it stays 2. Only
    // coming from equipment does it start at type 0.
    if (isGerType(m_showType)) {
        updateButtonSelect();
        return;
    }
    m_showType = 0;
    show(m_pageGer, true);
    show(m_pageEquip, false);
    dirty();
}

void QZ_LayerShowPic::onEquipClicked(engine::Ref*, unsigned int) {
    if (!isGerType(m_showType)) {
        updateButtonSelect();
        return;
    }
    // The first equipment type; 4 % 4 = 0, so the refresh highlights btEquipWeapon beside btEquip.
    m_showType = 4;
    show(m_pageGer, false);
    show(m_pageEquip, true);
    dirty();
}

void QZ_LayerShowPic::onDetailClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Checked before the popup is created, so none is made without a scene to hold it.
    if (!scene) return;
    engine::Node* popup = nullptr;
    // The tag alone does not say whether it is a general or an item id, so the current type
    // decides. The int tag is narrowed to 16 bits, signed for generals and unsigned for items.
    if (isGerType(m_showType)) popup = QZ_LayerGerDetail::create(static_cast<short>(node->getTag()), 0);
    else popup = QZ_LayerItemDetail::createByType(static_cast<uint16_t>(node->getTag()));
    if (popup) scene->addChild(popup, kDetailZOrder);
}

void QZ_LayerShowPic::onCloseClicked(engine::Ref*, unsigned int) { popLayer(false); }
