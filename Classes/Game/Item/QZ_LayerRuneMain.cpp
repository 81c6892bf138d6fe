/*
 * Shows the runes of one deployed general at a time and lets the player swap them. A selection
 * runs through moveToIndex or syncToIndex to changeSelect, which copies the card's line-up
 * position into m_nSelPos; onResetWnd then redraws radar and slots from QZ_RuneData for that
 * position. A slot tap stores m_selSlot and opens the change list, and onEquipNewItem sends the
 * pick with both stored values. Server replies carry no data into this screen; they only mark it
 * dirty. The radar and the strip must exist before the first selection.
 */
#include "Game/Item/QZ_LayerRuneMain.h"

#include <algorithm>
#include <cmath>

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_LayerRuneHelp.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/RadarView.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"

// Before C++17 a static constexpr array that is indexed at run time, as in updateRadarMap, needs
// this definition outside the class to link.
constexpr uint8_t QZ_LayerRuneMain::kAxes[];

namespace {
const uint16_t kReplies[] = {RuneMsg::kStoneReply, RuneMsg::kEquipReply, RuneMsg::kInfoReply, RuneMsg::kConfigReply};
constexpr int kVisibleCells = 4;
constexpr float kMoveSeconds = 0.1f;
constexpr int32_t kChangeListRune = 20;
constexpr uint8_t kChangeListRunePos = 13;
constexpr uint8_t kCardType = 18;  // the general card of the rune strip

// Turns a line-up position counted from 1 into the index counted from 0 that getTeamPos takes, so
// position 1 reads entry 0. Position 0 and a missing entry both give null, which lets callers pass
// m_nSelPos unchecked.
GerData* generalAt(uint8_t pos) {
    TeamDataStruct* entry = pos >= 1 ? QZ_TeamData::getInstance()->getTeamPos(pos - 1) : nullptr;
    return entry ? entry->getGer() : nullptr;
}
}  // namespace

QZ_LayerRuneMain* QZ_LayerRuneMain::create() {
    QZ_LayerRuneMain* screen = new QZ_LayerRuneMain();
    return engine::autoreleasedIfInit(screen, screen->initScreen());
}

QZ_LayerRuneMain::QZ_LayerRuneMain() {
    // The socket manager is given a callback on this object, so the destructor has to unregister
    // it.
    for (uint16_t number : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerRuneMain::onServerMsgRecv), this);
}

// The extreme hub keeps the header and the command bar hidden below this screen.
QZ_LayerRuneMain::~QZ_LayerRuneMain() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // onExit shows the header and the command bar again, so for the extreme hub they have to be
    // hidden once more here.
    if (m_isExtreme) showHeaderAndCommand(false);
    engine::safeRelease(m_strip);
    engine::safeRelease(m_radar);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pRadarBG);
    engine::safeRelease(m_pPhyDef);
    engine::safeRelease(m_pHPMax);
    engine::safeRelease(m_pAttack);
    engine::safeRelease(m_pPhyDefBite);
    engine::safeRelease(m_pMagDefBite);
    engine::safeRelease(m_pMagDef);
    QZ_RELEASE_MEMBER_ARRAY(m_pPicIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeWarn);
}

bool QZ_LayerRuneMain::initScreen() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Created even when the layout has no m_pRadarBG, because updateRadarMap uses m_radar without
    // a null test. The extra reference keeps it alive in that case and is given back in the
    // destructor.
    m_radar = RadarView::create();
    m_radar->retain();
    if (m_pRadarBG) {
        const engine::Size host = m_pRadarBG->getContentSize();
        // Centred in its background with half the width as radius: a width of 200 gives a radius
        // of 100.
        m_radar->setPosition(engine::Point(host.width / 2, host.height / 2));
        m_radar->setRadius(host.width / 2);
        m_pRadarBG->addChild(m_radar);
        m_pRadarBG->setVisible(true);
    }
    // Colour parts are written on the 0 to 255 scale and divided down to 0 to 1; the fill's alpha
    // of 100/255, about 0.39, lets the background show through.
    m_radar->setFillColor(engine::Color4F(147 / 255.0f, 114 / 255.0f, 152 / 255.0f, 100 / 255.0f));
    m_radar->setLineColor(engine::Color4F(241 / 255.0f, 199 / 255.0f, 228 / 255.0f, 1.0f));
    m_radar->values.clear();
    m_radar->setShowBound(true);

    const engine::Size stripSize = m_pScroll ? m_pScroll->getContentSize() : engine::Size();
    m_strip = engine::ScrollView::create(stripSize);
    m_strip->retain();
    m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
    m_strip->setDelegate(this);
    if (m_pScroll) m_pScroll->addChild(m_strip);
    // The cards have to be in place before syncToIndex looks for cell 0, since m_nSelPos is read
    // from the card found there.
    resetCmdScroll();
    syncToIndex(0);

    QZ_RuneData* runes = QZ_RuneData::getInstance();
    // The first drawing above uses what the store already holds; the replies to these requests
    // mark the screen dirty later.
    runes->cs_rune_stone();
    runes->cs_rune_info();
    return true;
}

