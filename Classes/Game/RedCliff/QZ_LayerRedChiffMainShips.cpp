// QZ_LayerRedChiffMain: placing the ships on their routes and sailing them. Positions are computed
// once per redraw of a ship; move actions carry it from there.
#include <algorithm>
#include <cmath>

#include "Common/SocketClient.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/ShipTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/Qz_NodeShipUnit.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Log.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kTurn = 0.1f;
constexpr float kDegrees = 57.29578f;
QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
engine::Point lerp(const engine::Point& a, const engine::Point& b, float t) {
    return engine::Point(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}
float thetaOf(const engine::Point& a, const engine::Point& b) { return std::atan2(b.y - a.y, b.x - a.x) * kDegrees; }
}  // namespace

bool QZ_LayerRedChiffMain::isShuCamp(const ServerShipInfo* ship) { return ship->getRoleCamp() == RedCliff::kCampShu; }

// Judged by the start location, not the born location, so a ship that lies on an island counts as
// away even though its node hangs under its home point.
bool QZ_LayerRedChiffMain::checkIsInHome(const ServerShipInfo* ship) {
    uint16_t first = isShuCamp(ship) ? RedCliff::kShuHomeFirst : RedCliff::kWeiHomeFirst;
    uint16_t at = ship->getStartLocation();
    return at >= first && at < first + RedCliff::kHomePoints;
}

// Maps the sailed fraction to a leg number from 1 to 4: 0.25 already belongs to leg 2, and exactly
// 1.0 still to leg 4. Anything else, NaN included, is logged and gives 0, which callers take as no
// usable leg.
int QZ_LayerRedChiffMain::checkPosInLine(float f) {
    if (f >= 0.0f && f < 0.25f) return 1;
    if (f >= 0.25f && f < 0.5f) return 2;
    if (f >= 0.5f && f < 0.75f) return 3;
    if (f >= 0.75f && f <= 1.0f) return 4;
    engine::log("传入的check值是%f", static_cast<double>(f));
    engine::log("check error");
    return 0;
}

// |90 - |theta||, negative when sailing down (heading on) to the right or up to the left.
float QZ_LayerRedChiffMain::countDegree(float theta, bool heading, const engine::Point& from, const engine::Point& to) {
    // Tilt from the vertical: theta 60 and theta 120 both give 30, so the sign has to come from
    // the x direction. From (0,0) to (100,100) theta is 45, giving -45 with heading on and 45 with
    // it off.
    float degree = std::fabs(90.0f - std::fabs(theta));
    if ((heading && to.x >= from.x) || (!heading && to.x < from.x)) degree = -degree;
    return degree;
}

int QZ_LayerRedChiffMain::sailingTime(const ServerShipInfo* ship) {
    ShipTemplete* t = QZ_GuildDataManager::getInstance()->getShipTempleteById(ship->getShipTypeId());
    int duration = t ? t->getNeedTime() : 0;
    QZ_DataRedCliff* d = cliff();
    // The percentage is what remains of the time, not what is saved: 200 at 50 percent becomes
    // 100. The cast drops any fraction.
    if (d->getWindState() == 1) duration = static_cast<int>(duration * (d->getAccePercent() / 100.0f));
    return duration;
}

// Keeps the result between 0 and duration, so a start time ahead of the server clock counts as
// just departed and a late redraw as arrived. With a positive duration the fraction e / duration
// therefore stays inside the range checkPosInLine accepts.
int QZ_LayerRedChiffMain::elapsedTime(const ServerShipInfo* ship, int duration) {
    int64_t now = SocketClient::getInstance()->getServerTime();
    int64_t e = now - static_cast<int64_t>(ship->getStartTime() & 0xFFFFFFFFULL);
    if (e < 0) e = 0;
    if (e > duration) e = duration;
    return static_cast<int>(e);
}

engine::Point QZ_LayerRedChiffMain::worldOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Node* QZ_LayerRedChiffMain::homePointOf(uint16_t location) const {
    if (location >= RedCliff::kWeiHomeFirst && location < RedCliff::kWeiHomeFirst + RedCliff::kHomePoints)
        return m_pNodeWeiBorn[location - RedCliff::kWeiHomeFirst];
    if (location >= RedCliff::kShuHomeFirst && location < RedCliff::kShuHomeFirst + RedCliff::kHomePoints)
        return m_pNodeShuBorn[location - RedCliff::kShuHomeFirst];
    return nullptr;
}

// Looks under the born location, because a ship's node stays a child of that home point wherever
// it sails. Null means no home point or no ship node there.
Qz_NodeShipUnit* QZ_LayerRedChiffMain::shipNodeOf(const ServerShipInfo* ship) const {
    engine::Node* home = homePointOf(ship->getBornLocation());
    return home ? dynamic_cast<Qz_NodeShipUnit*>(home->getChildByTag(RedCliff::kTagShipNode)) : nullptr;
}

