/*
 * Shows the month's sign-in calendar and passes the player's taps on to the sign-in request, the
 * repair popup or the VIP screen. QZ_SignData holds the state, and this screen reads it afresh in
 * onResetWnd, which builds a new grid and scrolls it towards today. The four replies registered in
 * init mark the screen dirty, and a successful sign-in also announces the day's reward. The
 * layouts and the cell size have to be in place before the first onResetWnd, since the grid is
 * computed from them.
 */
#include "Game/Activity/QZ_LayerSign.h"

#include <cmath>

#include "Common/QZ_ReplyManager.h"
#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_LayerRemedySign.h"
#include "Game/Activity/QZ_LayerVipSign.h"
#include "Game/Activity/QZ_NodeSignUnit.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"

namespace {

QZ_SignData* store() { return QZ_SignData::getInstance(); }

constexpr float kMessageDelay = 0.1f;

}  // namespace

QZ_LayerSign* QZ_LayerSign::create() {
    auto* screen = new QZ_LayerSign();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Replies are unregistered before the members they would touch are released. The grid and the
// message array are retained by this class, so they are released here together with the bound
// layout nodes.
QZ_LayerSign::~QZ_LayerSign() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_title);
    engine::safeRelease(m_pImageUnfinished);
    engine::safeRelease(m_pImageFinished);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pScroBg);
    engine::safeRelease(m_pNodeSignNum);
    engine::safeRelease(m_cellSizeNode);
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_messages);
}

bool QZ_LayerSign::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The array comes back autoreleased, so it is retained to outlive the current frame; the same
    // array is reused for each announcement.
    m_messages = engine::Array::create();
    m_messages->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The cell layout is read just for its members: it supplies the node whose size becomes
    // m_cellSize.
    QZ_LayoutFile::readMembersOnly(kCellLayout, this);
    if (m_cellSizeNode) m_cellSize = m_cellSizeNode->getContentSize();
    PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pScroBg);
    QZ_Replies::registerAll(this,
                            {QZ_SignData::kAllRewardReply, QZ_SignData::kInfoReply, QZ_SignData::kRepairReply,
                             QZ_SignData::kSignReply},
                            callfuncND_selector(QZ_LayerSign::onServerMsgRecv));
    onResetWnd();
    return true;
}

bool QZ_LayerSign::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("title", engine::LabelTTF*, m_title);
    QZ_BIND_MEMBER("m_pImageUnfinished", engine::MenuItemImage*, m_pImageUnfinished);
    QZ_BIND_MEMBER("m_pImageFinished", engine::MenuItemImage*, m_pImageFinished);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScroBg", engine::Node*, m_pScroBg);
    QZ_BIND_MEMBER("m_pNodeSignNum", engine::Node*, m_pNodeSignNum);
    // The layout's name "m_cellSize" is bound to m_cellSizeNode; the class member called
    // m_cellSize is the plain size that init copies from that node.
    QZ_BIND_MEMBER("m_cellSize", engine::Node*, m_cellSizeNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSign::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerSign::onCloseClick);
    QZ_BIND_MENU("OnClickUnfinished", QZ_LayerSign::OnClickUnfinished);
    QZ_BIND_MENU("OnClickFinished", QZ_LayerSign::OnClickFinished);
    QZ_BIND_MENU("OnClickVip", QZ_LayerSign::OnClickVip);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSign::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_LayerSign::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_SignData* s = store();
    CampaignText::setText(m_title, QZ_Format::fillKey("60000072", s->getCurrentMonth()));
    // The mark appears in two cases: today has a recharge and the luxury reward is not yet drawn,
    // or a luxury repair is available.
    CampaignText::show(m_pNodeSignNum,
                       (!s->getIsLuxuryDraw() && s->getIsTodayRecharge()) || s->checkHaveLuxuryAddSign());
    if (m_pImageUnfinished) m_pImageUnfinished->setEnabled(!s->getIsTodaySign());
    // The repair button works just while there is at least one unsigned day.
    if (m_pImageFinished) m_pImageFinished->setEnabled(s->getCurrentUnsignedArray()->count() > 0);

    // The grid is rebuilt rather than updated. Removing it drops the parent's reference and
    // safeRelease drops the one taken below, so the old view is freed and not left under the new
    // one.
    if (m_scrollView) {
        m_scrollView->removeFromParentAndCleanup(true);
        engine::safeRelease(m_scrollView);
    }
    if (!m_pScroll) return;
    std::vector<int> days;
    for (int d = 1; d <= s->getAllDaysNum(); ++d) days.push_back(d);
    m_scrollView = makeGrid(m_pScroll, days, m_cellSize);
    m_scrollView->retain();
    // Rounds up to whole rows: 31 days in four columns make 8 rows, 28 days make 7. makeGrid uses
    // the same formula, and the two must agree or the offset would not fit the content height.
    int rows = (static_cast<int>(days.size()) + kColumns - 1) / kColumns;
    float offset = initialOffset(s->getCurrentDay(), rows, m_pScroll->getContentSize().height, m_cellSize.height);
    m_scrollView->setContentOffset(engine::Point(0, offset), false);
    m_pScroll->addChild(m_scrollView);
}

