/*
 * Lists ranked guilds in a table and shows the player's own guild in separate labels. init keeps
 * the ranker array, reads the screen layout and the row layout, and then loads the table, which
 * calls back for the row count, the cell size and each cell. The own guild's labels are filled
 * once in init from the guild manager and the server list. The array and cell size must therefore
 * be ready before the table is loaded.
 */
#include "Game/Guild/QZ_LayerGuidRankList.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_FamilyFight_Ranker.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_NodeGuildAllZoneRankUnit.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

QZ_LayerGuidRankList* QZ_LayerGuidRankList::create(engine::Array* rankers) {
    auto* screen = new QZ_LayerGuidRankList();
    return engine::autoreleasedIfInit(screen, screen->init(rankers));
}

QZ_LayerGuidRankList::~QZ_LayerGuidRankList() {
    // Balances the retain in init.
    engine::safeRelease(m_rankers);
    // The list holds the addresses of the members, so safeRelease is applied to each member itself
    // and not to a copy of the pointer.
    for (engine::Node** n : {&TeamList, &m_pNodeHasTeam, &m_pNodeHasnotTeam, &nodeSize}) engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pGuildServerName, &m_pGuildRank, &m_pGuildLevel, &m_pGuildOwnerName, &m_pGuildName})
        engine::safeRelease(*l);
}

bool QZ_LayerGuidRankList::init(engine::Array* rankers) {
    if (!QZ_LayerWindow::init()) return false;
    // A null array is replaced by an empty one, which gives a table with no rows and lets
    // tableCellAtIndex use m_rankers without a null test.
    m_rankers = rankers ? rankers : engine::Array::create();
    // The screen needs its own reference, because cells are built from the array long after create
    // has returned.
    m_rankers->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The row layout is read through this screen's own member binding, with no row being added.
    // nodeSize must be bound by the end of this step, since the next line takes the cell size from
    // it.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (nodeSize) m_cellSize = nodeSize->getContentSize();
    if (TeamList) {
        PlatformHelper::convertScollerViewSuitable(TeamList);
        m_table = GuildScreenKit::addTable(TeamList, this, this);
        // Loading asks this object for the count and cell size at once, which is why both are set
        // above.
        m_table->reloadData();
    }
    if (m_pNodeHasTeam) m_pNodeHasTeam->setVisible(true);
    if (m_pNodeHasnotTeam) m_pNodeHasnotTeam->setVisible(false);
    QZ_GuildDataManager* data = QZ_GuildDataManager::getInstance();
    std::string server = QZ_NodeGuildAllZoneRankUnit::serverText(QZ_ServerList::getNowServerID());
    // An empty server text leaves the label as the layout has it.
    if (m_pGuildServerName && !server.empty()) m_pGuildServerName->setString(server);
    uint32_t rank = data->getGuildWorldRank();
    // Rank 0 stands for a guild without a world rank and shows "--"; rank 12 shows "12".
    if (m_pGuildRank) m_pGuildRank->setString(rank == 0 ? std::string("--") : QZ_Format::fill("%d", rank));
    if (m_pGuildLevel) m_pGuildLevel->setString(QZ_Format::fill("[%d]", data->getGuildLevel()));
    if (m_pGuildName) m_pGuildName->setString(data->getGuildName());
    if (m_pGuildOwnerName) m_pGuildOwnerName->setString(QZ_Format::fillKey("30000150", data->getGuildOwerName()));
    return true;
}

bool QZ_LayerGuidRankList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TeamList", engine::Node*, TeamList);
    QZ_BIND_MEMBER("m_pNodeHasTeam", engine::Node*, m_pNodeHasTeam);
    QZ_BIND_MEMBER("m_pNodeHasnotTeam", engine::Node*, m_pNodeHasnotTeam);
    QZ_BIND_MEMBER("m_pGuildServerName", engine::LabelTTF*, m_pGuildServerName);
    QZ_BIND_MEMBER("m_pGuildRank", engine::LabelTTF*, m_pGuildRank);
    QZ_BIND_MEMBER("m_pGuildLevel", engine::LabelTTF*, m_pGuildLevel);
    QZ_BIND_MEMBER("m_pGuildOwnerName", engine::LabelTTF*, m_pGuildOwnerName);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuidRankList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGuidRankList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuidRankList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerGuidRankList::cellSizeForTable(TableView*) { return m_cellSize; }

// The null test covers a call made before init has stored the array.
unsigned QZ_LayerGuidRankList::numberOfCellsInTableView(TableView*) { return m_rankers ? m_rankers->count() : 0; }

// Ranker i at half the list's width and half the cell's height.
TableViewCell* QZ_LayerGuidRankList::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeGuildAllZoneRankUnit* row = nullptr;
    // An index past the end leaves row null, and the cell is then requested without a row.
    if (idx < m_rankers->count())
        row = QZ_NodeGuildAllZoneRankUnit::create(static_cast<QZ_FamilyFight_Ranker*>(m_rankers->objectAtIndex(idx)));
    // The width follows the list holder, so rows are centred in the list even if their own layout
    // is narrower. A list 640 wide with a 600 by 90 cell gives 640 by 90, which puts the row at
    // 320, 45. Without a holder the cell's own width is used.
    engine::Size size(TeamList ? TeamList->getContentSize().width : m_cellSize.width, m_cellSize.height);
    return GuildScreenKit::cellWithRow(table, row, size);
}

void QZ_LayerGuidRankList::onCloseClick(engine::Ref*) { popLayer(true); }
