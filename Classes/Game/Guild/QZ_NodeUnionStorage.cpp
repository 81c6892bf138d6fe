/*
 * Draws one stored entry of the guild storage and lets the player apply for it or look at its
 * applicants. init retains the entry, loads the layout and draws once; later calls of onResetWnd
 * draw the entry's current state again. isApplied serves both the drawing and the apply button, so
 * the mark shown and the check on a click follow the same rule. Applying sends a request through
 * the shared storage data, while the applicant list is pushed onto the storage screen that
 * contains this node.
 */
#include "Game/Guild/QZ_NodeUnionStorage.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_LayerUnionStorage.h"
#include "Game/Guild/QZ_LayerUnionStorageReqestList.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionStorageRequireTemplete.h"
#include "Game/Guild/QZ_UnionStorageTemplete.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

using GuildScreenKit::show;

QZ_NodeUnionStorage* QZ_NodeUnionStorage::create(QZ_UnionStorageTemplete* entry) {
    auto* item = new QZ_NodeUnionStorage();
    return engine::autoreleasedIfInit(item, item->init(entry));
}

QZ_NodeUnionStorage::~QZ_NodeUnionStorage() {
    // Gives back the reference taken in init; the nodes after it are those bound from the layout.
    engine::safeRelease(m_entry);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pItemName, m_pItemNum, m_pWarningContributionText,
                                                                m_pHasRequired, m_pHasnotRequired,
                                                                m_pWarningContribution, ItemIcon, cellsize})
        engine::safeRelease(n);
}

bool QZ_NodeUnionStorage::init(QZ_UnionStorageTemplete* entry) {
    if (!QZ_LayerWindow::init()) return false;
    m_entry = entry;
    // The entry is retained because the clicks read it long after init has returned.
    engine::safeRetain(m_entry);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The drawing needs both the entry and the bound nodes, so it comes last. Without an entry it
    // returns at once and the node still has its size, which is all a probe needs.
    onResetWnd();
    return true;
}

bool QZ_NodeUnionStorage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pItemNum", engine::LabelTTF*, m_pItemNum);
    QZ_BIND_MEMBER("m_pWarningContributionText", engine::LabelTTF*, m_pWarningContributionText);
    QZ_BIND_MEMBER("m_pHasRequired", engine::Node*, m_pHasRequired);
    QZ_BIND_MEMBER("m_pHasnotRequired", engine::Node*, m_pHasnotRequired);
    QZ_BIND_MEMBER("m_pWarningContribution", engine::Node*, m_pWarningContribution);
    QZ_BIND_MEMBER("ItemIcon", engine::Node*, ItemIcon);
    QZ_BIND_MEMBER("cellsize", engine::Node*, cellsize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnionStorage::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onDetailedClicked", QZ_NodeUnionStorage::onDetailedClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnionStorage::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    // The apply button is a control and the detail button a menu item, so each is resolved in its
    // own method; a name bound in the other one would not be found.
    QZ_BIND_CONTROL("onCommitClicked", QZ_NodeUnionStorage::onCommitClicked);
    return nullptr;
}

engine::Size QZ_NodeUnionStorage::getNodeSize() const { return cellsize ? cellsize->getContentSize() : engine::Size(); }

// Walks the entry's applicants and compares role ids with the player's own, narrowed to 32 bits
// for the comparison. No entry or an empty list gives false.
bool QZ_NodeUnionStorage::isApplied() const {
    if (!m_entry) return false;
    uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (engine::Ref* o : *m_entry->getRequireArray())
        if (static_cast<QZ_UnionStorageRequireTemplete*>(o)->getRoleID() == me) return true;
    return false;
}

void QZ_NodeUnionStorage::onResetWnd() {
    if (!m_entry) return;
    bool applied = isApplied();
    // All three marks start hidden, and the code below shows only those that apply. An entry of
    // another type therefore shows neither the applied nor the not applied mark.
    show(m_pHasnotRequired, false);
    show(m_pHasRequired, false);
    show(m_pWarningContribution, false);
    GuildScreenKit::setText(m_pItemNum, QZ_Format::fill("%d", m_entry->getItemNum()));
    // Icons are added as children, so without this each redraw would stack one more on top of the
    // last.
    if (ItemIcon) ItemIcon->removeAllChildrenWithCleanup(true);
    engine::Node* icon = nullptr;
    if (m_entry->getType() == 1) {
        icon = QZ_NodeItem::create(m_entry->getItemTypeID());
        if (const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(m_entry->getItemTypeID()))
            GuildScreenKit::setText(m_pItemName, t->getItemName());
    } else if (m_entry->getType() == QZ_UnionStorageTemplete::kGeneral) {
        icon = QZ_NodeGer::create(m_entry->getItemTypeID(), 0, 0);
        if (const GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(m_entry->getItemTypeID()))
            GuildScreenKit::setText(m_pItemName, t->getGerName());
    }
    // For the two known types exactly one of the marks is shown, depending on whether the player
    // has applied.
    if (m_entry->getType() == 1 || m_entry->getType() == QZ_UnionStorageTemplete::kGeneral) {
        show(m_pHasRequired, applied);
        show(m_pHasnotRequired, !applied);
    }
    if (icon && ItemIcon) {
        engine::Size holder = ItemIcon->getContentSize();
        // Places the icon in the middle of its holder: a holder of 80 by 60 puts it at (40, 30).
        icon->setPosition(engine::Point(holder.width / 2, holder.height / 2));
        ItemIcon->addChild(icon);
    }
    unsigned applicants = m_entry->getRequireArray()->count();
    // With no applicants the node stays hidden from the reset above, so a count of 0 is never
    // displayed.
    if (applicants > 0) {
        show(m_pWarningContribution, true);
        GuildScreenKit::setText(m_pWarningContributionText, QZ_Format::fill("%d", applicants));
    }
}

void QZ_NodeUnionStorage::onCommitClicked(engine::Ref*, unsigned int) {
    // Checks the applicants again at the click, so a player already in the list does not send a
    // second request. The wait mask goes up only after this check, right before the request.
    if (!m_entry || isApplied()) return;
    GuildPrompts::wait(30);
    QZ_UnionStorageData::getInstance()->cs_family_storage_req(m_entry->getItemUID());
}

// Below 20 applicants their list in the place of the storage screen; else "30000335".
void QZ_NodeUnionStorage::onDetailedClicked(engine::Ref*) {
    if (!m_entry) return;
    // The limit itself is already refused: 19 applicants open the list, 20 give the message.
    if (m_entry->getRequireArray()->count() >= kMostApplicantsShown) {
        GuildPrompts::toast("30000335");
        return;
    }
    // The list is pushed onto the storage screen, so this works only while the node sits somewhere
    // below one. The search comes before the wait mask, so nothing is masked when no such screen
    // is found.
    QZ_LayerUnionStorage* overview = engine::findAncestor<QZ_LayerUnionStorage>(this);
    if (!overview) return;
    GuildPrompts::wait(15);
    if (QZ_LayerUnionStorageReqestList* list = QZ_LayerUnionStorageReqestList::create(m_entry))
        overview->pushLayer(list, true);
}
