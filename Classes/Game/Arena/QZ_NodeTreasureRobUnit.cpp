/*
 * Shows the result of one raid as a row with a title, a win or lose node and reward slots packed
 * from the left. Creation loads the layout, takes the row's size from it and then writes the
 * record into the bound nodes. Slots that got no reward are hidden, so the order of the filling
 * steps decides which slot a reward lands in. A row made without a record stops after the size and
 * serves for measuring.
 */
#include "Game/Arena/QZ_NodeTreasureRobUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using ArenaText::setText;

QZ_NodeTreasureRobUnit* QZ_NodeTreasureRobUnit::create(const sOneKeyTreasureRobResult* raid, int index) {
    auto* row = new QZ_NodeTreasureRobUnit();
    return engine::autoreleasedIfInit(row, row->init(raid, index));
}

QZ_NodeTreasureRobUnit::~QZ_NodeTreasureRobUnit() {
    QZ_RELEASE_MEMBER_ARRAY(m_pIconFrame);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pTTFTitle);
    engine::safeRelease(m_pNodeWin);
    engine::safeRelease(m_pNodeLose);
}

bool QZ_NodeTreasureRobUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pTTFTitle", engine::LabelTTF*, m_pTTFTitle);
    QZ_BIND_MEMBER_ARRAY("m_pIconFrame%d", engine::Sprite*, m_pIconFrame, 1);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Sprite*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pName%d", engine::LabelTTF*, m_pName, 1);
    QZ_BIND_MEMBER("m_pNodeWin", engine::Node*, m_pNodeWin);
    QZ_BIND_MEMBER("m_pNodeLose", engine::Node*, m_pNodeLose);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTreasureRobUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTreasureRobUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// An empty size when the layout bound no "size" node, so callers can measure without a check of
// their own.
engine::Size QZ_NodeTreasureRobUnit::getUnitSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

// Hides the frame, the icon and the name together; the caller keeps the slot within 0 to kSlots -
// 1, as it is not checked here.
void QZ_NodeTreasureRobUnit::hideSlot(int slot) {
    engine::Node* nodes[] = {m_pIconFrame[slot], m_pIcon[slot], m_pName[slot]};
    for (engine::Node* n : nodes)
        if (n) n->setVisible(false);
}

bool QZ_NodeTreasureRobUnit::init(const sOneKeyTreasureRobResult* raid, int index) {
    if (!engine::Node::init()) return false;
    QZ_LayoutFile::readInto(this, TreasureIds::kRaidRowLayout, this);
    // The size node is bound by the layout read just above, so the row's own size can only be set
    // from here on.
    setContentSize(getUnitSize());
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (!raid) return true;
    // The index counts from 0 and the title from 1: index 0 shows raid 1.
    setText(m_pTTFTitle, QZ_Format::fillKey("30000773", index + 1));
    if (m_pNodeWin) m_pNodeWin->setVisible(raid->won);
    if (m_pNodeLose) m_pNodeLose->setVisible(!raid->won);
    // The next free slot. With reputation and a piece they take slots 0 and 1, and slot 2 is
    // hidden; with reputation 0 the piece moves up to slot 0. At most two slots are used, which
    // stays below kSlots.
    int slot = 0;
    if (raid->reputation >= 1) setText(m_pName[slot++], QZ_Format::fillKey("30000774", raid->reputation));
    ItemTemplete* piece = raid->pieceItemID > 0 ? ItemManager::getInstance()->findItemTemplete(raid->pieceItemID) : nullptr;
    if (piece) {
        if (m_pIcon[slot]) QZ_RolePicture::apply(m_pIcon[slot], piece->icon);
        setText(m_pName[slot], QZ_Format::fill("%s*1", piece->getItemName()));
        engine::Color3B colour;
        // The colour is used only when the star has one; otherwise frame and name keep the colours
        // they had.
        if (fight::qualityColor(piece->getItemStar(), 0, colour)) {
            if (m_pIconFrame[slot]) m_pIconFrame[slot]->setColor(colour);
            if (m_pName[slot]) m_pName[slot]->setColor(colour);
        }
        ++slot;
    }
    for (; slot < kSlots; ++slot) hideSlot(slot);
    return true;
}
