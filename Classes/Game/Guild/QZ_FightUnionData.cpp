/*
 * Fills a guild of the war from its reply block and keeps its fighters in war order. Each member
 * read goes through insertFighter, which picks the place from the title, so the order holds only
 * while fighters enter that way. Later star results are applied to the same records in place and
 * do not move anybody.
 */
#include "Game/Guild/QZ_FightUnionData.h"

#include "Common/ReplyReader.h"

namespace {
// u32 roleId, string name, five u8.
constexpr uint32_t kFighterBytes = 11;
}  // namespace

QZ_FightUnionData::QZ_FightUnionData() : m_fighters(engine::Array::create()) { m_fighters->retain(); }

QZ_FightUnionData::~QZ_FightUnionData() { m_fighters->release(); }

void QZ_FightUnionData::readBlock(ReplyReader& r, const uint32_t* serverOverride) {
    r.readSet<uint32_t>(this, &QZ_FightUnionData::setFamilyId);
    uint32_t server = 0;
    // The wire's server id is read even when an override replaces it, because the name follows it
    // in the block.
    if (r.u32(server)) setServerId(serverOverride ? *serverOverride : server);
    r.str(m_name);
    r.readSet<uint32_t>(this, &QZ_FightUnionData::setStar);
    r.readSet<uint32_t>(this, &QZ_FightUnionData::setWorldRank);
    // A fighter takes at least 11 bytes: 4 for the role id, 5 for the u8 fields and 2 for an empty
    // name. Fighters already in the list stay there.
    uint32_t n = r.bounded(r.get<uint16_t>(), kFighterBytes);
    for (uint32_t i = 0; i < n; ++i) {
        auto* f = new QZ_UnionFighter();
        f->setRoleId(r.get<uint32_t>());
        std::string name;
        r.str(name);
        f->setRoleName(name);
        f->setFamilyTitle(r.get<uint8_t>());
        f->setIsJoinWar(r.get<uint8_t>());
        f->setAttackTimes(r.get<uint8_t>());
        f->setDefineTimes(r.get<uint8_t>());
        f->setRoleStar(r.get<uint8_t>());
        if (r.ok()) insertFighter(f);
        // Gives up the reference from new; an inserted fighter lives on through the array, a cut
        // one is freed here.
        f->release();
        if (r.failed()) return;
    }
}

void QZ_FightUnionData::insertFighter(QZ_UnionFighter* f) {
    if (f->getFamilyTitle() == 1) {
        m_fighters->insertObject(f, 0);
    } else if (f->getFamilyTitle() == 2 && !m_fighters->empty()) {
        auto* first = static_cast<QZ_UnionFighter*>(m_fighters->objectAtIndex(0));
        // The newest title-2 fighter goes before earlier ones: with titles 1, 2 in the list,
        // another 2 lands at index 1 and pushes the old one to index 2.
        m_fighters->insertObject(f, first->getFamilyTitle() == 1 ? 1 : 0);
    } else {
        // A title-2 fighter arriving at an empty list is appended here too.
        m_fighters->addObject(f);
    }
}

QZ_UnionFighter* QZ_FightUnionData::findFighter(uint32_t roleId) const {
    for (engine::Ref* o : *m_fighters) {
        auto* f = static_cast<QZ_UnionFighter*>(o);
        if (f->getRoleId() == roleId) return f;
    }
    return nullptr;
}

void QZ_FightUnionData::applyStars(uint32_t attackerId, uint32_t defenderId, uint16_t stars) {
    for (engine::Ref* o : *m_fighters) {
        auto* f = static_cast<QZ_UnionFighter*>(o);
        if (f->getRoleId() == attackerId) {
            f->setRoleStar(static_cast<uint8_t>(f->getRoleStar() + stars));
            setStar(getStar() + stars);
            return;
        }
        if (f->getRoleId() == defenderId) {
            // Compared before subtracting so the count stops at 0: 2 left and 3 stars give 0, 5
            // left and 3 stars give 2. The guild's own stars are untouched.
            f->setDefineTimes(f->getDefineTimes() > stars ? static_cast<uint8_t>(f->getDefineTimes() - stars) : 0);
            return;
        }
    }
}
