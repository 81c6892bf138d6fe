/*
 * Fills a list row once from a UnrivalRankDetail and keeps no pointer to that detail. Creation
 * runs build, which reads the layout; the reader hands over the named nodes through
 * onAssignCCBMemberVariable, and the texts are set after that. Both selector resolvers return
 * null, so the row offers no click handler to its layout.
 */
#include "Game/Arena/QZ_NodeUnrivaledRankUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivalRankDetail.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeUnrivaledRankUnit* QZ_NodeUnrivaledRankUnit::create(const UnrivalRankDetail& detail) {
    auto* row = new QZ_NodeUnrivaledRankUnit();
    return engine::autoreleasedIfInit(row, row->build(detail));
}

// Gives back the references held on the bound nodes; a node the layout did not supply is still
// null here.
QZ_NodeUnrivaledRankUnit::~QZ_NodeUnrivaledRankUnit() {
    for (engine::LabelTTF** l : {&m_pRank, &m_pGuildName, &m_pChapterName}) engine::safeRelease(*l);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_NodeUnrivaledRankUnit::build(const UnrivalRankDetail& detail) {
    if (!QZ_LayerWindow::init()) return false;
    // Has to run before the texts are set: the label pointers are null until the layout is read,
    // and the checks below would then skip every text without a word.
    QZ_LayoutFile::readInto(this, UnrivaledUi::kRankRowLayout, this);
    if (m_pGuildName) m_pGuildName->setString(detail.guildName);
    if (m_pChapterName)
        m_pChapterName->setString(QZ_UnrivaledManager::getInstance()->getChapterNameById(detail.reachedId));
    if (m_pRank) m_pRank->setString(QZ_Format::fill("%d", static_cast<int>(detail.rank)));
    return true;
}

bool QZ_NodeUnrivaledRankUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pChapterName", engine::LabelTTF*, m_pChapterName);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnrivaledRankUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnrivaledRankUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeUnrivaledRankUnit::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}
