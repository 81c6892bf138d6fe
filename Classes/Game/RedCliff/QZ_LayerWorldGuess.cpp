/*
 * Shows two guess figures from QZ_WorldWarData, the odd one on the left and the even one on the
 * right, each with a number and a bar. init reads the layout, swaps the two bound sprites for
 * progress bars and then fills everything through onResetWnd, so that order matters. Replies
 * change nothing on screen directly; they mark the window dirty and the next redraw reads the data
 * again. The two give buttons open the same buying popup with a different side flag.
 */
#include "Game/RedCliff/QZ_LayerWorldGuess.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/RedCliff/QZ_LayerWorldWarGuessBuy.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_killsger06.ccbi";
// Used for both registering and unregistering, so a number added here is covered at both ends.
const uint16_t kReplies[] = {14616, 14614};

QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

QZ_LayerWorldGuess* QZ_LayerWorldGuess::create() {
    auto* screen = new QZ_LayerWorldGuess();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWorldGuess::QZ_LayerWorldGuess() {
    // Registered in the constructor, before init can fail; the destructor therefore undoes it for
    // a window that never finished init as well.
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_LayerWorldGuess::onServerMsgRecv),
                                                             this);
}

QZ_LayerWorldGuess::~QZ_LayerWorldGuess() {
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    engine::safeRelease(m_oddBar);
    engine::safeRelease(m_evenBar);
    for (engine::LabelTTF* l : {m_pTTFLeft, m_pTTFRight, m_pGetNumLeft, m_pGetNumRight, m_pPercentLeft, m_pPercentRight})
        engine::safeRelease(l);
    engine::safeRelease(m_pBtnLeft);
    engine::safeRelease(m_pBtnRight);
    engine::safeRelease(m_pOddBar);
    engine::safeRelease(m_pEvenBar);
}

bool QZ_LayerWorldGuess::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The sprites exist only after the layout is read, and the bars must exist before onResetWnd
    // sets their percentages. A missing sprite leaves a null bar, which onResetWnd skips.
    m_oddBar = makeBar(m_pOddBar);
    m_evenBar = makeBar(m_pEvenBar);
    onResetWnd();
    return true;
}

// The sprite leaves its parent; a bar of its picture takes its place, filling upwards.
engine::ProgressTimer* QZ_LayerWorldGuess::makeBar(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar) return nullptr;
    // Keeps the bar alive for the window independently of its parent; the destructor releases it.
    bar->retain();
    bar->setType(engine::kProgressTimerTypeBar);
    // The midpoint at the bottom edge and a change rate in y alone make the bar grow upwards at
    // full width.
    bar->setMidpoint(engine::Point(0.5f, 0.0f));
    bar->setBarChangeRate(engine::Point(0.0f, 1.0f));
    bar->setPosition(sprite->getPosition());
    bar->setScaleX(sprite->getScaleX());
    bar->setScaleY(sprite->getScaleY());
    // Parent and z order are read before the removal, because a removed sprite has no parent left
    // to ask. The bar then goes into the same place at the same depth.
    engine::Node* parent = sprite->getParent();
    int z = sprite->getZOrder();
    sprite->removeFromParentAndCleanup(false);
    if (parent) parent->addChild(bar, z);
    return bar;
}

bool QZ_LayerWorldGuess::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTTFLeft", engine::LabelTTF*, m_pTTFLeft);
    QZ_BIND_MEMBER("m_pTTFRight", engine::LabelTTF*, m_pTTFRight);
    QZ_BIND_MEMBER("m_pBtnLeft", engine::Node*, m_pBtnLeft);
    QZ_BIND_MEMBER("m_pBtnRight", engine::Node*, m_pBtnRight);
    QZ_BIND_MEMBER("m_pGetNumLeft", engine::LabelTTF*, m_pGetNumLeft);
    QZ_BIND_MEMBER("m_pGetNumRight", engine::LabelTTF*, m_pGetNumRight);
    QZ_BIND_MEMBER("m_pPercentLeft", engine::LabelTTF*, m_pPercentLeft);
    QZ_BIND_MEMBER("m_pPercentRight", engine::LabelTTF*, m_pPercentRight);
    QZ_BIND_MEMBER("m_pOddBar", engine::Sprite*, m_pOddBar);
    QZ_BIND_MEMBER("m_pEvenBar", engine::Sprite*, m_pEvenBar);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldGuess::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerWorldGuess::onCloseClick);
    QZ_BIND_MENU("onGiveLeft", QZ_LayerWorldGuess::onGiveLeft);
    QZ_BIND_MENU("onGiveRight", QZ_LayerWorldGuess::onGiveRight);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldGuess::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

float QZ_LayerWorldGuess::share(uint32_t figure, uint32_t other) {
    // Summed in 64 bits, since two large 32-bit figures could wrap. Figures 30 and 10 give shares
    // of 75 and 25.
    uint64_t sum = static_cast<uint64_t>(figure) + other;
    return sum == 0 ? 0.0f : static_cast<float>(100.0 * figure / static_cast<double>(sum));
}

void QZ_LayerWorldGuess::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // A guess coin of 0 means no stake yet. The two side labels are shown and hidden together with
    // the buttons.
    bool open = war()->getGuessCoin() == 0;
    for (engine::Node* n : {static_cast<engine::Node*>(m_pBtnLeft), static_cast<engine::Node*>(m_pBtnRight),
                            static_cast<engine::Node*>(m_pTTFLeft), static_cast<engine::Node*>(m_pTTFRight)})
        show(n, open);
    std::string format = QZ_TextMgr::getText("30000301");
    if (m_pGetNumLeft) m_pGetNumLeft->setString(QZ_Format::fill(format, war()->getGuessOddNum()));
    if (m_pGetNumRight) m_pGetNumRight->setString(QZ_Format::fill(format, war()->getGuessEvenNum()));
    // The arguments are swapped between the two calls, so the bars together make up 100 percent,
    // or both stay empty when neither side has a figure.
    if (m_oddBar) m_oddBar->setPercentage(share(war()->getGuessOddNum(), war()->getGuessEvenNum()));
    if (m_evenBar) m_evenBar->setPercentage(share(war()->getGuessEvenNum(), war()->getGuessOddNum()));
}

// 14614 (the boxes removed) and 14616: redrawn on the next tick.
void QZ_LayerWorldGuess::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    if (number == 14614) QZ_Message::sharedQZ_Message()->removeALLMessage();
    dirty();
}

void QZ_LayerWorldGuess::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerWorldGuess::onGiveLeft(engine::Ref*) {
    // false picks the left side here and true the right side in onGiveRight, matching the odd and
    // even figures shown there.
    if (QZ_LayerWorldWarGuessBuy* popup = QZ_LayerWorldWarGuessBuy::create(false)) pushLayer(popup, false);
}

void QZ_LayerWorldGuess::onGiveRight(engine::Ref*) {
    if (QZ_LayerWorldWarGuessBuy* popup = QZ_LayerWorldWarGuessBuy::create(true)) pushLayer(popup, false);
}
