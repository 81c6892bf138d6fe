/*
 * Draws the page of one assistant slot from the line-up data: the position picks the slot, the
 * slot's item UID finds the item, and the item's rank gives the four value labels. The page stores
 * only the position, so each redraw looks the rest up again. Setup registers for replies, reads
 * two layouts that fill the label members through the binding methods, and draws once. Later a
 * line-up reply marks the page dirty, while the buttons push further layers for the slot's item or
 * pop this one.
 */
#include "Game/General/QZ_layerGerAssisBackup.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/AssistantIds.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerDisplay.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using namespace assistant_ids;

namespace {

constexpr uint16_t kUpItemReply = 15309;
constexpr uint16_t kDownItemReply = 15311;

// Layout members start as null and are set only when a layout names them, so both helpers accept
// null.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node) {
    if (node) node->setVisible(true);
}

}  // namespace

QZ_layerGerAssisBackup* QZ_layerGerAssisBackup::create(int position) {
    auto* page = new QZ_layerGerAssisBackup();
    return engine::autoreleasedIfInit(page, page->init(position));
}

// Takes the page off the reply list that init put it on, then gives back the reference held on
// each bound node.
QZ_layerGerAssisBackup::~QZ_layerGerAssisBackup() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pItem);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_pCurProperty);
    engine::safeRelease(m_pNextProperty);
    engine::safeRelease(m_pCurDestiny);
    engine::safeRelease(m_pNextDestiny);
}

bool QZ_layerGerAssisBackup::init(int position) {
    if (!QZ_LayerWindow::init()) return false;
    // Must be stored before onResetWnd runs below, which finds the slot by it.
    m_position = position;
    QZ_TeamData::getInstance();  // registered first, so the line-up data parses before the page
    QZ_Replies::registerAll(this, {team_ids::kReinPosInfoReply, team_ids::kReinRefreshSkillReply, kUpItemReply,
                                   kDownItemReply, ItemMsg::kUpRankReply},
                            callfuncND_selector(QZ_layerGerAssisBackup::onServerMsgRecv));
    // Both layouts go into the same page with the page as binder, so their names land in one set
    // of members. They have to be read before onResetWnd, which writes to those members.
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    QZ_LayoutFile::readInto(this, kItemLayout, this);
    onResetWnd();
    return true;
}

bool QZ_layerGerAssisBackup::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pItem", engine::Node*, m_pItem);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pCurProperty", engine::LabelTTF*, m_pCurProperty);
    QZ_BIND_MEMBER("m_pNextProperty", engine::LabelTTF*, m_pNextProperty);
    QZ_BIND_MEMBER("m_pCurDestiny", engine::LabelTTF*, m_pCurDestiny);
    QZ_BIND_MEMBER("m_pNextDestiny", engine::LabelTTF*, m_pNextDestiny);
    return false;
}

// The close action is bound here for menu items and again below for controls. The two handler
// types differ in signature, so onCloseControl drops the event and forwards to onCloseClicked.
engine::SEL_MenuHandler QZ_layerGerAssisBackup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onEquipChange", QZ_layerGerAssisBackup::onEquipChange);
    QZ_BIND_MENU("onCloseClicked", QZ_layerGerAssisBackup::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_layerGerAssisBackup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_layerGerAssisBackup::onCloseControl);
    QZ_BIND_CONTROL("onItemEnhanceClick", QZ_layerGerAssisBackup::onItemEnhanceClick);
    return nullptr;
}

// Works in stages that can each end the redraw: clear the values, find the slot, find its item,
// then draw. A slot whose item is not found ends with an empty holder and blank labels, apart from
// the title.
void QZ_layerGerAssisBackup::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    show(m_pItem);
    show(m_pItemName);
    show(m_pCurProperty);
    show(m_pNextProperty);
    setText(m_pTitle, QZ_TextMgr::getText(kItemTitleText));
    // Cleared ahead of the early returns, so a slot that has lost its item does not keep the old
    // item's values.
    for (engine::LabelTTF* label : {m_pCurProperty, m_pNextProperty, m_pCurDestiny, m_pNextDestiny}) setText(label, "");
    QZ_TeamData* team = QZ_TeamData::getInstance();
    GerAssisPosData* p = team->getAssisPosData(m_position);
    if (!p) return;
    // Without this each redraw would add another icon on top of the last one.
    if (m_pItem) m_pItem->removeAllChildren();
    setText(m_pItemName, "");
    ItemManager* items = ItemManager::getInstance();
    ItemData* item = items->findItemData(p->getItemUID());
    if (!item) return;
    // Only the icon and name depend on the skill having a configuration row; the rank values below
    // are filled in either way.
    if (team->getGerAssisSkillConfigByID(p->getSkillID())) {
        if (m_pItem) {
            if (QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<uint64_t>(p->getItemUID()))) m_pItem->addChild(icon);
        }
        ItemTemplete* t = items->findItemTemplete(item->getItemID());
        setText(m_pItemName, t ? t->getItemName() : std::string());
        GerDisplay::tint(m_pItemName, item->getItemRank(), 0);
    }
    const int rank = item->getItemRank();
    setText(m_pCurDestiny, equip_view::levelText(team->getGerAssisActiveDestinyNumberByItemRank(rank)));
    // The next values are simply those of rank + 1: an item of rank 3 shows the results for 3 and
    // 4. If no table threshold lies at 4, both lookups end on the same row and the two labels
    // agree.
    setText(m_pNextDestiny, equip_view::levelText(team->getGerAssisActiveDestinyNumberByItemRank(rank + 1)));
    setText(m_pCurProperty, equip_view::levelText(team->getGerAssisSkillLevelByItemRank(rank)));
    setText(m_pNextProperty, equip_view::levelText(team->getGerAssisSkillLevelByItemRank(rank + 1)));
}

// The UID is passed on without a test for 0, so the list can also be opened for a slot with no
// item. The slot number is shifted by kFirstWirePosition, because the list is given the server's
// numbering and not the page's.
void QZ_layerGerAssisBackup::onEquipChange(engine::Ref*) {
    GerAssisPosData* p = QZ_TeamData::getInstance()->getAssisPosData(m_position);
    if (!p) return;
    QZ_LayerListEquipChange* list = QZ_LayerListEquipChange::create(
        kItemListKind, kItemListSlot, p->getItemUID(), static_cast<uint64_t>(m_position + kFirstWirePosition), 0);
    if (list) pushLayer(list, true);
}

void QZ_layerGerAssisBackup::onItemEnhanceClick(engine::Ref*, unsigned int) {
    GerAssisPosData* p = QZ_TeamData::getInstance()->getAssisPosData(m_position);
    if (!p) return;
    // A UID of 0 means the slot holds no item, so the player gets a message and no forge is
    // created.
    if (p->getItemUID() == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kNoItemText).c_str());
        return;
    }
    if (QZ_LayerItemForge* forge = QZ_LayerItemForge::create(p->getItemUID())) pushLayer(forge, true);
}

void QZ_layerGerAssisBackup::onCloseClicked(engine::Ref*) { popLayer(true); }
void QZ_layerGerAssisBackup::onCloseControl(engine::Ref* sender, unsigned int) { onCloseClicked(sender); }

// 15302, 15307: the line-up data has the new assistant list; the others change nothing here.
void QZ_layerGerAssisBackup::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    // Starts at 0, which matches neither of the numbers tested below.
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    if (number == team_ids::kReinPosInfoReply || number == team_ids::kReinRefreshSkillReply) dirty();
}
