/*
 * Reads one contribution type together with the personal reward it owns, whose single reference is
 * taken at construction and dropped at destruction.
 */
#include "Game/Guild/QZ_GuildContributionTemplete.h"

#include "Common/ReplyReader.h"

QZ_GuildContributionTemplete::QZ_GuildContributionTemplete() : m_reward(new QZ_RewardInfo()) {}

QZ_GuildContributionTemplete::~QZ_GuildContributionTemplete() { m_reward->release(); }

void QZ_GuildContributionTemplete::read(ReplyReader& r) {
    r.readSet<uint16_t>(this, &QZ_GuildContributionTemplete::setTypeID);
    r.readSet<uint8_t>(this, &QZ_GuildContributionTemplete::setNeedType);
    r.readSet<uint32_t>(this, &QZ_GuildContributionTemplete::setNeedValue);
    r.readSet<uint32_t>(this, &QZ_GuildContributionTemplete::setRiceGet);
    r.readSet<uint32_t>(this, &QZ_GuildContributionTemplete::setContributionGet);
    m_reward->read(r);
    // Must follow the reward's read, as the count is taken from the items just read.
    setMilityGet(m_reward->firstItemCount(kMilitarySupply));
}