// Does nothing when no main scene is running, which the destructor relies on too.
void QZ_LayerRuneMain::showHeaderAndCommand(bool shown) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    if (QZ_LayerRoleInfoHeader* header = main->getLayerRoleInfoHeader()) header->setVisible(shown);
    if (shown) main->showCommand();
    else main->hideCommand();
}

void QZ_LayerRuneMain::onEnter() {
    QZ_LayerWindow::onEnter();
    showHeaderAndCommand(false);
    ItemManager::getInstance()->sortRuneArray();
}

void QZ_LayerRuneMain::onExit() {
    QZ_LayerWindow::onExit();
    showHeaderAndCommand(true);
}

// Rebuilds the strip from the line-up. Positions without a general get no cell, so index and
// position differ: with generals at 1, 3 and 4, m_positions is {1, 3, 4} and index 1 means
// position 3.
void QZ_LayerRuneMain::resetCmdScroll() {
    m_positions.clear();
    for (uint8_t pos = 1; pos <= QZ_TeamData::kPositions; ++pos)
        if (generalAt(pos)) m_positions.push_back(pos);
    m_cellCount = static_cast<int>(m_positions.size());
    const engine::Size area = m_pScroll ? m_pScroll->getContentSize() : engine::Size();
    // A quarter of the width per cell is what makes four cells visible, so this factor and
    // kVisibleCells must change together.
    m_cellWidth = area.width * 0.25f;
    engine::Node* container = m_strip->getContainer();
    container->removeAllChildren();
    for (int i = 0; i < m_cellCount; ++i) {
        GerData* ger = generalAt(m_positions[i]);
        engine::Node* cell = engine::Node::create();
        cell->setPosition(engine::Point(i * m_cellWidth, 0));
        // The tag is the strip index, by which cardAt finds the cell again.
        cell->setTag(i);
        container->addChild(cell);
        QZ_NodeGerAid* card = QZ_NodeGerAid::createType(ger->getGerTypeID());
        // The cell is already in the strip at this point, so a card that can't be created leaves
        // an empty cell and the later indexes still match m_positions.
        if (!card) continue;
        card->setType(kCardType);
        card->setMenuTouch(true);
        card->setIndex(static_cast<uint8_t>(i));
        card->setGerPos(m_positions[i]);
        card->setTag(kCardTag);
        card->setPosition(engine::Point(m_cellWidth / 2, area.height / 2));
        cell->addChild(card);
    }
    container->setContentSize(engine::Size(m_cellCount * m_cellWidth, area.height));
    container->setPosition(engine::Point(0, 0));
}

// Finds the cell by its index tag, then the card inside it by kCardTag. Null covers an index out
// of range, a cell without a card and a strip not yet created.
QZ_NodeGerAid* QZ_LayerRuneMain::cardAt(int index) const {
    engine::Node* cell = m_strip ? m_strip->getContainer()->getChildByTag(index) : nullptr;
    return cell ? dynamic_cast<QZ_NodeGerAid*>(cell->getChildByTag(kCardTag)) : nullptr;
}

// The new card is selected even when it is the old one, so the first sync selects cell 0.
void QZ_LayerRuneMain::changeSelect(int oldIndex, int newIndex) {
    if (oldIndex != newIndex && oldIndex != -1) {
        if (QZ_NodeGerAid* old = cardAt(oldIndex)) {
            old->setIsSelect(false);
            old->setActive(false);
        }
    }
    // Without a card at newIndex, m_nSelPos keeps its former value, but the redraw below still
    // runs.
    if (QZ_NodeGerAid* card = cardAt(newIndex)) {
        card->setIsSelect(true);
        card->setActive(true);
        m_nSelPos = card->getGerPos();
        engine::log("changeSelect m_nSelPos=%d", m_nSelPos);
    }
    onResetWnd();
}

// With seven cells 100 wide, index 3 gives (1 - 3) * 100 = -200, which puts card 3 second in view.
// From index 4 on fewer than four cells are left, so x stays at (4 - 7) * 100 = -300, the strip's
// end. Index 0 is taken apart because the formula would give +100 and open a gap on the left.
float QZ_LayerRuneMain::stripX(int index) const {
    if (m_cellCount <= kVisibleCells) return 0;
    if (m_cellCount - index > kVisibleCells - 1) return index == 0 ? 0 : (1 - index) * m_cellWidth;
    return (kVisibleCells - m_cellCount) * m_cellWidth;
}

