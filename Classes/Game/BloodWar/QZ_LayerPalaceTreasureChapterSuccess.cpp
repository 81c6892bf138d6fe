/*
 * Reports a cleared chapter together with the buff it gave. create takes no chapter id: onResetWnd
 * asks QZ_ManagerPalaceTreasure for the current chapter, so the manager must have stored the new
 * state before the popup is laid out.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterSuccess.h"

#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_LayerPalaceTreasureChapterSuccess* QZ_LayerPalaceTreasureChapterSuccess::create() {
    auto* popup = new QZ_LayerPalaceTreasureChapterSuccess();
    return engine::autoreleasedIfInit(popup, popup->init());
}

bool QZ_LayerPalaceTreasureChapterSuccess::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, PalaceTreasureIds::kChapterSuccessLayout, this);
    // Runs after the layout is read, and its result is what init reports to create.
    return laidOut();
}

QZ_LayerPalaceTreasureChapterSuccess::~QZ_LayerPalaceTreasureChapterSuccess() {
    engine::safeRelease(m_nameLab);
    engine::safeRelease(m_leftLevelLab);
    engine::safeRelease(m_buffLab);
}

bool QZ_LayerPalaceTreasureChapterSuccess::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_nameLab", engine::LabelTTF*, m_nameLab);
    QZ_BIND_MEMBER("m_ leftLevelLab", engine::LabelTTF*, m_leftLevelLab);
    QZ_BIND_MEMBER("m_buffLab", engine::LabelTTF*, m_buffLab);
    return false;
}

void QZ_LayerPalaceTreasureChapterSuccess::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_ManagerPalaceTreasure* pt = QZ_ManagerPalaceTreasure::getInstance();
    ChapterTemplate* chapter = pt->getChapterTempDataByID(pt->getCurChapterID());
    // Returns before any label is written, so the chapters left and the buff also stay as the
    // layout has them, although they don't come from the template.
    if (!chapter) return;
    BloodWarView::setText(m_nameLab, chapter->getName());
    BloodWarView::setNumber(m_leftLevelLab, pt->getLeftChapterNum());
    // Uses the id of the buff just received, which the manager keeps apart from the current
    // chapter buff id shown on the battle screen.
    BloodWarView::setText(m_buffLab, pt->getChapterBuffByID(pt->getGetBuffferID()));
}
