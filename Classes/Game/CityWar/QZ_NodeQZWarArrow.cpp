/*
 * Draws a direction arrow between two map points and turns a press on it into a call to the war
 * map. create only stores the target city and reads the layout; setState then chooses the visible
 * node and sets position and rotation. The state stored there also decides what a press does, so
 * setState has to run again whenever the state or the end points change.
 */
#include "Game/CityWar/QZ_NodeQZWarArrow.h"

#include <cmath>

#include "Common/QZ_TextMgr.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"

using GuildScreenKit::show;

namespace {
// Share of the distance by which each end point is moved towards the other.
constexpr float kPull = 0.15f;
constexpr float kDegrees = 57.29578f;
void toastKey(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
}  // namespace

QZ_NodeQZWarArrow* QZ_NodeQZWarArrow::create(int32_t targetCityId) {
    auto* node = new QZ_NodeQZWarArrow();
    return engine::autoreleasedIfInit(node, node->init(targetCityId));
}

QZ_NodeQZWarArrow::~QZ_NodeQZWarArrow() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pNodeUnSelect);
    engine::safeRelease(m_pNodeSelected);
    engine::safeRelease(m_pNodeDisable);
}

bool QZ_NodeQZWarArrow::init(int32_t targetCityId) {
    if (!QZ_LayerWindow::init()) return false;
    m_targetCityId = targetCityId;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeQZWarArrow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pNodeUnSelect", engine::Node*, m_pNodeUnSelect);
    QZ_BIND_MEMBER("m_pNodeSelected", engine::Node*, m_pNodeSelected);
    QZ_BIND_MEMBER("m_pNodeDisable", engine::Node*, m_pNodeDisable);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarArrow::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarArrow::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onDirectionClick", QZ_NodeQZWarArrow::onDirectionClick);
    return nullptr;
}

float QZ_NodeQZWarArrow::rotationFor(float dx, float dy) {
    float length = std::sqrt(dx * dx + dy * dy);
    // A zero vector has no direction, and dividing by its length would give no usable angle.
    if (length <= 0.0f) return 0.0f;
    // The x part is negated and a quarter turn taken off, so that up gives 0 and angles grow
    // clockwise. Right (1, 0) gives atan2(0, -1), 180 degrees, less 90 is 90; left (-1, 0) gives 0
    // less 90, which is -90.
    return std::atan2(dy / length, -(dx / length)) * kDegrees - 90.0f;
}

void QZ_NodeQZWarArrow::setState(int state, const engine::Point& from, const engine::Point& to) {
    m_state = state;
    // A state outside the three values hides all three nodes.
    show(m_pNodeUnSelect, state == kUnselected);
    show(m_pNodeSelected, state == kSelected);
    show(m_pNodeDisable, state == kDisabled);
    // From (0, 0) to (100, 0) the ends become (15, 0) and (85, 0), the arrow sits at (50, 0) and
    // turns 90 degrees. Both ends move by the same share, so the middle and the direction stay
    // those of the original points.
    engine::Point a(from.x * (1 - kPull) + to.x * kPull, from.y * (1 - kPull) + to.y * kPull);
    engine::Point b(to.x * (1 - kPull) + from.x * kPull, to.y * (1 - kPull) + from.y * kPull);
    setPosition(engine::Point((a.x + b.x) / 2, (a.y + b.y) / 2));
    setRotation(rotationFor(b.x - a.x, b.y - a.y));
}

void QZ_NodeQZWarArrow::onDirectionClick(engine::Ref*, unsigned int) {
    // Tested first, so a disabled arrow shows its own message even when the player is dead.
    if (m_state == kDisabled) {
        toastKey("70000216");
        return;
    }
    // This city is already the target, so the press is ignored without a message.
    if (m_state == kSelected) return;
    if (QZ_QZWarData::getInstance()->getBattleField().is_dead) {
        toastKey("70000191");
        return;
    }
    if (QZ_LayerQZWarMap* map = QZWarKit::mapAbove(this)) map->onArrowClick(static_cast<uint32_t>(m_targetCityId));
}