void QZ_LayerRuneMain::moveToIndex(int index) {
    changeSelect(m_nIndex, index);
    m_nIndex = index;
    engine::Node* container = m_strip->getContainer();
    // A second tap within the 0.1 seconds would otherwise leave two moves pulling the container to
    // different places.
    container->stopAllActions();
    container->runAction(engine::MoveTo::create(kMoveSeconds, engine::Point(stripX(index), 0)));
}

void QZ_LayerRuneMain::syncToIndex(int index) {
    changeSelect(m_nIndex, index);
    m_nIndex = index;
    m_strip->getContainer()->setPosition(engine::Point(stripX(index), 0));
}

// An unknown UID leaves the selection alone. A known general without a card selects index 0, the
// fallback of getIndexByGerType.
void QZ_LayerRuneMain::moveToGerId(uint64_t gerUID) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(gerUID);
    if (ger) syncToIndex(getIndexByGerType(ger->getGerTypeID()));
}

// 0 means the first cell as well as no match, so the result alone doesn't tell whether the
// position was found.
int QZ_LayerRuneMain::getIndexByGerPos(uint8_t pos) const {
    for (int i = 0; i < m_cellCount; ++i)
        if (QZ_NodeGerAid* card = cardAt(i))
            if (card->getGerPos() == pos) return i;
    return 0;
}

int QZ_LayerRuneMain::getIndexByGerType(uint16_t gerTypeID) const {
    for (int i = 0; i < m_cellCount; ++i)
        if (QZ_NodeGerAid* card = cardAt(i))
            if (card->getGerType() == gerTypeID) return i;
    return 0;
}

// Redraws only what depends on the selected position. The strip isn't rebuilt, so its cards can
// outlast a change of the line-up, which is why onRuneClick checks the general again.
void QZ_LayerRuneMain::onResetWnd() {
    updateRadarMap();
    updateRuneStone();
}

// Position 0 (no deployed general) has no slots: free runes, whose position is 0 too, are not
// shown as set.
void QZ_LayerRuneMain::updateRuneStone() {
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    for (uint8_t slot = 1; slot <= kSlots; ++slot) {
        engine::Node* holder = m_pPicIcon[slot - 1];
        // Clears the old icon first, so repeated refreshes don't stack icons and an emptied slot
        // ends up bare.
        if (holder) holder->removeAllChildren();
        uint64_t uid = m_nSelPos ? runes->getRuneStoneUID(m_nSelPos, slot) : 0;
        engine::log("updateRuneStone m_nSelPos=%d, type=%d, nItemUID=%lld", m_nSelPos, slot,
                    static_cast<long long>(uid));
        if (uid != 0 && holder) {
            if (QZ_NodeItem* icon = QZ_NodeItem::create(uid)) {
                const engine::Size size = holder->getContentSize();
                icon->setPosition(engine::Point(size.width / 2, size.height / 2));
                holder->addChild(icon);
            }
        }
        // Asked for empty slots as well, with uid 0, so the hint doesn't depend on a rune being
        // set.
        if (engine::Node* warn = m_pNodeWarn[slot - 1])
            warn->setVisible(m_nSelPos != 0 && runes->isBetterRuneExist(slot, uid));
    }
}

// The order has to match kAxes: axis 0 is attribute 4 and belongs to m_pPhyDef. The table is built
// on each call because the layout fills the members after construction.
engine::LabelTTF* QZ_LayerRuneMain::getAxisLabel(int axis) const {
    engine::LabelTTF* const labels[kSlots] = {m_pPhyDef, m_pHPMax, m_pAttack, m_pPhyDefBite, m_pMagDefBite, m_pMagDef};
    return axis >= 0 && axis < kSlots ? labels[axis] : nullptr;
}

void QZ_LayerRuneMain::updateRadarMap() {
    engine::log("QZ_LayerRuneMain::updateRadarMap m_nSelPos=%d", m_nSelPos);
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    m_radar->values.clear();
    for (int axis = 0; axis < kSlots; ++axis) {
        const uint8_t attr = kAxes[axis];
        const uint32_t cur = m_nSelPos ? runes->getCurAttrAtPos(m_nSelPos, attr) : 0;
        uint32_t max = runes->getAttrLimit(attr);
        engine::log("pos=%d, runeType=%d, curValue=%d, maxValue=%d", m_nSelPos, attr, cur, max);
        if (engine::LabelTTF* label = getAxisLabel(axis)) label->setString(QZ_Format::fill("+%d", cur));
        // A limit of 0 would make the division below fail; with 1 the axis is still drawn.
        if (max == 0) max = 1;
        // The root lifts small shares so that they stay visible: 25 of 100 draws at 0.5 instead of
        // 0.25. The min keeps the point on the rim when the total exceeds the limit, while the
        // label shows the full total.
        const float value = std::sqrt(static_cast<float>(std::min(cur, max)) / static_cast<float>(max));
        engine::log("updateRadarMap drawValue=%f", value);
        // Without a selected position the radar stays empty, though the labels have been set to
        // +0.
        if (m_nSelPos) m_radar->values.push_back(value);
    }
}

