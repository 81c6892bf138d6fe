/*
 * Builds one group cell of the activity screen and fills it with buttons in a fixed order of keys.
 * init() picks the layout and runs the refresh method of the group, which looks up positions and
 * hands them to place(). The slots are shared out through m_placed, which is never reset, so a
 * second refresh adds buttons up to the limit instead of replacing the first ones.
 */
#include "Game/Activity/QZ_NodeActivityEntry.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_LayerEventBtn.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/UI/QZ_LayoutFile.h"

namespace {
QZ_ActivityData* activities() { return QZ_ActivityData::getInstance(); }
}  // namespace

QZ_NodeActivityEntry* QZ_NodeActivityEntry::create(int group) {
    auto* cell = new QZ_NodeActivityEntry();
    return engine::autoreleasedIfInit(cell, cell->init(group));
}

QZ_NodeActivityEntry::~QZ_NodeActivityEntry() {
    QZ_RELEASE_MEMBER_ARRAY(m_icons);
    engine::safeRelease(m_pSize);
}

bool QZ_NodeActivityEntry::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Node*, m_icons, 0);
    QZ_BIND_MEMBER("m_pSize", engine::Node*, m_pSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeActivityEntry::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeActivityEntry::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeActivityEntry::init(int group) {
    if (!QZ_LayerWindow::init()) return false;
    // Only the layout falls back to the first: group 7 reads layout 1, yet m_level becomes 7 and
    // the switch places no button.
    const int file = group >= 1 && group <= 4 ? group : 1;
    QZ_LayoutFile::readInto(this, QZ_Format::fill(ActivityHubIds::kGroupLayoutFormat, file), this);
    m_level = static_cast<unsigned>(group);
    switch (group) {
        case 1: refreshOneNode(); break;
        case 2: refreshTwoNode(); break;
        case 3: refreshThirdNode(); break;
        case 4: refreshFourNode(); break;
        default: break;
    }
    return true;
}

engine::Size QZ_NodeActivityEntry::getCellSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

bool QZ_NodeActivityEntry::place(int index, int32_t staticCount, int firstSlot) {
    if (m_placed >= kButtonsPerGroup) return false;
    // The slot follows from the buttons already placed: in group 3, with first slot 9 and two
    // placed, the next one is itemIcon11.
    engine::Node* slot = getSlot(firstSlot + m_placed);
    QZ_LayerEventBtn* button = QZ_LayerEventBtn::create(index, staticCount, 1);
    // A failed button does not advance m_placed, so the next one takes the same slot and no gap
    // appears.
    if (!button) return false;
    // Without the slot node the button hangs on the cell itself and still counts towards the four.
    if (slot) slot->addChild(button);
    else addChild(button);
    ++m_placed;
    return true;
}

void QZ_NodeActivityEntry::refreshOneNode() {
    // The order of keys is the order of slots. A negative position skips the key without leaving a
    // gap: if "levelmatch" is absent, "powermatch" follows "sevenconsume" directly, in itemIcon2.
    for (const char* key : {"sevenconsume", "levelmatch", "powermatch", "servermission"}) {
        const int position = activities()->getOneActivityPos(key);
        if (position >= 0) place(position, activities()->getActivityCount(), 1);
    }
}

// Seven keys compete for four slots, and the first list has priority. With all three of its
// buttons placed, only one key of the second list still fits, in itemIcon8.
void QZ_NodeActivityEntry::refreshTwoNode() {
    for (const char* key : {"callgeneral", "monthcard", "emperor"}) {
        const int position = activities()->getTwoActivityPos(key);
        if (position >= 0) place(position, activities()->getActivityCount(), 5);
    }
    for (const char* key : {"changecoin", "recoveryenergy", "olduserreturn", "giftmoney"}) {
        const int position = activities()->getTwoActivityPos(key);
        if (position >= 0 && m_placed < kButtonsPerGroup) place(position, activities()->getActivityCount(), 5);
    }
}

void QZ_NodeActivityEntry::refreshThirdNode() {
    for (const char* key : {"limittimegod", "kingtreasures", "firecracker", "dragontreasure"}) {
        const int position = activities()->getThirdActivityPos(key);
        if (position >= 0) place(position, activities()->getActivityCount(), 9);
    }
    // These two are fillers: they get a slot only when the first list left one of the four free.
    for (const char* key : {"redgift", "auction"}) {
        const int position = activities()->getThirdActivityPos(key);
        if (position >= 0 && m_placed < kButtonsPerGroup) place(position, activities()->getActivityCount(), 9);
    }
}

// This group has no keys. The index in the event list serves as the position, the static count is
// 0, and a fifth event is left out of the cell.
void QZ_NodeActivityEntry::refreshFourNode() {
    const unsigned count = QZ_MoneyEevntManager::getInstance()->getEventList()->count();
    for (unsigned i = 0; i < count && i < unsigned(kButtonsPerGroup); ++i) place(static_cast<int>(i), 0, 13);
}