engine::ScrollView* QZ_LayerSign::makeGrid(engine::Node* area, const std::vector<int>& days, const engine::Size& cell) {
    engine::Size view = area->getContentSize();
    engine::ScrollView* scroll = engine::ScrollView::create(view);
    scroll->setDirection(engine::ScrollViewDirection::Vertical);
    int rows = (static_cast<int>(days.size()) + kColumns - 1) / kColumns;
    float height = static_cast<float>(rows) * cell.height;
    scroll->setContentSize(engine::Size(view.width, height));
    float margin = 0.2f * cell.width;
    // Shares the width left after margins and cells among the three spaces between columns. A view
    // 640 wide with cells of 140 has margins of 28 and gaps of 8.
    float gap = (view.width - 2.0f * margin - kColumns * cell.width) / (kColumns - 1);
    QZ_SignData* s = store();
    for (size_t i = 0; i < days.size(); ++i) {
        SignRewardInfo* info = s->getRewardInfoByDate(days[i]);
        // A day without reward data is skipped, but the position comes from i, so it leaves a hole
        // and later days keep their places.
        if (!info) continue;
        RewardTempleteValue* value = info->getRewardValue();
        QZ_NodeSignUnit* unit = QZ_NodeSignUnit::create(value->getValueID(), value->getType(), value->getNumber(),
                                                        info->getDoubleVip(), s->getIsSignedByDate(days[i]),
                                                        info->getRewardDay());
        if (!unit) continue;
        int column = static_cast<int>(i) % kColumns;
        int row = static_cast<int>(i) / kColumns;
        // Positions are cell centres, with y counted up from the bottom, so row 0 gets the largest
        // y. With 8 rows of 100, row 0 sits at 755 and row 7 at 55; in the 640 example the first
        // column is at x 98 and the second at 246.
        unit->setPosition(engine::Point(margin + 0.5f * cell.width + column * (gap + cell.width),
                                        height - (row + 0.45f) * cell.height));
        scroll->addChild(unit);
    }
    return scroll;
}

// J today's row, B rows, V the rows the view holds (I whole, P the part of one more).
float QZ_LayerSign::initialOffset(int today, int rows, float viewHeight, float cellHeight) {
    // Guards the division below; a cell size that was never read from the layout is zero.
    if (cellHeight <= 0.0f) return 0.0f;
    // Turns the day into a row counted from 1: day 4 is row 1, day 5 is row 2.
    int j = static_cast<int>(std::ceil(today * 0.25));
    float v = viewHeight / cellHeight;
    int whole = static_cast<int>(std::floor(v));
    float part = v - static_cast<float>(whole);
    // Offset 0 shows the bottom of the calendar. For 8 rows of 100 in a view of 450, whole is 4
    // and part 0.5. Day 25 is in row 7, and 8 - 7 is below 3, so the last rows are shown.
    if (rows - j < whole - 1) return 0.0f;
    // With the same sizes, day 10 is in row 3 and gives -350, which is 450 - 800 and so shows the
    // top of the calendar.
    if (j <= 3) return -(static_cast<float>(rows - whole - 1) + part) * cellHeight;
    // Day 17 is in row 5 and gives about -130. The view then covers heights 130 to 580, with
    // today's row at 300 to 400 inside it.
    return -(static_cast<float>(rows - j - whole + 2) + part - 0.2f) * cellHeight;
}

QZ_MessageTitleWithDetail* QZ_LayerSign::dayMessage(int day) {
    SignRewardInfo* info = store()->getRewardInfoByDate(day);
    if (!info) return nullptr;
    RewardTempleteValue* value = info->getRewardValue();
    std::string name;
    // The reward's id is looked up among the gers or among the items depending on its type. When
    // no template is found the name stays empty and the line is still built.
    if (value->getType() == QZ_RewardData::kTypeGer) {
        if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(value->getValueID())) name = t->getGerName();
    } else if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(value->getValueID())) {
        name = t->getItemName();
    }
    int64_t number = value->getNumber();
    int doubleVip = info->getDoubleVip();
    // A level of 0 means the day has no doubling. With a level of 2 and a reward of 100, VIP 3 is
    // told 200 and VIP 1 is told 100.
    if (doubleVip != 0 && QZ_RoleData::getInstance()->getVipLevel() >= doubleVip) number *= 2;
    QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
    line->setTitle(QZ_TextMgr::getText("10000775"));
    line->setDetail(QZ_Format::fill("%s*%d", name, number));
    return line;
}

// 15602, 15605: redraw. 15609: u8 result; 0 announces today's reward.
void QZ_LayerSign::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Comes before the result is read, so a refused sign-in redraws the screen too.
    dirty();
    if (number != QZ_SignData::kSignReply) return;
    uint8_t result = 0;
    // A missing result byte is handled like a refusal: nothing is announced.
    if (!ReplyReader(buffer).u8(result) || result != 0) return;
    // Empties the shared array so that an earlier announcement is not shown again. The day comes
    // from the store, as no day is read from the reply.
    m_messages->removeAllObjects();
    if (QZ_MessageTitleWithDetail* line = dayMessage(store()->getCurrentDay())) m_messages->addObject(line);
    QZ_MessageList::showMessageDetail(m_messages, kMessageDelay, this);
}

void QZ_LayerSign::onCloseClick(engine::Ref*) { popLayer(true); }

// Sends the request and changes nothing on screen; the button is updated by the redraw that
// follows the reply.
void QZ_LayerSign::OnClickUnfinished(engine::Ref*) { store()->cs_sign_sign(); }

void QZ_LayerSign::OnClickFinished(engine::Ref*) {
    if (QZ_LayerRemedySign* popup = QZ_LayerRemedySign::create()) pushLayer(popup, false);
}

void QZ_LayerSign::OnClickVip(engine::Ref*) {
    if (QZ_LayerVipSign* screen = QZ_LayerVipSign::create()) pushLayer(screen, true);
}
