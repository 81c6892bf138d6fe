// The feature unlock levels of "xml/role_level_limit.xml".
#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Log.h"

namespace {

// A setter of an unlock-level field of any width: the attribute is read as atoi does and cut to
// the field's width.
class LimitSetter {
public:
    LimitSetter() = default;
    LimitSetter(void (QZ_RoleData::*set)(uint8_t)) : m_u8(set) {}
    LimitSetter(void (QZ_RoleData::*set)(uint16_t)) : m_u16(set) {}
    LimitSetter(void (QZ_RoleData::*set)(int)) : m_int(set) {}

    explicit operator bool() const { return m_u8 || m_u16 || m_int; }
    // Stores the value and returns it as stored.
    int apply(QZ_RoleData* role, const QZ_XmlAttrCursor& c) const {
        if (m_u8) return store(role, c, m_u8);
        if (m_u16) return store(role, c, m_u16);
        return store(role, c, m_int);
    }

private:
    template <class T>
    static int store(QZ_RoleData* role, const QZ_XmlAttrCursor& c, void (QZ_RoleData::*set)(T)) {
        T v{};
        c.read(v);
        (role->*set)(v);
        return v;
    }
    void (QZ_RoleData::*m_u8)(uint8_t) = nullptr;
    void (QZ_RoleData::*m_u16)(uint16_t) = nullptr;
    void (QZ_RoleData::*m_int)(int) = nullptr;
};

// An element of the table: its first attribute and field, and for some a second attribute whose
// field is read after the first and ends the element.
struct LimitEntry {
    const char* element;
    const char* attr;
    LimitSetter set;
    const char* secondAttr;
    LimitSetter second;
};

using R = QZ_RoleData;

// In the order the element names are tested.
const LimitEntry kLimits[] = {
    {"rolenormal", "level", &R::setRoleNormalLimit, nullptr, {}},
    {"roleadventure", "level", &R::setRoleAdventureLimit, nullptr, {}},
    {"rolecarbon", "level", &R::setCarbonLimit, nullptr, {}},
    {"rolehulao", "level", &R::setRoleHulaoLimit, nullptr, {}},
    {"rolehuarong", "level", &R::setRoleHuaRongLimit, nullptr, {}},
    {"roleplunder", "level", &R::setRolePlunderLimit, nullptr, {}},
    {"rolepvp", "level", &R::setRolePvpLimit, nullptr, {}},
    {"roleking", "level", &R::setRoleKingLimit, nullptr, {}},
    {"roleexplore", "level", &R::setExploreLimit, nullptr, {}},
    {"evolution", "level", &R::setEvolutionLimit, nullptr, {}},
    {"rolenanm", "level", &R::setRoleNanMLimit, nullptr, {}},
    {"roleger", "level", &R::setRoleChallengeGodLimit, nullptr, {}},
    {"roleaid", "level", &R::setRoleAidLimit, nullptr, {}},
    {"roleones", "level", &R::setRoleOnesLimit, nullptr, {}},
    {"roleonessign", "level", &R::setRoleOnesSignLimit, nullptr, {}},
    {"rolegwushuang", "level", &R::setRoleWushuangLimit, nullptr, {}},
    {"rolepurgatory", "level", &R::setRoleAdvanceLimit, nullptr, {}},
    {"roleinferno", "level", &R::setRoleHardLimit, nullptr, {}},
    {"rolechat", "level", &R::setRoleChatLimit, nullptr, {}},
    {"rolesweep", "level", &R::setRoleSweepLimit, "vip", &R::setRoleSweepVip},
    {"speedup", "level", &R::setRoleSpeedLevelLimit, "vip", &R::setRoleSpeedVipLimit},
    {"roleemperor", "level", &R::setRoleEmperorLimit, nullptr, {}},
    {"rocoalition", "level", &R::setRoleGuildLimit, nullptr, {}},
    {"rolelongboard", "level", &R::setRoleLongBoardLimit, nullptr, {}},
    {"mission", "level", &R::setRoleTaskLimit, nullptr, {}},
    {"mining", "level", &R::setRoleMiningLimit, nullptr, {}},
    {"worldwar", "level", &R::setRoleWorldWarLimit, nullptr, {}},
    {"superger", "rank", &R::setSuperGerLimit, nullptr, {}},
    {"divine", "rank", &R::setRoleDivineLimit, nullptr, {}},
    {"gerletter", "level", &R::setGerLetterLevelLimit, nullptr, {}},
    {"onekeyrob", "vip", &R::setOneKeyRobVip, nullptr, {}},
    {"ranking", "level", &R::setRankingLevelLimit, nullptr, {}},
    {"master", "level", &R::setTalentLimit, nullptr, {}},
    {"extreme", "level", &R::setExtremeLimit, nullptr, {}},
    {"wanted_mission", "level", &R::setWantedLimit, nullptr, {}},
    {"rolehomeland", "level", &R::setHomeLimit, nullptr, {}},
    {"treeace", "level", &R::setTerraceLimit, nullptr, {}},
    {"precious", "level", &R::setPreciousLimit, nullptr, {}},
    {"battleship", "level", &R::setShipLimit, nullptr, {}},
    {"reborn", "level", &R::setRebornLimit, nullptr, {}},
    {"unrivalled", "level", &R::setUnrivaledLimit, nullptr, {}},
    {"backup", "level", &R::setGerAssisLimit, nullptr, {}},
    {"roleteampvp", "level", &R::setTvtLimit, nullptr, {}},
    {"arena", "level", &R::setArenaLimit, "rank", &R::setArenaGerRankLimit},
    {"tripartite", "level", &R::setQZWarLevelLimit, "vip", &R::setQZWarVipLimit},
    {"gerdecompose", "level", &R::setGerdeComposeLimit, nullptr, {}},
    {"itemdecompose", "level", &R::setItemdeComposeLimit, nullptr, {}},
    {"gerlevelup", "level", &R::setGerLevelupLimit, nullptr, {}},
    {"auction", "level", &R::setAuctionLevelLimit, nullptr, {}},
    {"uniqueskill", "level", &R::setGerUniqueSkillLevelLimit, nullptr, {}},
    {"enhanceup", "level", &R::setEnhanceupLimit, nullptr, {}},
    {"diviningautoupdataviplimit", "vip", &R::setDiviningAutoUpdataVipLimit, nullptr, {}},
    {"stargerautoupdataviplimit", "vip", &R::setStarGerAutoUpdataVipLimit, nullptr, {}},
    {"factory", "level", &R::setFactoryLimit, nullptr, {}},
    {"smelt", "level", &R::setSmeltLimit, nullptr, {}},
    {"bloodywar", "level", &R::setBloodWarLimit, nullptr, {}},
    {"palace", "level", &R::setPalaceTreasureLimit, nullptr, {}},
};

const LimitEntry* entryOf(const xmlNode* element) {
    for (const LimitEntry& e : kLimits)
        if (std::strcmp(reinterpret_cast<const char*>(element->name), e.element) == 0) return &e;
    return nullptr;
}

}  // namespace

// Reads the unlock levels once: each known element's attributes in document order. A one-field
// element stores every attribute of its name; a two-field element stores its level and goes on,
// and its second attribute stores the second field and ends the element, so the level must come
// first. A later element of the same name overwrites; a missing file or element keeps the values.
void QZ_RoleData::loadLevelLimit() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/role_level_limit.xml");
    for (xmlNode* element : QZ_XmlElements(QZ_XmlReader::root(doc))) {
        const LimitEntry* e = entryOf(element);
        if (!e) continue;
        for (QZ_XmlAttrCursor c(element); !c.done(); c.next()) {
            if (c.at(e->attr)) {
                int stored = e->set.apply(this, c);
                if (std::strcmp(e->element, "gerletter") == 0)
                    engine::log("setGerLetterLevelLimit %d", stored);
            } else if (e->secondAttr && c.at(e->secondAttr)) {
                e->second.apply(this, c);
                break;
            }
        }
    }
}