engine::Node* QZ_LayerRedChiffMain::arrivalOf(uint16_t island, bool shu) const {
    if (!RedCliff::isIsland(island)) return nullptr;
    // Wei arrivals come first and Shu's follow three slots later, so the island after kIslandLeft
    // is slot 1 for Wei and slot 4 for Shu.
    return m_pDestination[island - RedCliff::kIslandLeft + (shu ? 3 : 0)];
}

// Lists the points from home to island whatever the sailing direction; callers reverse them when
// outbound comes back false. The middle island gives two points, a side island five: home, three
// line nodes and the arrival. On a false result the list may be incomplete and must not be used.
bool QZ_LayerRedChiffMain::routeOf(const ServerShipInfo* ship, std::vector<engine::Point>& points, bool& outbound) const {
    outbound = RedCliff::isIsland(ship->getDestination());
    bool homebound = RedCliff::isIsland(ship->getStartLocation());
    if (!outbound && !homebound) return false;
    uint16_t island = outbound ? ship->getDestination() : ship->getStartLocation();
    bool shu = isShuCamp(ship);
    engine::Node* home = homePointOf(ship->getBornLocation());
    engine::Node* arrival = arrivalOf(island, shu);
    if (!home || !arrival) return false;
    points.clear();
    points.push_back(worldOf(home));
    if (island != RedCliff::kIslandMiddle) {
        engine::Node* const* line = island == RedCliff::kIslandLeft ? (shu ? m_pNodeLineShuLeft : m_pNodeLineWeiLeft)
                                                                    : (shu ? m_pNodeLineShuRight : m_pNodeLineWeiRight);
        for (int i = 0; i < 3; ++i) {
            if (!line[i]) return false;
            points.push_back(worldOf(line[i]));
        }
    }
    points.push_back(worldOf(arrival));
    return true;
}

void QZ_LayerRedChiffMain::resetAllShip() {
    for (engine::Node* n : m_pNodeShuBorn)
        if (n) n->removeAllChildren();
    for (engine::Node* n : m_pNodeWeiBorn)
        if (n) n->removeAllChildren();
}

void QZ_LayerRedChiffMain::resetMapAndShipInfo() {
    // Old nodes go first; otherwise a ship would get a second node with the same tag, and
    // shipNodeOf could return the stale one.
    resetAllShip();
    for (engine::Array* list : {cliff()->getShuShipList(), cliff()->getWeiShipList()})
        for (engine::Ref* o : *list) addShipByShipInfo(static_cast<ServerShipInfo*>(o));
    schedule(schedule_selector(QZ_LayerRedChiffMain::tickMyShipMove));
}

void QZ_LayerRedChiffMain::addShipByShipInfo(ServerShipInfo* ship) {
    uint8_t camp = ship->getRoleCamp();
    if (camp != RedCliff::kCampWei && camp != RedCliff::kCampShu) return;
    engine::Node* home = homePointOf(ship->getBornLocation());
    if (!home) {
        engine::log("no home point %u for this ship", ship->getBornLocation());
        return;
    }
    Qz_NodeShipUnit* node = Qz_NodeShipUnit::create();
    if (!node) return;
    uint8_t state = ship->getState();
    node->showShip(ship->getShipTypeId(), camp, state == RedCliff::kStateSailing);
    engine::log(camp == RedCliff::kCampWei ? "魏国出生点%u" : "蜀国出生点%u", ship->getBornLocation());
    // Has to come before runShip, which finds the node by this tag and needs its parent for the
    // world position.
    home->addChild(node, 0, RedCliff::kTagShipNode);
    node->showBubble(ship->getRoleId() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()));
    node->showBlowBubble(ship->getBlowStatus() == 1);
    bool atHome = checkIsInHome(ship);
    // A ship landed on an island or in a fort is hidden but still put at its arrival point, so a
    // later runShip, which shows the node, would move it from there.
    if ((state == RedCliff::kStateLying && !atHome) || state == RedCliff::kStateInFort) {
        node->setVisible(false);
        if (engine::Node* arrival = arrivalOf(ship->getStartLocation(), isShuCamp(ship))) {
            node->setPosition(home->convertToNodeSpace(worldOf(arrival)));
            engine::log("我的坐标是x%f，y%f", static_cast<double>(node->getPositionX()), static_cast<double>(node->getPositionY()));
        }
    } else if (state == RedCliff::kStateLying) {
        node->setVisible(true);
        node->setPosition(engine::Point(0, 0));
        node->showBubble(false);
    } else if (state == RedCliff::kStateSailing) {
        node->setVisible(true);
        // Position before runShip: its MoveTo starts wherever the node stands and is given only
        // the time that is left.
        node->setPosition(checkShipPos(ship, node));
        node->stopAllActions();
        runShip(ship);
    }
}

