/*
 * Builds and serves an item picker whose form hangs on m_selection: set, it shows the candidates
 * filtered once in initList(); null, it shows source() directly. Subclasses supply the list,
 * filter, row modes and toast text through virtuals, so initList() has to be called after
 * construction, not from this constructor. changeSelect() edits the array shared with the caller,
 * and makeRow() reads it back.
 */
#include "Game/Item/QZ_LayerListMaterialChoice.h"

#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"

QZ_LayerListMaterialChoice::QZ_LayerListMaterialChoice() : QZ_LayerItemRowList("m_pListSize") {}

QZ_LayerListMaterialChoice::~QZ_LayerListMaterialChoice() { engine::safeRelease(m_selection); }

bool QZ_LayerListMaterialChoice::initList(const char* layout, uint64_t target, engine::Array* selection) {
    if (!QZ_LayerWindow::init()) return false;
    m_target = target;
    m_selection = selection;
    engine::safeRetain(m_selection);
    if (m_selection) {
        ItemManager* items = ItemManager::getInstance();
        ItemArray* list = source();
        // The test comes before the decrement: a count of 3 visits 2, 1, 0, and an empty list ends
        // at once without wrapping the unsigned index.
        for (unsigned i = list->count(); i-- > 0;) {
            ItemData* item = list->itemAt(i);
            const ItemTemplete* t = items->findItemTemplete(item->getItemID());
            // The template is tested before offersMaterial(), so no override is handed a null one
            // here.
            if (item->getItemGerID() != 0 || item->getItemUID() == m_target || !t || !offersMaterial(t)) continue;
            m_candidates->addObject(item);
        }
    }
    readLayouts(layout);
    createTable();
    onResetWnd();
    return true;
}

engine::Array* QZ_LayerListMaterialChoice::getShownItems() const {
    return m_selection ? m_candidates : static_cast<engine::Array*>(source());
}

QZ_NodeItemUnit* QZ_LayerListMaterialChoice::makeRow(ItemData* item, unsigned) {
    QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(m_selection ? materialMode() : targetMode(), item);
    // Rows are built anew, so the tick has to be restored from the selection.
    if (row && m_selection && m_selection->containsObject(item)) row->onInitSelect(true);
    return row;
}

// The cap holds whatever the screen put into the array before.
bool QZ_LayerListMaterialChoice::changeSelect(ItemData* item) {
    if (!m_selection || !item) return false;
    // Removal is tested before the cap, so a chosen item can still be taken out when the selection
    // is full. With three chosen a fourth goes in; with four, another gets the toast.
    if (m_selection->containsObject(item)) {
        m_selection->removeObject(item);
        return false;
    }
    if (m_selection->count() < static_cast<unsigned>(ItemView::kMaterialMax)) {
        m_selection->addObject(item);
        return true;
    }
    QZ_Message::sharedQZ_Message()->showMessage(fullText().c_str());
    return false;
}

bool QZ_LayerListMaterialChoice::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    return QZ_LayerItemRowList::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler QZ_LayerListMaterialChoice::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListMaterialChoice::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onListCloseClick", QZ_LayerItemRowList::onListCloseClick);
    return nullptr;
}
