/*
 * Shows the win box at one slot and acts on a click according to its state. setBoxPos looks up the
 * box and its table row, then picks locked, unlocking or ready from the box's end time and the
 * server clock. While unlocking, tick runs every second and moves the cell to ready by itself.
 * onBoxClick relies on the m_hasBox and m_state left by these two, and shares a flag with the main
 * screen that holds back a second popup.
 */
#include "Game/Arena/QZ_NodeExtremeBox.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/Arena/QZ_NodeExtremeWinBoxReward.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeExtremeBox* QZ_NodeExtremeBox::create() {
    auto* cell = new QZ_NodeExtremeBox();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodeExtremeBox::~QZ_NodeExtremeBox() {
    for (engine::Node** n : {&m_pNodeLock, &m_pNodeTime, &m_pNodeGet}) engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pLabelUnlockTime, &m_pLabelBoxName, &m_pLabelTickTime, &m_pLabelNeedGold})
        engine::safeRelease(*l);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteGrade);
}

bool QZ_NodeExtremeBox::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kBoxLayout, this);
    // The cell starts with all three state nodes hidden until setBoxPos gives it a slot.
    showState(nullptr);
    return true;
}

bool QZ_NodeExtremeBox::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeLock", engine::Node*, m_pNodeLock);
    QZ_BIND_MEMBER("m_pNodeTime", engine::Node*, m_pNodeTime);
    QZ_BIND_MEMBER("m_pNodeGet", engine::Node*, m_pNodeGet);
    QZ_BIND_MEMBER("m_pLabelUnlockTime", engine::LabelTTF*, m_pLabelUnlockTime);
    QZ_BIND_MEMBER("m_pLabelBoxName", engine::LabelTTF*, m_pLabelBoxName);
    QZ_BIND_MEMBER("m_pLabelTickTime", engine::LabelTTF*, m_pLabelTickTime);
    QZ_BIND_MEMBER("m_pLabelNeedGold", engine::LabelTTF*, m_pLabelNeedGold);
    QZ_BIND_MEMBER("m_pSpriteLow", engine::Sprite*, m_pSpriteGrade[0]);
    QZ_BIND_MEMBER("m_pSpriteMiddle", engine::Sprite*, m_pSpriteGrade[1]);
    QZ_BIND_MEMBER("m_pSpriteHigh", engine::Sprite*, m_pSpriteGrade[2]);
    return false;
}

engine::SEL_MenuHandler QZ_NodeExtremeBox::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onBoxClick", QZ_NodeExtremeBox::onBoxClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeExtremeBox::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// (Type - first) mod 3 with a signed remainder: 24498 would be "low" by the rule alone, so every
// type below the first shows none.
int QZ_NodeExtremeBox::gradeOf(int32_t type) {
    if (type < ExtremeIds::kFirstBoxType) return -1;
    // Grades repeat every three types: the first type gives 0, the one after it 1, and the type
    // four above the first gives 1 again.
    return static_cast<int>((static_cast<int64_t>(type) - ExtremeIds::kFirstBoxType) % 3);
}

// Makes at most one state node visible. Null hides all three, as does a wanted node that the
// layout did not bind.
void QZ_NodeExtremeBox::showState(engine::Node* shown) {
    for (engine::Node* n : {m_pNodeLock, m_pNodeTime, m_pNodeGet}) show(n, n == shown && n);
}

void QZ_NodeExtremeBox::setBoxPos(int position) {
    m_pos = position;
    // A cell can be given a new slot while counting down, so the old timer is stopped first;
    // otherwise it would go on ticking for a box that may be locked or ready.
    unschedule(schedule_selector(QZ_NodeExtremeBox::tick));
    QZ_DataExtreme* data = QZ_DataExtreme::getInstance();
    const BoxWinInfo* box = data->getBoxWinInfoByPos(position);
    const WinBoxTemplete* row = box ? data->getWinBoxById(box->BoxId) : nullptr;
    int grade = row ? gradeOf(row->Type) : -1;
    for (int i = 0; i < 3; ++i) show(m_pSpriteGrade[i], i == grade);
    // Both the box and its table row are needed. m_state is not reset for an empty slot, so
    // callers of getState cannot tell emptiness from it; the click tests m_hasBox first.
    m_hasBox = box && row;
    showState(nullptr);
    setText(m_pLabelBoxName, row ? row->Name : std::string());
    if (!m_hasBox) return;
    // A BoxTime of 0 means the unlocking has not begun; any other value is the server time at
    // which it ends.
    if (box->BoxTime != 0) {
        // Signed, so that a time already past is negative: an end of 1000 at server time 1005
        // gives -5, which is ready, and at 940 it gives 60 seconds to count.
        int64_t remaining = static_cast<int64_t>(box->BoxTime) - SocketClient::getInstance()->getServerTime();
        if (remaining < 1) {
            showState(m_pNodeGet);
            m_state = kBoxReady;
        } else {
            showState(m_pNodeTime);
            m_state = kBoxUnlocking;
            // Writes the first count-down text at once, as the scheduled call comes only after a
            // second has passed.
            tick(0);
            schedule(schedule_selector(QZ_NodeExtremeBox::tick), 1.0f);
        }
        return;
    }
    showState(m_pNodeLock);
    // Seconds become whole hours with the rest dropped, so 5400 shows as 1.
    setText(m_pLabelUnlockTime, QZ_Format::fillKey("60000249", static_cast<int>(box->BoxOpenTime / 3600)));
    m_state = kBoxLocked;
}

void QZ_NodeExtremeBox::tick(float) {
    // The box is looked up again on each tick, so no pointer into the data is held between calls.
    const BoxWinInfo* box = QZ_DataExtreme::getInstance()->getBoxWinInfoByPos(m_pos);
    if (!box) return;
    int64_t remaining = static_cast<int64_t>(box->BoxTime) - SocketClient::getInstance()->getServerTime();
    if (remaining < 1) {
        unschedule(schedule_selector(QZ_NodeExtremeBox::tick));
        showState(m_pNodeGet);
        m_state = kBoxReady;
        // Clamped before the unsigned cast below, where -2 would turn into 4294967294 seconds.
        remaining = 0;
    }
    setText(m_pLabelTickTime, QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(remaining)));
}

void QZ_NodeExtremeBox::onBoxClick(engine::Ref*) {
    if (!m_hasBox) return;
    QZ_LayerExtremeMain* main = QZ_LayerExtremeMain::findAbove(this);
    // This comes before the ready test, so an open reward popup holds back opening a ready box as
    // well.
    if (main && main->getHaveWinRewardNode()) return;
    if (m_state == kBoxReady) {
        QZ_DataExtreme::getInstance()->cs_extreme_boxOpen(ExtremeIds::kOpenWinBox, static_cast<uint8_t>(m_pos));
        return;
    }
    QZ_NodeExtremeWinBoxReward* popup = QZ_NodeExtremeWinBoxReward::create();
    if (!popup) return;
    // The popup gets the state as it stands at the click, either locked or unlocking, because a
    // ready box has returned above.
    popup->setBoxPos(m_pos, m_state);
    if (main) {
        main->pushLayer(popup, false);
        // From here clicks on this cell are ignored until the main screen's flag is cleared again.
        main->setHaveWinRewardNode(true);
    }
}
