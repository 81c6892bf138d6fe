/*
 * Builds one row for the level reward table: init keeps the reward row, reads the layout and draws
 * the row's ID and rewards through onResetWnd.
 */
#include "Game/Activity/QZ_LayerLevelRewardUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerLevelRewardUnit* QZ_LayerLevelRewardUnit::create(RewardTemplete* row) {
    auto* unit = new QZ_LayerLevelRewardUnit();
    return engine::autoreleasedIfInit(unit, unit->init(row));
}

QZ_LayerLevelRewardUnit::~QZ_LayerLevelRewardUnit() {
    engine::safeRelease(m_row);
    QZ_RELEASE_MEMBER_ARRAY(icon);
    QZ_RELEASE_MEMBER_ARRAY(desc);
    engine::safeRelease(level);
}

bool QZ_LayerLevelRewardUnit::init(RewardTemplete* row) {
    if (!QZ_LayerWindow::init()) return false;
    // Set before onResetWnd, which draws from m_row; the layout is read in between so that the
    // labels and slots are bound by then.
    m_row = row;
    // Each redraw reads m_row again, so the reference is held until the destructor.
    engine::safeRetain(m_row);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerLevelRewardUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, icon, 1);
    QZ_BIND_MEMBER_ARRAY("desc%d", engine::Node*, desc, 1);
    QZ_BIND_MEMBER("level", engine::LabelTTF*, level);
    return false;
}

// The row answers no menu or control selector, so its layout cannot trigger an action here.
engine::SEL_MenuHandler QZ_LayerLevelRewardUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerLevelRewardUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerLevelRewardUnit::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    DailyRewardKit::showSlots(m_row, icon, desc, kRewards);
    // Without a row the label keeps the text from the layout.
    if (m_row && level) level->setString(QZ_Format::fill("%d", m_row->getID()));
}
