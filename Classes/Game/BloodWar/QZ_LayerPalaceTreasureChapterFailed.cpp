/*
 * Tells the player that a fight was lost, with the difficulty and the progress through the
 * chapters. Both labels are filled in onResetWnd from QZ_ManagerPalaceTreasure, so the numbers are
 * those the manager holds when the popup is laid out.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterFailed.h"

#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_LayerPalaceTreasureChapterFailed* QZ_LayerPalaceTreasureChapterFailed::create() {
    auto* popup = new QZ_LayerPalaceTreasureChapterFailed();
    return engine::autoreleasedIfInit(popup, popup->init());
}

bool QZ_LayerPalaceTreasureChapterFailed::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, PalaceTreasureIds::kChapterFailedLayout, this);
    // Comes last because the labels must be bound first; its result becomes that of init, and so
    // decides whether create succeeds.
    return laidOut();
}

QZ_LayerPalaceTreasureChapterFailed::~QZ_LayerPalaceTreasureChapterFailed() {
    engine::safeRelease(m_difficultLab);
    engine::safeRelease(m_levelLab);
}

bool QZ_LayerPalaceTreasureChapterFailed::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_difficultLab", engine::LabelTTF*, m_difficultLab);
    QZ_BIND_MEMBER("m_levelLab", engine::LabelTTF*, m_levelLab);
    return false;
}

void QZ_LayerPalaceTreasureChapterFailed::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_ManagerPalaceTreasure* pt = QZ_ManagerPalaceTreasure::getInstance();
    BloodWarView::setNumber(m_difficultLab, pt->getCurDifficultLevel());
    // Cleared chapters come before the total: 2 cleared out of 5 reads "2/5".
    BloodWarView::setText(m_levelLab, engine::formatString("%d/%d", pt->getAccomplishChapterNum(), pt->getTotalChapterNum()));
}