void QZ_LayerRuneMain::onRuneClick(int slotIndex) {
    // Stored before the list opens, because onEquipNewItem reads it when the pick comes back.
    m_selSlot = static_cast<uint8_t>(slotIndex + 1);
    const uint64_t uid = QZ_RuneData::getInstance()->getRuneStoneUID(m_nSelPos, m_selSlot);
    GerData* ger = generalAt(m_nSelPos);
    if (!ger) {
        QZ_Message::sharedQZ_Message()->showMessage("武将信息已变动，请重新进入界面！");
        return;
    }
    if (QZ_LayerListEquipChange* list =
            QZ_LayerListEquipChange::create(kChangeListRune, kChangeListRunePos, uid, ger->getGerID(), m_selSlot))
        pushLayer(list, true);
}

void QZ_LayerRuneMain::onRune1Click(engine::Ref*) { onRuneClick(0); }
void QZ_LayerRuneMain::onRune2Click(engine::Ref*) { onRuneClick(1); }
void QZ_LayerRuneMain::onRune3Click(engine::Ref*) { onRuneClick(2); }
void QZ_LayerRuneMain::onRune4Click(engine::Ref*) { onRuneClick(3); }
void QZ_LayerRuneMain::onRune5Click(engine::Ref*) { onRuneClick(4); }
void QZ_LayerRuneMain::onRune6Click(engine::Ref*) { onRuneClick(5); }

// Depends on the position and slot left by the last onRuneClick; the list passes back only the
// item.
void QZ_LayerRuneMain::onEquipNewItem(uint64_t itemUID) {
    m_newItemUID = itemUID;
    QZ_RuneData::getInstance()->cs_rune_equip(m_nSelPos, m_selSlot, itemUID);
}

void QZ_LayerRuneMain::onHelpClick(engine::Ref*) {
    if (QZ_LayerRuneHelp* help = QZ_LayerRuneHelp::create()) pushLayer(help, false);
}

void QZ_LayerRuneMain::onCloseClick(engine::Ref*) { popLayer(true); }

// The rune store, registered at login, has applied the reply already.
void QZ_LayerRuneMain::onServerMsgRecv(engine::Node*, void*) { dirty(); }

bool QZ_LayerRuneMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pRadarBG", engine::Scale9Sprite*, m_pRadarBG);
    QZ_BIND_MEMBER("m_pPhyDef", engine::LabelTTF*, m_pPhyDef);
    QZ_BIND_MEMBER("m_pHPMax", engine::LabelTTF*, m_pHPMax);
    QZ_BIND_MEMBER("m_pAttack", engine::LabelTTF*, m_pAttack);
    QZ_BIND_MEMBER("m_pPhyDefBite", engine::LabelTTF*, m_pPhyDefBite);
    QZ_BIND_MEMBER("m_pMagDefBite", engine::LabelTTF*, m_pMagDefBite);
    QZ_BIND_MEMBER("m_pMagDef", engine::LabelTTF*, m_pMagDef);
    // The layout's names count from 1, so m_pPicIcon1 lands in element 0, in line with the slot -
    // 1 used when drawing.
    QZ_BIND_MEMBER_ARRAY("m_pPicIcon%d", engine::Node*, m_pPicIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeWarn%d", engine::Node*, m_pNodeWarn, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRuneMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRuneMain::onCloseClick);
    QZ_BIND_MENU("onHelpClick", QZ_LayerRuneMain::onHelpClick);
    QZ_BIND_MENU("onRune1Click", QZ_LayerRuneMain::onRune1Click);
    QZ_BIND_MENU("onRune2Click", QZ_LayerRuneMain::onRune2Click);
    QZ_BIND_MENU("onRune3Click", QZ_LayerRuneMain::onRune3Click);
    QZ_BIND_MENU("onRune4Click", QZ_LayerRuneMain::onRune4Click);
    QZ_BIND_MENU("onRune5Click", QZ_LayerRuneMain::onRune5Click);
    QZ_BIND_MENU("onRune6Click", QZ_LayerRuneMain::onRune6Click);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRuneMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
