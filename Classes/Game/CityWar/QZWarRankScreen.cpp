/*
 * Runs a ranking screen for a subclass that supplies the rows, the pinned own row and the request.
 * The subclass calls setUp once, which registers for one reply number, reads both layouts, builds
 * the table, draws what is already stored and only then asks the server. When the reply arrives
 * the screen marks itself dirty and takes no fields from it, since the rows are made from stored
 * data. The table asks for cells by index, and the destructor undoes the registration.
 */
#include "Game/CityWar/QZWarRankScreen.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"

QZWarRankScreen::~QZWarRankScreen() {
    // m_reply stays 0 until setUp has passed the base init, so a screen that failed there has
    // nothing to unregister. The two checks keep a teardown in which the socket objects go first
    // from touching them.
    if (m_reply && SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(m_reply, this);
    for (engine::Node*& n : {std::ref(m_pScroll), std::ref(m_pScroBg), std::ref(m_pNodeSelf), std::ref(m_pNodeSize)})
        engine::safeRelease(n);
}

bool QZWarRankScreen::setUp(const char* layout, const char* rowLayout, uint16_t reply) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_QZWarData::getInstance();  // stores the reply before the screen reads it
    m_reply = reply;
    SocketManager::getInstance()->registerResponseObject(reply, callfuncND_selector(QZWarRankScreen::onServerMsgRecv),
                                                         this);
    QZ_LayoutFile::readInto(this, layout, this);
    QZ_LayoutFile::readMembersOnly(rowLayout, this);
    if (m_pScroBg) PlatformHelper::convertScollerViewSuitable(m_pScroBg);
    if (m_pScroll) {
        PlatformHelper::convertScollerViewSuitable(m_pScroll);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
        if (m_table) m_table->setSwaller(true);
    }
    // Draws before the request goes out, so rows from an earlier reply show while the new one is
    // awaited.
    onResetWnd();
    request();
    return true;
}

bool QZWarRankScreen::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScroBg", engine::Node*, m_pScroBg);
    QZ_BIND_MEMBER("m_pNodeSelf", engine::Node*, m_pNodeSelf);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZWarRankScreen::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZWarRankScreen::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZWarRankScreen::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZWarRankScreen::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Reloaded before the check below, so the table refreshes even in a layout without the pinned
    // node.
    if (m_table) m_table->reloadData();
    if (!m_pNodeSelf) return;
    // Clearing first keeps at most one own row here; getOwnRow relies on it by taking child 0.
    m_pNodeSelf->removeAllChildrenWithCleanup(true);
    if (engine::Node* own = makeOwnRow()) {
        own->setPosition(ownRowPosition());
        m_pNodeSelf->addChild(own);
    }
}

engine::Node* QZWarRankScreen::getOwnRow() const {
    if (!m_pNodeSelf || m_pNodeSelf->getChildrenCount() == 0) return nullptr;
    return static_cast<engine::Node*>(m_pNodeSelf->getChildren()->objectAtIndex(0));
}

void QZWarRankScreen::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (QZ_Replies::open(data, number) && number == m_reply) dirty();
}

void QZWarRankScreen::onCloseClick(engine::Ref*) { popLayer(false); }

engine::Size QZWarRankScreen::cellSizeForTable(TableView*) {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(280, 50);
}

TableViewCell* QZWarRankScreen::tableCellAtIndex(TableView* table, unsigned idx) {
    // An index at or past rowCount() gives a null row, so makeRow only ever sees valid indexes.
    engine::Node* row = idx < rowCount() ? makeRow(idx) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, cellSizeForTable(table), static_cast<int>(idx));
}
