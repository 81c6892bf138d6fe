/*
 * Shows the missed sign-in days in a scrolling grid with two prices, and requests the repair of
 * one day or all of them. onResetWnd copies the store's missed days into m_oneDay and m_allDays
 * and rebuilds the grid and prices from those copies. A button records its mode in m_mode before
 * the request goes out, and the repair reply uses that mode to choose which copy to announce. The
 * copies must therefore stay untouched until the announcement is built.
 */
#include "Game/Activity/QZ_LayerRemedySign.h"

#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_LayerSign.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

namespace {

QZ_SignData* store() { return QZ_SignData::getInstance(); }

}  // namespace

QZ_LayerRemedySign* QZ_LayerRemedySign::create() {
    auto* popup = new QZ_LayerRemedySign();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerRemedySign::~QZ_LayerRemedySign() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pOneCost);
    engine::safeRelease(m_pAllCost);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_cellSizeNode);
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_oneDay);
    engine::safeRelease(m_allDays);
    engine::safeRelease(m_messages);
}

bool QZ_LayerRemedySign::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The arrays must exist before onResetWnd runs at the end of init, as it empties and fills
    // them without a null check.
    m_oneDay = engine::Array::createRetained();
    m_allDays = engine::Array::createRetained();
    m_messages = engine::Array::createRetained();
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Reads the sign-in page's cell layout for its members only, to learn the cell size. The size
    // has to be known before the first onResetWnd, which hands it to makeGrid.
    QZ_LayoutFile::readMembersOnly(QZ_LayerSign::kCellLayout, this);
    if (m_cellSizeNode) m_cellSize = m_cellSizeNode->getContentSize();
    QZ_Replies::registerAll(this, {QZ_SignData::kAllRewardReply, QZ_SignData::kInfoReply, QZ_SignData::kRepairReply},
                            callfuncND_selector(QZ_LayerRemedySign::onServerMsgRecv));
    onResetWnd();
    return true;
}

bool QZ_LayerRemedySign::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOneCost", engine::LabelTTF*, m_pOneCost);
    QZ_BIND_MEMBER("m_pAllCost", engine::LabelTTF*, m_pAllCost);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    // The layout's name "m_cellSize" binds the node; the member m_cellSize is the size that init
    // takes from it.
    QZ_BIND_MEMBER("m_cellSize", engine::Node*, m_cellSizeNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRemedySign::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRemedySign::onCloseClick);
    QZ_BIND_MENU("onOneClicked", QZ_LayerRemedySign::onOneClicked);
    QZ_BIND_MENU("onAllClicked", QZ_LayerRemedySign::onAllClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRemedySign::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerRemedySign::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_SignData* s = store();
    engine::Array* missed = s->getCurrentUnsignedArray();
    // The popup keeps its own lists because the store's array may already have changed by the time
    // a repair reply is announced.
    m_oneDay->removeAllObjects();
    m_allDays->removeAllObjects();
    // The check keeps objectAtIndex(0) off an empty array; with no missed day m_oneDay stays
    // empty.
    if (missed->count()) m_oneDay->addObject(missed->objectAtIndex(0));
    m_allDays->addObjectsFromArray(missed);

    if (m_scrollView) {
        // The old grid is held twice, by its parent and by this popup's retain, so both references
        // are given up before a new grid is made.
        m_scrollView->removeFromParentAndCleanup(true);
        engine::safeRelease(m_scrollView);
    }
    if (m_pScroll) {
        std::vector<int> days;
        for (engine::Ref* r : *m_allDays) days.push_back(static_cast<int>(static_cast<SignedInfo*>(r)->getSignedDate()));
        m_scrollView = QZ_LayerSign::makeGrid(m_pScroll, days, m_cellSize);
        m_scrollView->retain();
        float content = m_scrollView->getContentSize().height;
        float view = m_pScroll->getContentSize().height;
        // Offset 0 lines up the bottoms, so taller content is shifted down to show its top first:
        // content 500 in a view of 300 gives -200, while content 200 stays at 0.
        m_scrollView->setContentOffset(engine::Point(0, content > view ? view - content : 0.0f), false);
        m_pScroll->addChild(m_scrollView);
    }
    int64_t price = s->getRepairOnceCost();
    CampaignText::setText(m_pOneCost, QZ_Format::fill("%d", price));
    // The total is linear: a price of 20 with 3 missed days shows 20 and 60, and with no missed
    // day the total is 0.
    CampaignText::setText(m_pAllCost, QZ_Format::fill("%d", price * static_cast<int64_t>(m_allDays->count())));
}

// 15602, 15605: redraw. 15607: u8 result; 0 announces the chosen mode's days.
void QZ_LayerRemedySign::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Only marks the window for a later redraw, so the lists below still hold the days from before
    // the reply.
    dirty();
    if (number != QZ_SignData::kRepairReply) return;
    uint8_t result = 0;
    // A reply too short to hold the result byte is handled like a failure: nothing is announced.
    if (ReplyReader(buffer).u8(result) && result == 0) {
        m_messages->removeAllObjects();
        for (engine::Ref* r : *(m_mode == 0 ? m_oneDay : m_allDays))
            if (QZ_MessageTitleWithDetail* line =
                    QZ_LayerSign::dayMessage(static_cast<int>(static_cast<SignedInfo*>(r)->getSignedDate())))
                m_messages->addObject(line);
        QZ_MessageList::showMessageDetail(m_messages, 0.1f, nullptr);
    }
    // Asks the store, since m_allDays still holds the earlier days at this point.
    if (store()->getCurrentUnsignedArray()->count() == 0) popLayer(true);
}

void QZ_LayerRemedySign::repair(uint8_t mode) {
    if (store()->getCurrentUnsignedArray()->count() == 0) return;
    // The reply handler reads only a result byte, so the mode has to be remembered here for it to
    // pick the right list.
    m_mode = mode;
    store()->cs_sign_repair(mode);
}

void QZ_LayerRemedySign::onCloseClick(engine::Ref*) { popLayer(true); }
void QZ_LayerRemedySign::onOneClicked(engine::Ref*) { repair(0); }
void QZ_LayerRemedySign::onAllClicked(engine::Ref*) { repair(1); }
