/*
 * Shows one proficiency the player owns and passes taps on to the grid's screen. The id given at
 * creation is looked up twice in onResetWnd: among the owned entries for the level, and in the
 * table for the name, icon and value per level. effectText joins level and value into the
 * description and is static, so it can be used without a cell. The cell does not mark itself as
 * selected; it hands its id to the enclosing screen.
 */
#include "Game/BloodWar/QZ_NodePalaceTreasureEnhance.h"

#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/PalaceTreasureView.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/General/GerDisplay.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using namespace PalaceTreasureIds;

QZ_NodePalaceTreasureEnhance* QZ_NodePalaceTreasureEnhance::create(uint32_t proficientID) {
    auto* cell = new QZ_NodePalaceTreasureEnhance(proficientID);
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodePalaceTreasureEnhance::~QZ_NodePalaceTreasureEnhance() {
    engine::safeRelease(m_face);
    engine::safeRelease(m_selectMark);
    engine::safeRelease(m_nameLab);
    engine::safeRelease(m_levelLab);
    engine::safeRelease(m_descLab);
    engine::safeRelease(m_cellSize);
}

bool QZ_NodePalaceTreasureEnhance::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kEnhanceCellLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodePalaceTreasureEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("sprite_face", engine::Sprite*, m_face);
    QZ_BIND_MEMBER("m_selectMark", engine::Node*, m_selectMark);
    QZ_BIND_MEMBER("m_nameLab", engine::LabelTTF*, m_nameLab);
    QZ_BIND_MEMBER("m_levelLab", engine::LabelTTF*, m_levelLab);
    QZ_BIND_MEMBER("m_descLab", engine::LabelTTF*, m_descLab);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodePalaceTreasureEnhance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodePalaceTreasureEnhance::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePalaceTreasureEnhance::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodePalaceTreasureEnhance::getCellSize() const {
    return m_cellSize ? m_cellSize->getContentSize() : engine::Size();
}

// Level and value are 16 and 32 bits wide: their product is taken in 64 bits.
std::string QZ_NodePalaceTreasureEnhance::effectText(int level, int value, int percentage) {
    // The cast has to come before the multiplication: level 40000 with value 100000 makes
    // 4,000,000,000, which does not fit a signed 32-bit int.
    long long effect = static_cast<long long>(level) * value;
    // Despite the parameter's name, 1 picks the plain number and every other value the percent
    // form, where the product counts hundredths of a percent. Level 3 with value 150 gives 450,
    // shown as "450" or as "4.5%".
    if (percentage == 1) return engine::formatString("%lld", effect);
    return engine::formatString("%.1f%%", static_cast<double>(effect) / 100);
}

void QZ_NodePalaceTreasureEnhance::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_ManagerPalaceTreasure* pt = QZ_ManagerPalaceTreasure::getInstance();
    // Every reset clears the mark, even when the lookups below fail, so a selected cell that is
    // reset has to be marked again from outside.
    BloodWarView::show(m_selectMark, false);
    ProficientItem* owned = pt->getEnhanceDataByID(m_id);
    if (!owned) return;
    // Written before the table lookup, so the level shows even for an id that has no table entry.
    BloodWarView::setNumber(m_levelLab, owned->getProficientLevel());
    // Ids are unsigned here but signed in the table. One above 2147483647 would turn negative in
    // the cast, so it is treated as having no entry.
    PTEnhanceTemplate* t = m_id <= 0x7FFFFFFFu ? pt->getEnhanceTemplateByID(static_cast<int32_t>(m_id)) : nullptr;
    if (!t) return;
    BloodWarView::setText(m_nameLab, t->getName());
    BloodWarView::setText(m_descLab, effectText(owned->getProficientLevel(), t->getValue(), t->getPercentage()));
    GerDisplay::showPicture(m_face, t->getIcon().c_str());
}

void QZ_NodePalaceTreasureEnhance::onIconClick(engine::Ref*) {
    // The screen is searched for at each tap; a cell that is not under one ignores the tap.
    if (auto* screen = engine::findAncestor<QZ_LayerPalaceTreasureEnhance>(this)) screen->selectOne(m_id);
}
