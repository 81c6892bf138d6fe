/*
 * Shows one guild of the city ranking, with a medal node chosen by its rank. init retains the
 * record, reads the layout, measures the row from its size node and then refreshes. The refresh
 * hides all medals before it shows one, so it can be repeated without leaving two visible. The row
 * has no buttons of its own.
 */
#include "Game/CityWar/QZ_NodeCityBattleRank1.h"

#include "Common/QZ_Format.h"
#include "Game/CityWar/CB_RankInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace CityBattleKit;

QZ_NodeCityBattleRank1* QZ_NodeCityBattleRank1::create(CB_RankInfo* rank) {
    auto* row = new QZ_NodeCityBattleRank1();
    return engine::autoreleasedIfInit(row, row->init(rank));
}

QZ_NodeCityBattleRank1::~QZ_NodeCityBattleRank1() {
    engine::safeRelease(m_rank);
    QZ_RELEASE_MEMBER_ARRAY(m_pMedal);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pGuildCity, m_pGuildLevel, m_pGuildName,
                                                               m_pGuildOwner, m_pRank})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleRank1::init(CB_RankInfo* rank) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_rank, rank);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The size node exists only after the layout read. If the layout binds none, the size keeps
    // its default value.
    if (m_pNodeSize) m_size = m_pNodeSize->getContentSize();
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleRank1::onResetWnd() {
    for (engine::Node* n : m_pMedal) show(n, false);
    // Without a record the row stays with all its medals hidden.
    if (!m_rank) return;
    setText(m_pGuildName, serverName(m_rank->getServerID(), m_rank->getFamilyName()));
    setText(m_pGuildOwner, m_rank->getOwnerName());
    setText(m_pRank, QZ_Format::fill("%d", m_rank->getRank()));
    uint32_t rank = m_rank->getRank();
    // Ranks 1 to 3 use nodes 0 to 2 and any other rank shares node 3, so rank 2 picks index 1 and
    // rank 7 picks index 3. The lower bound sends rank 0 to index 3 as well, since the unsigned
    // subtraction would wrap.
    show(m_pMedal[rank >= 1 && rank <= 3 ? rank - 1 : 3], true);
    setText(m_pGuildLevel, QZ_Format::fill("%d", m_rank->getFamilyLevel()));
    setText(m_pGuildCity, QZ_Format::fill("%d", m_rank->getCityNum()));
}

bool QZ_NodeCityBattleRank1::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    // The layout names the medals by words, not digits, so each is bound by hand; the order here
    // must match the rank order used in onResetWnd.
    QZ_BIND_MEMBER("m_pNodeOne", engine::Node*, m_pMedal[0]);
    QZ_BIND_MEMBER("m_pNodeTwo", engine::Node*, m_pMedal[1]);
    QZ_BIND_MEMBER("m_pNodeThree", engine::Node*, m_pMedal[2]);
    QZ_BIND_MEMBER("m_pNodeFour", engine::Node*, m_pMedal[3]);
    QZ_BIND_MEMBER("m_pGuildCity", engine::LabelTTF*, m_pGuildCity);
    QZ_BIND_MEMBER("m_pGuildLevel", engine::LabelTTF*, m_pGuildLevel);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pGuildOwner", engine::LabelTTF*, m_pGuildOwner);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleRank1::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleRank1::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
