// Shared set-up of the line-up's tests: the generals' fixture (resources, wire, texts, managers)
// with helpers for generals, items, templates and the line-up's records.
#pragma once

#include <string>

#include "Game/General/GeneralFixture.h"
#include "Game/Item/ItemManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/p_ger_lieu_info.h"

namespace teamtest {

// Every text key reads as itself.
void loadIdentityTexts();

class TeamTest : public generaltest::GeneralTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QZ_TeamData* team() { return QZ_TeamData::getInstance(); }
    TeamDataStruct* pos(int index) { return &team()->m_pTeamPos[index]; }
    LieutenantData* li(int index) { return team()->getLieutenantData(index); }

    // An owned general with a fight power.
    GerData* ger(uint64_t uid, uint16_t type, uint16_t level = 1, uint64_t power = 0);
    // An item in the bag with its template id and item position.
    ItemData* item(uint64_t uid, uint16_t itemID, uint8_t itemPos, uint8_t rank = 0);
    // An item template of that type.
    void itemTemplete(uint16_t id, uint8_t type);
    // Writes general.xml with plain rows of those type ids (destinies as "d1,d2" lists).
    void generals(const std::string& rows) { writeGenerals(rows); }
    // A general row: type id and up to five destiny ids.
    static std::string generalRow(int type, std::initializer_list<int> destinies = {});

    // Sends a frame and dispatches it.
    void deliver(const testsupport::WireFrame& frame) {
        frame.push();
        step();
    }
};

}  // namespace teamtest
