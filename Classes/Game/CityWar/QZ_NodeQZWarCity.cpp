/*
 * Shows one city on the war map: its name, button images, explored flag, owner flag and map marks.
 * init stores the city id and reads the layout, then onResetWnd takes everything from the shared
 * war data by that id. There is no timer, so a change in the war data becomes visible only when
 * onResetWnd runs again. A press hands the city id to the map above.
 */
#include "Game/CityWar/QZ_NodeQZWarCity.h"

#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using GuildScreenKit::show;

namespace {
constexpr int kButtonPriority = 1;
}

QZ_NodeQZWarCity* QZ_NodeQZWarCity::create(int32_t cityId) {
    auto* node = new QZ_NodeQZWarCity();
    return engine::autoreleasedIfInit(node, node->init(cityId));
}

QZ_NodeQZWarCity::~QZ_NodeQZWarCity() {
    // The references let safeRelease work on the members themselves. The label and the button have
    // other pointer types, which a Node*& cannot bind to, so they follow separately.
    for (engine::Node*& n : {std::ref(m_pFlagExplored), std::ref(m_pFlagWei), std::ref(m_pFlagShu),
                             std::ref(m_pFlagWu), std::ref(m_pSpriteParticle), std::ref(m_pNodeParticle),
                             std::ref(m_pNodeFight), std::ref(m_pEffectNearby)})
        engine::safeRelease(n);
    engine::safeRelease(m_pCityName);
    engine::safeRelease(m_pCityButton);
}

bool QZ_NodeQZWarCity::init(int32_t cityId) {
    if (!QZ_LayerWindow::init()) return false;
    m_cityId = cityId;
    // The layout comes first because onResetWnd writes through the pointers it binds.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeQZWarCity::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCityName", engine::LabelTTF*, m_pCityName);
    QZ_BIND_MEMBER("m_pFlagExplored", engine::Node*, m_pFlagExplored);
    QZ_BIND_MEMBER("m_pFlagWei", engine::Node*, m_pFlagWei);
    QZ_BIND_MEMBER("m_pFlagShu", engine::Node*, m_pFlagShu);
    QZ_BIND_MEMBER("m_pFlagWu", engine::Node*, m_pFlagWu);
    QZ_BIND_MEMBER("m_pSpriteParticle", engine::Node*, m_pSpriteParticle);
    QZ_BIND_MEMBER("m_pNodeParticle", engine::Node*, m_pNodeParticle);
    QZ_BIND_MEMBER("m_pNodeFight", engine::Node*, m_pNodeFight);
    QZ_BIND_MEMBER("m_pEffectNearby", engine::Node*, m_pEffectNearby);
    QZ_BIND_MEMBER("m_pCityButton", engine::ControlButton*, m_pCityButton);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarCity::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarCity::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCityClicked", QZ_NodeQZWarCity::onCityClicked);
    return nullptr;
}

void QZ_NodeQZWarCity::onResetWnd() {
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    const QZWarCityConfig* city = war->getCityConfig(m_cityId);
    // An id without a table row is logged and the node is left as it was, with the layout's own
    // content on the first call.
    if (!city) {
        engine::log("QZ_NodeQZWarCity NULL city %d", m_cityId);
        return;
    }
    if (m_pCityName) m_pCityName->setString(city->getName());
    if (m_pCityButton) m_pCityButton->setTouchPriority(kButtonPriority);
    // Both icons must be named before the images are replaced; if either is empty the button keeps
    // those it has. The log line is written only when both are named but setting them fails.
    if (!city->getIcon().empty() && !city->getIcon2().empty() &&
        !QZWarKit::setButtonFrames(m_pCityButton, city->getIcon(), city->getIcon2(), city->getIconWidth(),
                                   city->getIconHeight()))
        engine::log("NULL frame for cityIcon=%s %s", city->getIcon().c_str(), city->getIcon2().c_str());
    // All three owner flags are hidden first, so a city that changes hands does not keep the flag
    // of its former owner.
    show(m_pFlagWei, false);
    show(m_pFlagShu, false);
    show(m_pFlagWu, false);
    const p_map_info* info = war->getMapInfo(static_cast<uint32_t>(m_cityId));
    // The map record may be absent; the city then counts as unexplored and shows no owner flag.
    show(m_pFlagExplored, info && info->explored != 0);
    if (info) {
        engine::Node* flags[] = {m_pFlagWei, m_pFlagShu, m_pFlagWu};
        // Owners count from 1 and the array from 0: owner 2 shows flags[1], which is m_pFlagShu.
        // Owner 0 or 4 fails the range test, which also keeps the index inside the array, and no
        // flag is shown. The order of the array must follow the owner numbers.
        if (info->owner >= 1 && info->owner <= 3) show(flags[info->owner - 1], true);
    }
    // Called outside the test for the map record, so the marks are updated even for a city without
    // one.
    QZWarKit::showMapMarks(m_cityId, m_pSpriteParticle, m_pNodeParticle, m_pEffectNearby, m_pNodeFight);
}

void QZ_NodeQZWarCity::onCityClicked(engine::Ref*, unsigned int) {
    // The owner and the explored state are not checked here; the map gets the id in every case.
    // Without a map above the node the press does nothing.
    if (QZ_LayerQZWarMap* map = QZWarKit::mapAbove(this)) map->willEnterCamp(static_cast<uint32_t>(m_cityId));
}
