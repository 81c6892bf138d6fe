/*
 * Shows the resources of the own station, the guild's rice and a table of trophy records.
 * QZ_GuildPillageData supplies the station and the records, QZ_GuildDataManager the rice; the
 * screen keeps no copy of them. A trophy list notice reaches refresh, which calls dirty(), and
 * onResetWnd then writes both labels and reloads the table.
 */
#include "Game/Guild/QZ_LayerGuildResStorage.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

namespace {
constexpr float kRowHeight = 30;
constexpr float kTextShare = 0.95f;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
}  // namespace

QZ_LayerGuildResStorage* QZ_LayerGuildResStorage::create(bool flag) {
    auto* screen = new QZ_LayerGuildResStorage();
    return engine::autoreleasedIfInit(screen, screen->init(flag));
}

QZ_LayerGuildResStorage::QZ_LayerGuildResStorage() {
    // Registered before init runs, so a screen whose init fails is taken off the store's list by
    // the destructor as well.
    store()->registDelegate(this, dispach_selector(QZ_LayerGuildResStorage::refresh), {plgDelegateTypeTrophyList});
}

QZ_LayerGuildResStorage::~QZ_LayerGuildResStorage() {
    // Asks whether the store still exists, because the screen may be destroyed after it at
    // shutdown.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pScrollBack);
    engine::safeRelease(m_pResources);
    engine::safeRelease(m_pCurRes);
    engine::safeRelease(m_pResBtn);
}

bool QZ_LayerGuildResStorage::init(bool flag) {
    if (!QZ_LayerWindow::init()) return false;
    m_flag = flag;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Has to follow readInto, which binds the button; before that the pointer is null and the
    // button would stay visible.
    if (!m_flag) GuildScreenKit::show(m_pResBtn, false);
    if (m_pScroll) {
        PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pScrollBack);
        // The width is read after the platform helper has had its turn at the scroll node, so that
        // the cells fit its final size. The table is added afterwards, as it asks for m_cellSize
        // through cellSizeForTable.
        m_cellSize = engine::Size(m_pScroll->getContentSize().width, kRowHeight);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    }
    onResetWnd();
    return true;
}

bool QZ_LayerGuildResStorage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScrollBack", engine::Node*, m_pScrollBack);
    QZ_BIND_MEMBER("m_pResources", engine::LabelTTF*, m_pResources);
    QZ_BIND_MEMBER("m_pCurRes", engine::LabelTTF*, m_pCurRes);
    QZ_BIND_MEMBER("m_pResBtn", engine::MenuItemImage*, m_pResBtn);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildResStorage::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGuildResStorage::onCloseClick);
    QZ_BIND_MENU("onResClick", QZ_LayerGuildResStorage::onResClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildResStorage::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    // The buttons here are menu items, resolved in the method above, so no control selector is
    // offered.
    return nullptr;
}

void QZ_LayerGuildResStorage::onResetWnd() {
    const pillageBase* own = store()->getOwnStation();
    // Without an own station the label reads 0 and does not keep an old amount.
    GuildScreenKit::setText(m_pResources, own ? engine::formatString("%d", static_cast<int>(own->resources)) : "0");
    GuildScreenKit::setText(m_pCurRes, engine::formatString(
                                           "%lld", static_cast<long long>(QZ_GuildDataManager::getInstance()->getRice())));
    // The row count and the texts come straight from the store, so the table must be reloaded
    // whenever the records change. It is null when the layout has no scroll node.
    if (m_table) m_table->reloadData();
}

void QZ_LayerGuildResStorage::refresh(int type, SerBuffer*) {
    // Notices of other types leave the screen as it is.
    if (type == plgDelegateTypeTrophyList) dirty();
}

engine::Size QZ_LayerGuildResStorage::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGuildResStorage::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(store()->getTrophies().size());
}

TableViewCell* QZ_LayerGuildResStorage::tableCellAtIndex(TableView* table, unsigned idx) {
    const auto& records = store()->getTrophies();
    // The index is checked against the current list, which may have shrunk since the table last
    // counted it: with five records, index 4 is the last valid one and 5 gives a null record.
    const pillageRecordLog* record = idx < records.size() ? records[idx].get() : nullptr;
    return PillageKit::richCell(table, PillageKit::recordLine(record), kTextShare, kRowHeight);
}

void QZ_LayerGuildResStorage::onCloseClick(engine::Ref*) { popLayer(false); }
