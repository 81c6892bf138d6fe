/*
 * Sells challenge times in a popup: a tap on one of three check items picks a count of 1, 5 or 10,
 * the cost label follows the choice, and commit sends the count to the server through
 * QZ_WorldWarData. Each tap runs through choose(), which redraws the ticks, stores the count and
 * marks the window dirty, so that onResetWnd() writes count times price. Reading the layout binds
 * the check items, so it has to come before their frames are saved. The saved frames are what
 * clears one tick when another is set.
 */
#include "Game/RedCliff/QZ_LayerWorldWarBuy.h"

#include "Common/QZ_TextMgr.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_killsger08.ccbi";

// Gives null for a null node as well as for one that is not a sprite, since dynamic_cast of null
// is null; callers may pass an unbound image straight in.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}
// Does nothing when either side is missing, so an item without a saved frame keeps the one it
// shows.
void showFrame(engine::Node* image, engine::SpriteFrame* frame) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    if (sprite && frame) sprite->setDisplayFrame(frame);
}
}  // namespace

QZ_LayerWorldWarBuy* QZ_LayerWorldWarBuy::create() {
    auto* popup = new QZ_LayerWorldWarBuy();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerWorldWarBuy::QZ_LayerWorldWarBuy() = default;

QZ_LayerWorldWarBuy::~QZ_LayerWorldWarBuy() {
    // Balances the retains taken in init(). The sprites are never added to a node, so this array
    // is what keeps them alive.
    for (auto& pair : m_frames)
        for (engine::Node*& n : pair) engine::safeRelease(n);
    QZ_RELEASE_MEMBER_ARRAY(m_pCheck);
    engine::safeRelease(m_pCost);
    engine::safeRelease(m_pBuyOne);
    engine::safeRelease(m_pBuyTwo);
    engine::safeRelease(m_pBuyThree);
}

// The check items' own frames are kept (as sprites holding them) so a tick can be undone.
bool QZ_LayerWorldWarBuy::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Has to run after readInto(), which binds m_pCheck, and before the first choose(), which
    // overwrites the shown frames.
    for (int i = 0; i < 3; ++i) {
        if (!m_pCheck[i]) continue;
        engine::SpriteFrame* normal = frameOf(m_pCheck[i]->getNormalImage());
        engine::SpriteFrame* selected = frameOf(m_pCheck[i]->getSelectedImage());
        m_frames[i][0] = normal ? engine::Sprite::createWithSpriteFrame(normal) : nullptr;
        m_frames[i][1] = selected ? engine::Sprite::createWithSpriteFrame(selected) : nullptr;
        // createWithSpriteFrame() returns an autoreleased sprite; without the retain it would be
        // gone by the time of the first tap.
        engine::safeRetain(m_frames[i][0]);
        engine::safeRetain(m_frames[i][1]);
    }
    onResetWnd();
    return true;
}

bool QZ_LayerWorldWarBuy::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The indexes 0, 1 and 2 must match the ones the click handlers pass to choose().
    QZ_BIND_MEMBER("m_pOneCheck", engine::MenuItemImage*, m_pCheck[0]);
    QZ_BIND_MEMBER("m_pFiveCheck", engine::MenuItemImage*, m_pCheck[1]);
    QZ_BIND_MEMBER("m_pTenCheck", engine::MenuItemImage*, m_pCheck[2]);
    QZ_BIND_MEMBER("m_pCost", engine::LabelTTF*, m_pCost);
    QZ_BIND_MEMBER("m_pBuyOne", engine::Node*, m_pBuyOne);
    QZ_BIND_MEMBER("m_pBuyTwo", engine::Node*, m_pBuyTwo);
    QZ_BIND_MEMBER("m_pBuyThree", engine::Node*, m_pBuyThree);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarBuy::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onOneBuyClick", QZ_LayerWorldWarBuy::onOneBuyClick);
    QZ_BIND_MENU("onFiveBuyClick", QZ_LayerWorldWarBuy::onFiveBuyClick);
    QZ_BIND_MENU("onTenBuyClick", QZ_LayerWorldWarBuy::onTenBuyClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerWorldWarBuy::onCloseClick);
    QZ_BIND_MENU("onCommitClick", QZ_LayerWorldWarBuy::onCommitClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarBuy::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Restores all three items in both states, so the old tick is cleared without having to know which
// item had it.
void QZ_LayerWorldWarBuy::resetBtnState() {
    for (int i = 0; i < 3; ++i) {
        if (!m_pCheck[i]) continue;
        showFrame(m_pCheck[i]->getNormalImage(), frameOf(m_frames[i][0]));
        showFrame(m_pCheck[i]->getSelectedImage(), frameOf(m_frames[i][1]));
    }
}

// The reset comes first, as it would wipe the new tick if it came after. For choose(1, 5) item 1
// shows its selected frame even when not pressed, and at a price of 20 the next redraw gives a
// cost of 100. The index is used unchecked and must be 0 to 2.
void QZ_LayerWorldWarBuy::choose(int index, uint8_t count) {
    resetBtnState();
    if (m_pCheck[index]) showFrame(m_pCheck[index]->getNormalImage(), frameOf(m_frames[index][1]));
    m_nBuyCount = count;
    dirty();
}

void QZ_LayerWorldWarBuy::onOneBuyClick(engine::Ref*) { choose(0, 1); }
void QZ_LayerWorldWarBuy::onFiveBuyClick(engine::Ref*) { choose(1, 5); }
void QZ_LayerWorldWarBuy::onTenBuyClick(engine::Ref*) { choose(2, 10); }

void QZ_LayerWorldWarBuy::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // The 8-bit count is promoted before the product, so 10 times a price of 30 gives 300 and does
    // not wrap at 256.
    if (m_pCost) m_pCost->setString(std::to_string(m_nBuyCount * QZ_WorldWarData::getInstance()->getPrice()));
}

// Before a choice the purchase is of 0 times (cost 0), as the server is asked.
void QZ_LayerWorldWarBuy::onCommitClick(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The count is widened first, so a large 32-bit price times 10 cannot overflow.
    long long cost = static_cast<long long>(m_nBuyCount) * QZ_WorldWarData::getInstance()->getPrice();
    // Both kinds of gold count together, and only a greater cost is refused: a cost of 100 passes
    // with 60 and 40.
    if (cost > static_cast<long long>(role->getGold()) + role->getGoldBoune()) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000302").c_str());
        return;
    }
    QZ_WorldWarData::getInstance()->cs_alien_buy_times(m_nBuyCount);
}

void QZ_LayerWorldWarBuy::onCloseClick(engine::Ref*) { popLayer(false); }