// Where a sailing ship is now, in its home point's space; the node turns to the leg's heading.
// Without a sailing time or a route it stays at its home point.
engine::Point QZ_LayerRedChiffMain::checkShipPos(ServerShipInfo* ship, Qz_NodeShipUnit* node) {
    int duration = sailingTime(ship);
    if (duration <= 0) {
        checkPosInLine(-1.0f);
        return engine::Point(0, 0);
    }
    int e = elapsedTime(ship, duration);
    float f = static_cast<float>(e) / static_cast<float>(duration);
    int leg = checkPosInLine(f);
    std::vector<engine::Point> route;
    bool outbound = true;
    engine::Node* home = homePointOf(ship->getBornLocation());
    if (leg == 0 || !home || !routeOf(ship, route, outbound)) return engine::Point(0, 0);
    // Now the first point is where the voyage began, so the sailed fraction counts forward in both
    // directions.
    if (!outbound) std::reverse(route.begin(), route.end());
    bool side = route.size() == 5;
    engine::Point a = side ? route[leg - 1] : route[0];
    engine::Point b = side ? route[leg] : route[1];
    // The flag is opposite for the two camps: on for Wei on the way out and for Shu on the way
    // home.
    bool heading = isShuCamp(ship) ? !outbound : outbound;
    if (node) node->setRotation(countDegree(thetaOf(a, b), heading, a, b));
    // On a side route each leg covers a quarter of the time, whatever its length. With duration
    // 400 and 150 elapsed, f is 0.375, leg is 2 and t is 0.5: halfway between route[1] and
    // route[2]. On the two-point route f itself is t.
    float t = side ? (f - (leg - 1) * 0.25f) * 4.0f : f;
    return home->convertToNodeSpace(lerp(a, b, t));
}

void QZ_LayerRedChiffMain::runShip(ServerShipInfo* ship) {
    Qz_NodeShipUnit* node = shipNodeOf(ship);
    engine::Node* home = homePointOf(ship->getBornLocation());
    if (!node || !home) return;
    node->setVisible(true);
    int duration = sailingTime(ship);
    if (duration <= 0) return;
    int e = elapsedTime(ship, duration);
    int leg = checkPosInLine(static_cast<float>(e) / static_cast<float>(duration));
    std::vector<engine::Point> route;
    bool outbound = true;
    if (leg == 0 || !routeOf(ship, route, outbound)) return;
    if (!outbound) std::reverse(route.begin(), route.end());
    bool shu = isShuCamp(ship);
    bool heading = shu ? !outbound : outbound;
    if (route.size() == 5) {
        shipRunByLine(node, &route[1], leg, static_cast<float>(e), static_cast<float>(duration), heading);
        return;
    }
    engine::Point from = outbound ? worldOf(node) : route[0];
    engine::Point to = route[1];
    if (!outbound) node->setShipRotate(shu ? 180.0f : 0.0f);
    float time = static_cast<float>(duration - e);
    if (time < 0) time = 0;
    if (time > duration) time = static_cast<float>(duration);
    node->runAction(engine::Sequence::create(engine::RotateTo::create(kTurn, countDegree(thetaOf(from, to), heading, from, to)),
                                             engine::MoveTo::create(time, home->convertToNodeSpace(to))));
}

// Legs leg..4 of a side route: points are the ends of legs 1 to 4 in sailing order (world space).
void QZ_LayerRedChiffMain::shipRunByLine(Qz_NodeShipUnit* node, const engine::Point points[4], int leg, float elapsed,
                                         float duration, bool heading) {
    if (!node || !node->getParent() || leg < 1 || leg > 4) return;
    node->setShipRotate(heading ? 180.0f : 0.0f);
    engine::Node* parent = node->getParent();
    std::vector<engine::FiniteTimeAction*> steps;
    for (int j = leg; j <= 4; ++j) {
        // The first leg run here starts at the ship itself, perhaps midway; later ones start at
        // the end of the leg before. So points[j - 2] is never read for j = 1.
        engine::Point from = j == leg ? worldOf(node) : points[j - 2];
        engine::Point to = points[j - 1];
        // The current leg gets only its rest, j quarters less the elapsed time. With duration 400,
        // elapsed 150 and leg 2 the moves take 50, 100 and 100, which is the 250 still to sail.
        float time = j == leg ? j * duration / 4.0f - elapsed : duration / 4.0f;
        steps.push_back(engine::RotateTo::create(kTurn, countDegree(thetaOf(from, to), heading, from, to)));
        steps.push_back(engine::MoveTo::create(time, parent->convertToNodeSpace(to)));
    }
    node->runAction(engine::Sequence::create(steps));
}
