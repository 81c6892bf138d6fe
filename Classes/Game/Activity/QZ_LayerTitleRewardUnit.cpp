/*
 * Builds one row of the title reward list from a reward table entry and fills it with reward
 * slots, a title name and two condition texts. Creation keeps the entry, reads the layout, which
 * hands its nodes to the binding method, and then draws. A later redraw runs the same drawing code
 * on the same entry.
 */
#include "Game/Activity/QZ_LayerTitleRewardUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerTitleRewardUnit* QZ_LayerTitleRewardUnit::create(RewardTemplete* row) {
    auto* unit = new QZ_LayerTitleRewardUnit();
    return engine::autoreleasedIfInit(unit, unit->init(row));
}

QZ_LayerTitleRewardUnit::~QZ_LayerTitleRewardUnit() {
    engine::safeRelease(m_row);
    QZ_RELEASE_MEMBER_ARRAY(icon);
    QZ_RELEASE_MEMBER_ARRAY(desc);
    engine::safeRelease(level);
    engine::safeRelease(rank);
    engine::safeRelease(name);
}

bool QZ_LayerTitleRewardUnit::init(RewardTemplete* row) {
    if (!QZ_LayerWindow::init()) return false;
    m_row = row;
    // Retained because redraws and getRow use the entry after creation; the destructor gives it
    // back.
    engine::safeRetain(m_row);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Must follow the layout read, since the slots and labels are null until the binding has run.
    onResetWnd();
    return true;
}

bool QZ_LayerTitleRewardUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, icon, 1);
    QZ_BIND_MEMBER_ARRAY("desc%d", engine::Node*, desc, 1);
    QZ_BIND_MEMBER("level", engine::LabelTTF*, level);
    QZ_BIND_MEMBER("rank", engine::LabelTTF*, rank);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, name);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTitleRewardUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTitleRewardUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerTitleRewardUnit::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    DailyRewardKit::showSlots(m_row, icon, desc, kRewards, DailyRewardKit::titleMultiplier());
    if (!m_row) return;
    // The reward entry's ID is also the title's ID, which is how the two tables are joined.
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(m_row->getID());
    // Without a matching title the rewards stay drawn and the three labels keep their layout text.
    if (!title) return;
    if (name) name->setString(title->getTitleName());
    if (rank) rank->setString(QZ_Format::fillKey("70000080", title->getRankNeed()));
    if (level) level->setString(QZ_Format::fillKey("70000081", title->getLeveLNeed()));
}
