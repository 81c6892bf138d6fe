/*
 * Shows one member's rank, name, points and city, and on a click takes the player to that city on
 * the war map. init copies the texts into the labels and keeps only the city id, which
 * onLocationClick needs later. The click works through the screens above this row, so it has an
 * effect only while the row sits inside them.
 */
#include "Game/CityWar/QZ_NodeQZWarTeamRank.h"

#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_LayerQZWarTeamRank.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

using GuildScreenKit::setText;

QZ_NodeQZWarTeamRank* QZ_NodeQZWarTeamRank::create(const p_member_local* record) {
    auto* row = new QZ_NodeQZWarTeamRank();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeQZWarTeamRank::~QZ_NodeQZWarTeamRank() {
    engine::safeRelease(m_pNodeSize);
    // The loop variable refers to the members themselves through std::ref, so the release acts on
    // them and not on copies.
    for (engine::LabelTTF*& l : {std::ref(m_pRank), std::ref(m_pName), std::ref(m_pScore)}) engine::safeRelease(l);
    engine::safeRelease(m_pButtonLocation);
}

bool QZ_NodeQZWarTeamRank::init(const p_member_local* record) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A row without a record is still valid; it keeps the layout's own texts and a city id of 0.
    if (!record) return true;
    setText(m_pRank, std::to_string(record->rank));
    setText(m_pName, record->name);
    setText(m_pScore, std::to_string(record->point));
    m_location = static_cast<int32_t>(record->local);
    // A city missing from the config leaves the button's title as the layout set it, though the id
    // is kept.
    const QZWarCityConfig* city = QZ_QZWarData::getInstance()->getCityConfig(m_location);
    // A control button holds a separate title for each state, so the name is set for all four;
    // otherwise the layout's text could reappear while the button is pressed or disabled.
    if (city && m_pButtonLocation)
        for (unsigned state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                               engine::ControlState::Disabled, engine::ControlState::Selected})
            m_pButtonLocation->setTitleForState(city->getName(), state);
    return true;
}

bool QZ_NodeQZWarTeamRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pButtonLocation", engine::ControlButton*, m_pButtonLocation);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarTeamRank::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarTeamRank::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onLocationClick", QZ_NodeQZWarTeamRank::onLocationClick);
    return nullptr;
}

// The member rank closes (deferred) and the map centres and enters the city.
void QZ_NodeQZWarTeamRank::onLocationClick(engine::Ref*, unsigned int) {
    // Both ancestors are found before the pop, because the search climbs the parent chain and
    // closing the screen can cut it.
    QZ_LayerQZWarTeamRank* screen = engine::findAncestor<QZ_LayerQZWarTeamRank>(this);
    QZ_LayerQZWarMap* map = QZWarKit::mapAbove(this);
    if (screen) screen->popLayer(false);
    // Without a map above, the click only closes the member rank.
    if (!map) return;
    // m_location is read after the pop, which works because the pop is deferred and this row still
    // exists. The map is centred first, then entered at the same city.
    map->centerCity(static_cast<uint32_t>(m_location));
    map->willEnterCamp(static_cast<uint32_t>(m_location));
}
