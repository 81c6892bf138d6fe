/*
 * Lets the player step a difficulty between the manager's two limits and sends the choice to the
 * server. init() registers for the reply, then reads the layout, whose names bind the label and
 * the four buttons. The step buttons change only m_level and the label; nothing reaches the
 * manager until confirm passes m_level on. The outcome is handled in onServerMsgRecv(), which
 * needs the entrance screen among this popup's ancestors to move on.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureLevelSelect.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/PalaceTreasureView.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_LayerPalaceTreasureLevelSelect* QZ_LayerPalaceTreasureLevelSelect::create() {
    auto* popup = new QZ_LayerPalaceTreasureLevelSelect();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerPalaceTreasureLevelSelect::~QZ_LayerPalaceTreasureLevelSelect() {
    // The registration names this object and one of its methods, so it has to end before the
    // object does; otherwise a later reply would call into freed memory.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_levelLab);
}

bool QZ_LayerPalaceTreasureLevelSelect::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kChooseLevelReply}, callfuncND_selector(QZ_LayerPalaceTreasureLevelSelect::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLevelSelectLayout, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureLevelSelect::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_levelLab", engine::LabelTTF*, m_levelLab);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureLevelSelect::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureLevelSelect::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", QZ_LayerPalaceTreasureLevelSelect::onConfirmClicked);
    QZ_BIND_CONTROL("onCalcelClicked", QZ_LayerPalaceTreasureLevelSelect::onCalcelClicked);
    QZ_BIND_CONTROL("onBigerClicked", QZ_LayerPalaceTreasureLevelSelect::onBigerClicked);
    QZ_BIND_CONTROL("onLowerClicked", QZ_LayerPalaceTreasureLevelSelect::onLowerClicked);
    return nullptr;
}

void QZ_LayerPalaceTreasureLevelSelect::showLevel() { BloodWarView::setNumber(m_levelLab, m_level); }

void QZ_LayerPalaceTreasureLevelSelect::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Each new layout starts again from the highest level, so steps made before a reset are lost.
    m_level = pt()->getMaxDifficultLevel();
    showLevel();
}

// Steps down by one. With a minimum of 1, level 2 becomes 1, and the next click keeps 1 and shows
// the toast. The test is <= rather than ==, so a level already below the minimum is raised to it
// instead of sinking further.
void QZ_LayerPalaceTreasureLevelSelect::onLowerClicked(engine::Ref*, unsigned int) {
    int min = pt()->getMinDifficultLevel();
    engine::log("min :%d,cur:%d", min, static_cast<int>(m_level));
    if (static_cast<int>(m_level) <= min) {
        m_level = static_cast<uint16_t>(min);
        BloodWarView::toastKey("90000264");
    } else {
        --m_level;
    }
    showLevel();
}

void QZ_LayerPalaceTreasureLevelSelect::onBigerClicked(engine::Ref*, unsigned int) {
    int max = pt()->getMaxDifficultLevel();
    engine::log("max :%d,cur:%d", max, static_cast<int>(m_level));
    // With a maximum of 5, level 4 gives 5 and is taken, while level 5 gives 6, stays at 5 and
    // shows the toast. A level above a maximum that has since dropped is pulled back the same way.
    int next = static_cast<int>(m_level) + 1;
    if (next > max) {
        m_level = static_cast<uint16_t>(max);
        BloodWarView::toastKey("90000265");
    } else {
        m_level = static_cast<uint16_t>(next);
    }
    showLevel();
}

void QZ_LayerPalaceTreasureLevelSelect::onConfirmClicked(engine::Ref*, unsigned int) { pt()->cs_hgbz_choose_level(m_level); }

void QZ_LayerPalaceTreasureLevelSelect::onCalcelClicked(engine::Ref*, unsigned int) { popLayer(false); }

// 20307: u8 result (the difficulty stored by the manager on 1).
void QZ_LayerPalaceTreasureLevelSelect::onServerMsgRecv(engine::Node*, void* data) {
    uint8_t result = 0;
    // Leaves quietly when no result can be read; a result other than 1, 2 or 3 also passes without
    // a message.
    if (!QZ_Replies::result(data, result)) return;
    if (result == 1) {
        // Found through the parents because the entrance pushed this popup; with no entrance above
        // it, a success changes nothing on screen. Replacing the entrance takes the popup along,
        // so no member should be used after that call.
        auto* entrance = engine::findAncestor<QZ_LayerPalaceTreasureEntrance>(this);
        if (entrance) entrance->replaceLayer(QZ_LayerPalaceTreasureMain::create(), false);
    } else if (result == 2) {
        BloodWarView::toastKey("90000239");
    } else if (result == 3) {
        BloodWarView::toastKey("90000238");
    }
}
