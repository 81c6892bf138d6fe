#include "Game/Dungeon/QZ_EventData2.h"


#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Log.h"

namespace {
const std::string kNoReward;
}  // namespace

QZ_EventData2::QZ_EventData2()
    : m_curRank(engine::Array::createRetained()),
      m_lastRank(engine::Array::createRetained()),
      m_dungeons(engine::Array::createRetained()),
      m_autoPassRewards(engine::Array::createRetained()) {}

QZ_EventData2::~QZ_EventData2() {
    m_curRank->release();
    m_lastRank->release();
    m_dungeons->release();
    m_autoPassRewards->release();
}

bool QZ_EventData2::init() {
    initDungeons();
    initReward();
    return true;
}

QZ_DungeonData* QZ_EventData2::getDungeonByID(uint16_t id) const {
    for (engine::Ref* o : *m_dungeons) {
        auto* d = static_cast<QZ_DungeonData*>(o);
        if (d->getID() == id) return d;
    }
    return nullptr;
}

const std::string& QZ_EventData2::getReward(int row, int column) const {
    if (row < 0 || row >= EventIds::kStarRows || column < 0 || column >= EventIds::kStarRanks) return kNoReward;
    return m_reward[row][column];
}

// "Dungeon" rows, attributes in this order, each optional (one out of order stops the rest):
// ID, Number, Name, activeneedpass, costenergy, maxtimes, coin, exprole, expgeneral, dropitem and
// then dropitem1 (both into DropItem1, so the second wins), dropitem2, boss_postion, addMorale,
// dungeon_icon.
void QZ_EventData2::initDungeons() {
    QZ_XmlDoc doc = QZ_XmlReader::load(EventIds::kClimbDungeonTable);
    using D = QZ_DungeonData;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Dungeon")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        D* d = D::create();
        QZ_XmlAttrCursor c(row);
        c.takeInto("ID", d, &D::setID);
        c.takeInto("Number", d, &D::setNumber);
        c.take("Name", d->name);
        c.takeInto("activeneedpass", d, &D::setActiveNeedPass);
        c.takeInto("costenergy", d, &D::setCostEnergy);
        c.takeInto("maxtimes", d, &D::setMaxTimes);
        c.takeInto("coin", d, &D::setCoin);
        c.takeInto("exprole", d, &D::setExpRole);
        c.takeInto("expgeneral", d, &D::setExpGeneral);
        c.takeInto("dropitem", d, &D::setDropItem1);
        c.takeInto("dropitem1", d, &D::setDropItem1);
        c.takeInto("dropitem2", d, &D::setDropItem2);
        c.take("boss_postion", d->bossPosition);
        c.takeInto("addMorale", d, &D::setAddMorale);
        c.takeInto("dungeon_icon", d, &D::setDungeon_icon);
        m_dungeons->addObject(d);
    }
}

// Each "star" whose first attribute is "num" (1 to 4) holds "reward" rows whose first attribute
// is "rank" (1 to 10) followed by "gold", the text kept for that star count and rank. Anything
// else is skipped.
void QZ_EventData2::initReward() {
    QZ_XmlDoc doc = QZ_XmlReader::load(EventIds::kClimbStarRewardTable);
    for (xmlNode* star : QZ_XmlElements(QZ_XmlReader::root(doc), "star")) {
        QZ_XmlAttrCursor s(star);
        int num = 0;
        if (!s.take("num", num) || num < 1 || num > EventIds::kStarRows) continue;
        for (xmlNode* reward : QZ_XmlElements(star, "reward")) {
            QZ_XmlAttrCursor r(reward);
            int rank = 0;
            if (!r.take("rank", rank) || rank < 1 || rank > EventIds::kStarRanks) continue;
            r.take("gold", m_reward[num - 1][rank - 1]);
        }
    }
}
