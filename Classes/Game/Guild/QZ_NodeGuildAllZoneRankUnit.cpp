/*
 * Draws one ranked guild as a row, once, at creation. init reads the layout and copies the
 * ranker's values into the labels without keeping the ranker, so changed values need a new row.
 * The server's name is not part of the ranker and is looked up by id in the server list.
 */
#include "Game/Guild/QZ_NodeGuildAllZoneRankUnit.h"

#include "Common/QZ_Format.h"
#include "Common/Util.h"
#include "Game/Guild/QZ_FamilyFight_Ranker.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeGuildAllZoneRankUnit* QZ_NodeGuildAllZoneRankUnit::create(QZ_FamilyFight_Ranker* ranker) {
    auto* row = new QZ_NodeGuildAllZoneRankUnit();
    return engine::autoreleasedIfInit(row, row->init(ranker));
}

QZ_NodeGuildAllZoneRankUnit::~QZ_NodeGuildAllZoneRankUnit() {
    // The list holds the addresses of the members, so safeRelease gets the members themselves
    // rather than copies.
    for (engine::LabelTTF** l : {&TeamName, &TeamLv, &TeamRank, &TeamBossName, &TeamServer, &m_pFightPower, &m_pLabelScore})
        engine::safeRelease(*l);
}

// Returns an empty string for an id the server list does not know; init relies on that to tell
// whether there is anything to show.
std::string QZ_NodeGuildAllZoneRankUnit::serverText(int serverId) {
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(serverId);
    return server ? QZ_Format::fillKey("30000148", server->name, server->id) : std::string();
}

bool QZ_NodeGuildAllZoneRankUnit::init(QZ_FamilyFight_Ranker* ranker) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A null ranker still makes a valid row, which keeps the layout's own texts.
    if (!ranker) return true;
    // Tests each label, because one that the layout does not contain stays null.
    auto set = [](engine::LabelTTF* label, const std::string& text) {
        if (label) label->setString(text);
    };
    set(TeamName, ranker->getFamilyName());
    set(TeamBossName, ranker->getLeaderName());
    set(TeamLv, QZ_Format::fill("[%d]", ranker->getLevel()));
    set(TeamRank, QZ_Format::fill("%d", ranker->getRank()));
    set(m_pLabelScore, QZ_Format::fill("%d", ranker->getScore()));
    set(m_pFightPower, Util::getShortDesc(ranker->getFightPower()));
    std::string server = serverText(ranker->getServerID());
    // For an unknown server the label keeps the layout's text instead of being cleared.
    if (!server.empty()) set(TeamServer, server);
    return true;
}

bool QZ_NodeGuildAllZoneRankUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TeamName", engine::LabelTTF*, TeamName);
    QZ_BIND_MEMBER("TeamLv", engine::LabelTTF*, TeamLv);
    QZ_BIND_MEMBER("TeamRank", engine::LabelTTF*, TeamRank);
    QZ_BIND_MEMBER("TeamBossName", engine::LabelTTF*, TeamBossName);
    QZ_BIND_MEMBER("TeamServer", engine::LabelTTF*, TeamServer);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    return false;
}

// The row handles no presses, so this resolver and the control one below return null for every
// name.
engine::SEL_MenuHandler QZ_NodeGuildAllZoneRankUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGuildAllZoneRankUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
