/*
 * Shows one guild member with a face, a name and what he is doing in the city battle. init retains
 * the member, reads the layout, takes the row's size from its size node and refreshes last, when
 * the labels are bound. The activity is derived from the member's city id alone.
 */
#include "Game/CityWar/QZ_NodeCityBattleRankGuild.h"

#include "Common/QZ_Format.h"
#include "Game/CityWar/CB_GuildMemberInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace CityBattleKit;

QZ_NodeCityBattleRankGuild* QZ_NodeCityBattleRankGuild::create(CB_GuildMemberInfo* member) {
    auto* row = new QZ_NodeCityBattleRankGuild();
    return engine::autoreleasedIfInit(row, row->init(member));
}

QZ_NodeCityBattleRankGuild::~QZ_NodeCityBattleRankGuild() {
    engine::safeRelease(m_member);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pHead, m_pName, m_pState})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleRankGuild::init(CB_GuildMemberInfo* member) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_member, member);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Taken after the layout read, which binds the size node; without that node the size stays at
    // its default.
    if (m_pNodeSize) m_size = m_pNodeSize->getContentSize();
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleRankGuild::onResetWnd() {
    // Without a member the row keeps the texts of the layout.
    if (!m_member) return;
    uint32_t city = m_member->getCityID();
    // A non-zero city id means he defends that city, whose name goes into the text; 0 means he is
    // attacking, and no city is named.
    setText(m_pState, city != 0 ? QZ_Format::fill("防守%s中", cityName(city)) : std::string("进攻中"));
    setText(m_pName, m_member->getName());
    // The record's male flag is compared with 0 to pass a plain bool.
    setFace(m_pHead, m_member->getTitle(), m_member->getIsMale() != 0);
}

bool QZ_NodeCityBattleRankGuild::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // This name has no m_p prefix in the layout, unlike the other three, and must be matched
    // exactly.
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_pHead);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pState", engine::LabelTTF*, m_pState);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleRankGuild::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleRankGuild::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
