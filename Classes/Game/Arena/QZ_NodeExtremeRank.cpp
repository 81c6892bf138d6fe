/*
 * Shows one ranking entry in a row built from a layout. init hands this object to the layout
 * reader, which delivers the labels through onAssignCCBMemberVariable, and setInfo then turns a
 * record's ids and numbers into text for them. A layout may lack some labels, so the pointers
 * start null and are tested before use. A row comes from create first and is filled by setInfo
 * afterwards.
 */
#include "Game/Arena/QZ_NodeExtremeRank.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeExtremeRank* QZ_NodeExtremeRank::create() {
    auto* row = new QZ_NodeExtremeRank();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeExtremeRank::~QZ_NodeExtremeRank() {
    // A label added to the binding must join this list too, or its reference is not given back.
    engine::LabelTTF** labels[] = {&m_pRank, &m_pName, &m_pLevel, &m_pServer, &m_pTitle, &m_pScore, &m_pFamily};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_NodeExtremeRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kRankRowLayout, this);
    return true;
}

bool QZ_NodeExtremeRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pServer", engine::LabelTTF*, m_pServer);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pFamily", engine::LabelTTF*, m_pFamily);
    return false;
}

// The row has no buttons, so this resolver and the control one below offer no handler.
engine::SEL_MenuHandler QZ_NodeExtremeRank::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeExtremeRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeExtremeRank::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

void QZ_NodeExtremeRank::setInfo(const ExtremeRankInfo* entry) {
    if (!entry) return;
    if (m_pRank) m_pRank->setString(std::to_string(entry->Rank));
    if (m_pName) m_pName->setString(entry->Name);
    // A server the list does not hold shows nothing.
    if (m_pServer) {
        const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(entry->ServerId);
        m_pServer->setString(server ? "(" + server->name + ")" : std::string());
    }
    // The title is derived from the score, so it agrees with the number in m_pScore.
    if (m_pTitle)
        m_pTitle->setString(QZ_Format::fillKey("60000251", QZ_DataExtreme::getInstance()->getTitleByScore(entry->Score)));
    if (m_pScore) m_pScore->setString(QZ_Format::fillKey("60000252", static_cast<int>(entry->Score)));
    // Without a family the label is emptied; filling the text would leave its fixed words around a
    // blank name.
    if (m_pFamily)
        m_pFamily->setString(entry->FamilyName.empty() ? std::string() : QZ_Format::fillKey("60000253", entry->FamilyName));
    if (m_pLevel) m_pLevel->setString(QZ_Format::fillKey("60000256", static_cast<int>(entry->Level)));
    // The cast brings the player's id to the entry's unsigned 32-bit form, so an id above
    // 2147483647 matches even if it is held as a negative int.
    if (entry->RoleId == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) {
        const engine::Color3B own(255, 200, 0);
        for (engine::LabelTTF* l : {m_pRank, m_pName, m_pServer, m_pTitle, m_pScore, m_pFamily})
            if (l) l->setColor(own);
    }
}
