/*
 * Draws one area's rewards as a row of icons and texts. Init stores the area, reads the layout,
 * which binds the slots, and then fills them through onResetWnd. setLevel stores a new area
 * without redrawing, so onResetWnd has to be called after it.
 */
#include "Game/Campaign/QZ_NodeDragonReward.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Campaign/DragonRewardShown.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace DragonTreasureIds;

QZ_NodeDragonReward* QZ_NodeDragonReward::create(uint32_t area) {
    auto* row = new QZ_NodeDragonReward();
    return engine::autoreleasedIfInit(row, row->init(area));
}

QZ_NodeDragonReward::~QZ_NodeDragonReward() {
    QZ_RELEASE_MEMBER_ARRAY(itemIcon);
    QZ_RELEASE_MEMBER_ARRAY(itemDesc);
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pLabelTitle);
}

bool QZ_NodeDragonReward::init(uint32_t area) {
    if (!QZ_LayerWindow::init()) return false;
    m_level = area;
    // Has to come before onResetWnd, which writes into the nodes bound during this read.
    QZ_LayoutFile::readInto(this, kRewardRowLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeDragonReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Node*, itemIcon, 0);
    QZ_BIND_MEMBER_ARRAY("itemDesc%d", engine::LabelTTF*, itemDesc, 0);
    QZ_BIND_MEMBER("m_pSize", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pLabelTitle", engine::LabelTTF*, m_pLabelTitle);
    return false;
}

engine::SEL_MenuHandler QZ_NodeDragonReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeDragonReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// A layout without the size node gives a default-built size.
engine::Size QZ_NodeDragonReward::getCellSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

void QZ_NodeDragonReward::onResetWnd() {
    // Returns before anything is touched, so a probe row keeps the layout's own look.
    if (m_level >= kProbeArea) return;
    if (m_pLabelTitle) m_pLabelTitle->setString(QZ_Format::fillKey("70000073", m_level));
    engine::Array* areas = QZ_DragonTreasureData::getInstance()->getAreaRewards();
    engine::log("%d %d", static_cast<int>(areas->count()), static_cast<int>(m_level));
    // Areas count from 1 and the list from 0, so area 3 reads index 2. Area 0, an area past the
    // end or an entry that is not an array gives null, and the loop then only clears the slots.
    engine::Array* rewards = m_level >= 1 && m_level <= areas->count()
                                 ? dynamic_cast<engine::Array*>(areas->objectAtIndex(m_level - 1))
                                 : nullptr;
    for (int i = 0; i < kRowRewards; ++i) {
        // Each slot is hidden and emptied before the check for a reward, so a second call leaves
        // nothing of the earlier area. With 3 rewards, slots 0 to 2 are filled and the rest stay
        // blank.
        if (itemDesc[i]) itemDesc[i]->setVisible(false);
        if (itemIcon[i]) itemIcon[i]->removeAllChildrenWithCleanup(true);
        if (!rewards || i >= static_cast<int>(rewards->count())) continue;
        DragonRewardShown shown = DragonRewardShown::of(dynamic_cast<QZ_RewardData*>(rewards->objectAtIndex(i)));
        if (engine::Node* icon = shown.icon())
            if (itemIcon[i]) itemIcon[i]->addChild(icon);
        if (itemDesc[i]) {
            itemDesc[i]->setString(shown.text());
            itemDesc[i]->setVisible(true);
        }
    }
}
