// Another player's team: the view requests and the 10420 reply that opens the compare scene.
#include "Common/ReplyReader.h"
#include "Game/General/GerData.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamWire.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace team_ids;

// 10419: u32 role id, u16 server id (kept for the names of the detail view).
void QZ_TeamData::cs_ger_view_other(unsigned int roleID, unsigned short serverID) {
    QZ_Message::sharedQZ_Message()->showMessage("", 10);
    m_LastServerID = serverID;
    SocketRequest* r = teamwire::begin(kGerViewOther);
    r->getBuffer()->WriteUINT32(roleID);
    r->getBuffer()->WriteUINT16(serverID);
    teamwire::send(r);
}

// 10442: u32 role id, u16 server id; the card that sends it reads the reply.
void QZ_TeamData::cs_ger_view_other_dtl(unsigned int roleID, unsigned short serverID) {
    QZ_Message::sharedQZ_Message()->showMessage("", 30);
    SocketRequest* r = teamwire::begin(kGerViewOtherDtl);
    r->getBuffer()->WriteUINT32(roleID);
    r->getBuffer()->WriteUINT16(serverID);
    teamwire::send(r);
}

// 10420: u32 role id, string name, u16 level, u64 fight power, u16 n generals (u16 quality,
// u16 level, u16 type id), u32 peri id, u32 peri level. No result byte; a cut reply leaves the
// rest 0 or empty.
QZ_DataTeamCompare* QZ_TeamData::readViewOther(SerBuffer* b) {
    ReplyReader r(b);
    auto* team = new QZ_DataTeamCompare();
    uint32_t roleID = 0;
    std::string name;
    uint16_t level = 0;
    uint64_t power = 0;
    if (r.read(roleID)) team->setRoleID(roleID);
    if (r.str(name)) team->setName(name);
    if (r.read(level)) team->setRoleLevel(level);
    if (r.read(power)) team->setRoleFightPower(power);
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 6); each.next();) {
        uint16_t quality = 0, gerLevel = 0, type = 0;
        r.read(quality);
        r.read(gerLevel);
        r.read(type);
        GerData* ger = GerData::create();
        ger->setGerQuallity(quality);
        ger->setGerLevel(gerLevel);
        ger->setGerTypeID(type);
        team->getGerArray()->addObject(ger);
    }
    uint32_t peri = 0, periLv = 0;
    r.read(peri);
    r.read(periLv);
    team->setPeriId(peri);
    team->setPeriLv(periLv);
    return team;
}

// Opens the compare scene over the current one for the team read.
void QZ_TeamData::sc_ger_view_other(SerBuffer* b) {
    teamwire::removeMasks();
    QZ_DataTeamCompare* team = readViewOther(b);
    if (engine::Scene* scene = QZ_SceneTeamCompare::scene(team)) engine::Director::getInstance()->pushScene(scene);
    team->release();
}

// 10443 is read by the card that asked for it; here only the wait mask goes.
void QZ_TeamData::sc_ger_view_other_dtl(SerBuffer*) { teamwire::removeMasks(); }
