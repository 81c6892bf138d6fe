/*
 * Shows the difficulty level when a whole difficulty has been cleared. The layout binds one label,
 * and onResetWnd writes the manager's current difficulty level into it, so the popup needs no
 * arguments.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattleSuccess.h"

#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_LayerPalaceTreasureBattleSuccess* QZ_LayerPalaceTreasureBattleSuccess::create() {
    auto* popup = new QZ_LayerPalaceTreasureBattleSuccess();
    return engine::autoreleasedIfInit(popup, popup->init());
}

bool QZ_LayerPalaceTreasureBattleSuccess::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, PalaceTreasureIds::kBattleSuccessLayout, this);
    // The value of laidOut(), inherited from the outcome popup base, decides whether create
    // succeeds, so it must come after the layout is read.
    return laidOut();
}

QZ_LayerPalaceTreasureBattleSuccess::~QZ_LayerPalaceTreasureBattleSuccess() {
    engine::safeRelease(m_difficultLab);
}

bool QZ_LayerPalaceTreasureBattleSuccess::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_difficultLab", engine::LabelTTF*, m_difficultLab);
    return false;
}

void QZ_LayerPalaceTreasureBattleSuccess::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_ManagerPalaceTreasure* pt = QZ_ManagerPalaceTreasure::getInstance();
    // Read from the manager on each reset, so a later reset shows the level held at that time.
    BloodWarView::setNumber(m_difficultLab, pt->getCurDifficultLevel());
}
