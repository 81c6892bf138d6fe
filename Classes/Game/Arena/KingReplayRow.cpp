/*
 * Fills one row of a contest's fight list, which is either a fight or a separator. layoutOf picks
 * the layout, loading it binds the labels by name, and only then can finishRow and showFight write
 * into them. A label the layout lacks stays null and is skipped.
 */
#include "Game/Arena/KingReplayRow.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

using namespace KingIds;

KingReplayRow::~KingReplayRow() { releaseMembers(); }

// Gives back one reference on each member, m_manager included, so code that sets m_manager must
// hold a reference for the row.
void KingReplayRow::releaseMembers() {
    engine::safeRelease(m_manager);
    engine::safeRelease(m_pFighter);
    engine::safeRelease(m_pWiner);
    engine::safeRelease(m_pLabelWait);
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_pControl);
}

bool KingReplayRow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighter", engine::LabelTTF*, m_pFighter);
    QZ_BIND_MEMBER("m_pWiner", engine::LabelTTF*, m_pWiner);
    QZ_BIND_MEMBER("m_pLabelWait", engine::LabelTTF*, m_pLabelWait);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pControl", engine::Control*, m_pControl);
    return false;
}

engine::Size KingReplayRow::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

// A separator of type 2 gives ccbfiles/obj_king_rp_unit2.ccbi; null means a fight row.
std::string KingReplayRow::layoutOf(const QZ_KingFightUnitDescrible* separator) {
    return separator ? QZ_Format::fill(kRpUnitTypedLayout, static_cast<int>(separator->getType())) : kRpUnitLayout;
}

void KingReplayRow::finishRow(const QZ_KingFightUnitDescrible* separator) {
    if (separator && m_pFighter) m_pFighter->setString(separator->getDescrible());
    if (m_pControl) m_pControl->setSwallowsTouches(false);
}

// Both texts are set before the branch, so the timeline of a new fight runs over a winner label
// that is already filled.
void KingReplayRow::showFight(const std::string& fighters, const std::string& winner, bool isNew,
                              engine::LayoutAnimationManager* manager) {
    if (m_pFighter) m_pFighter->setString(fighters);
    if (m_pWiner) m_pWiner->setString(winner);
    if (isNew) {
        if (manager) manager->runAnimationsForSequenceNamed(kTimeline);
    } else {
        if (m_pLabelWait) m_pLabelWait->setVisible(false);
        if (m_pWiner) m_pWiner->setVisible(true);
    }
}
