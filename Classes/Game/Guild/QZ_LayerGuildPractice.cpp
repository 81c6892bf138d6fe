/*
 * Shows the guild's force, its costs and the practice log, and sends the requests to practise or
 * to level up. The data lives in QZ_GuildPillageData, which calls refresh through the delegates
 * registered in the constructor; onResetWnd then redraws everything and sets m_state, which
 * decides what the practice button does. m_remembered holds the force before a request, so
 * playGain can turn the difference after the reply into one of the effect nodes. It must be set
 * before the first drawing, or the force already there would count as a gain.
 */
#include "Game/Guild/QZ_LayerGuildPractice.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Common/Util.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
constexpr float kRowHeight = 20;
constexpr float kTextShare = 0.9f;
constexpr float kWait = 30;
// Used as a level in the template lookup; onResetWnd compares the current level with the level of
// the row that comes back.
constexpr int kTopLevel = 999;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }

void setTitle(engine::ControlButton* button, const std::string& title, unsigned state) {
    if (button) button->setTitleForState(title, state);
}
}  // namespace

QZ_LayerGuildPractice* QZ_LayerGuildPractice::create() {
    auto* screen = new QZ_LayerGuildPractice();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGuildPractice::QZ_LayerGuildPractice() {
    // Registration happens in the constructor, before init can fail, so the destructor has to undo
    // it in either case.
    store()->registDelegate(this, dispach_selector(QZ_LayerGuildPractice::refresh),
                            {plgDelegateTypeForceInfo, plgDelegateTypeForceLevelUp, plgDelegateTypeForcePractice});
}

QZ_LayerGuildPractice::~QZ_LayerGuildPractice() {
    // The store may be gone before the screen at shutdown, so exists() is asked before store() is
    // used.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    // The animation can have other holders and outlive this screen, so its callback to the screen
    // is cleared before the reference is given up.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pBloodBar, m_pBtnPractice, m_pForceValue, m_pForceCost, m_pForce, m_pLevel, m_pCoinCost, m_pRepCost,
             m_pPractice1Cost, m_pPractice2Cost, m_pScroll})
        if (n) n->release();
    QZ_RELEASE_MEMBER_ARRAY(m_n);
}

bool QZ_LayerGuildPractice::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Fills the bound members and m_animation; everything below relies on them and tests for null
    // where the layout may lack a node.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    if (m_pScroll) {
        m_cellSize = engine::Size(m_pScroll->getContentSize().width, kRowHeight);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    }
    // Taken before onResetWnd draws for the first time, so opening the screen plays no effect.
    // Without force data the initial 65535 stays, and a later force up to that value gives no gain
    // either.
    if (p_guildForce* force = store()->getForceData())
        m_remembered = force->force;
    else
        engine::log("practice data error!");
    if (m_pBloodBar && m_pBloodBar->getParent()) {
        // The parent is read before the sprite is detached, as it could not be found afterwards.
        // The progress timer takes over the sprite's place and draws it from now on.
        engine::Node* parent = m_pBloodBar->getParent();
        m_bar = engine::ProgressTimer::create(m_pBloodBar);
        m_bar->setType(engine::kProgressTimerTypeBar);
        m_bar->setPosition(m_pBloodBar->getPosition());
        // Midpoint x 0 with a change rate of 1 in x and 0 in y makes the bar grow from the left
        // edge to the right at full height.
        m_bar->setMidpoint(engine::Point(0, 1));
        m_bar->setBarChangeRate(engine::Point(1, 0));
        m_bar->setVisible(false);
        // Detached without cleanup, because the progress timer goes on using the sprite; the
        // member's own reference is released in the destructor.
        m_pBloodBar->removeFromParentAndCleanup(false);
        parent->addChild(m_bar);
        // The bar is added later than the label, so the label is raised one step to stay in front
        // of it.
        if (m_pForceValue) m_pForceValue->setZOrder(m_bar->getZOrder() + 1);
    }
    show(m_pForceValue, false);
    onResetWnd();
    return true;
}

bool QZ_LayerGuildPractice::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    QZ_BIND_MEMBER("m_pBtnPractice", engine::ControlButton*, m_pBtnPractice);
    QZ_BIND_MEMBER("m_pForceValue", engine::LabelTTF*, m_pForceValue);
    QZ_BIND_MEMBER("m_pForceCost", engine::LabelTTF*, m_pForceCost);
    QZ_BIND_MEMBER("m_pForce", engine::LabelTTF*, m_pForce);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pCoinCost", engine::LabelTTF*, m_pCoinCost);
    QZ_BIND_MEMBER("m_pRepCost", engine::LabelTTF*, m_pRepCost);
    QZ_BIND_MEMBER("m_pPractice1Cost", engine::LabelTTF*, m_pPractice1Cost);
    QZ_BIND_MEMBER("m_pPractice2Cost", engine::LabelTTF*, m_pPractice2Cost);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER_ARRAY("n%d", engine::Node*, m_n, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildPractice::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    // The buttons of this screen are controls, resolved in the method below, so there is no menu
    // selector to offer.
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildPractice::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerGuildPractice::onCloseClick);
    QZ_BIND_CONTROL("onPracticeClick", QZ_LayerGuildPractice::onPracticeClick);
    return nullptr;
}

std::string QZ_LayerGuildPractice::costText(const char* head, uint32_t cost) {
    // The two shortened forms keep three decimals: 123456 gives 12.346万 and 250000000 gives
    // 2.500亿. In the whole form the cost is below 100000, so the cast to int cannot overflow.
    if (cost >= 100000000u)
        return engine::formatString("%s%.3f亿", head, static_cast<double>(static_cast<float>(cost) / 100000000.0f));
    if (cost < 100000u) return engine::formatString("%s%d", head, static_cast<int>(cost));
    return engine::formatString("%s%.3f万", head, static_cast<double>(static_cast<float>(cost) / 10000.0f));
}

int QZ_LayerGuildPractice::effectIndexOfGain(int64_t gain) {
    // No gain or a loss lights nothing. Gains of 1 to 79 count as 80 and give index 0; from 80 to
    // 189 each step of ten has its own index, so 125 gives 12 - 8 = 4. Gains of 190 to 199 give
    // 10, and from 200 on 11, the last index of m_n.
    if (gain <= 0) return -1;
    if (gain > 199) gain = 190;
    else if (gain >= 190) gain = 180;
    else if (gain < 80) gain = 80;
    return static_cast<int>(gain / 10) - 8;
}

void QZ_LayerGuildPractice::onResetWnd() {
    for (engine::LabelTTF* l : {m_pForce, m_pForceCost, m_pForceValue, m_pPractice1Cost, m_pPractice2Cost})
        setText(l, "");
    // The button goes dead before the data is looked up. If the force or its template is missing,
    // the early returns leave kStateNone, in which onPracticeClick does nothing.
    m_state = kStateNone;
    for (engine::Node* n : m_n) show(n, false);
    if (m_pBtnPractice) m_pBtnPractice->setEnabled(false);
    p_guildForce* force = store()->getForceData();
    if (!force) return;
    if (m_table) m_table->reloadData();
    const ForceTemplate* row = store()->getForceTemplateByLevel(static_cast<int>(force->level));
    if (!row) return;

    m_state = kStatePractice;
    if (m_pBtnPractice) m_pBtnPractice->setEnabled(true);
    // A negative limit in the template becomes 0 here, since the cast to unsigned would make it
    // huge.
    uint32_t max = row->attackMax > 0 ? static_cast<uint32_t>(row->attackMax) : 0;
    // The clamp writes into the store's own record, so the level-up test and playGain below see
    // the limited value. With a limit of 1000, a force of 1080 becomes 1000, and from a remembered
    // 900 the gain is 100.
    if (force->force > max) force->force = max;
    setText(m_pLevel, engine::formatString("%d", static_cast<int>(force->level)));
    // A limit of 0 gives an empty bar instead of a division by zero.
    if (m_bar) m_bar->setPercentage(max ? static_cast<float>(force->force) * 100.0f / static_cast<float>(max) : 0.0f);
    setText(m_pForceValue, engine::formatString("%d/%d", static_cast<int>(force->force), static_cast<int>(max)));
    setText(m_pForce, engine::formatString("%d", static_cast<int>(force->force)));
    show(m_pPractice1Cost, false);
    show(m_pPractice2Cost, false);

    using engine::ControlState;
    // A full bar turns the button into the level-up button. Equality is enough, as the clamp above
    // rules out a higher force.
    if (force->force == max) {
        m_state = kStateLevelUp;
        const ForceTemplate* top = store()->getForceTemplateByLevel(kTopLevel);
        // The break cost is hidden on the top level and shown on the levels below it.
        if (top) show(m_pForceCost, row->level < top->level);
        show(m_pCoinCost, false);
        show(m_pRepCost, false);
        setText(m_pForceCost, QZ_Format::fillKey("80000158", row->breakCost));
        setTitle(m_pBtnPractice, GuildPrompts::text("80000174"), ControlState::Normal);
        setTitle(m_pBtnPractice, GuildPrompts::text("80000174"), ControlState::Highlighted);
        playGain();
        return;
    }
    setText(m_pPractice1Cost, engine::formatString("演武令*%d", static_cast<int>(force->tokenCost)));
    setText(m_pPractice2Cost, engine::formatString("演武牌*%d", static_cast<int>(force->plateCost)));
    show(m_pPractice1Cost, true);
    show(m_pPractice2Cost, true);
    const engine::Color3B green(0, 255, 0), white(255, 255, 255);
    show(m_pCoinCost, true);
    // Green marks a cost below the template's value for this level; an equal or higher one stays
    // white. Both sides are compared as 64-bit, so a large unsigned cost does not turn negative.
    if (m_pCoinCost) m_pCoinCost->setColor(static_cast<int64_t>(force->coinCost) < row->coinCost ? green : white);
    setText(m_pCoinCost, costText("消耗银两：", force->coinCost));
    show(m_pRepCost, true);
    if (m_pRepCost)
        m_pRepCost->setColor(static_cast<int64_t>(force->reputationCost) < row->reputationCost ? green : white);
    setText(m_pRepCost, costText("声望：", force->reputationCost));
    playGain();
    if (force->practicesLeft > 0) {
        setTitle(m_pBtnPractice, GuildPrompts::text("80000173"), ControlState::Normal);
        setTitle(m_pBtnPractice, GuildPrompts::text("80000173"), ControlState::Highlighted);
    } else {
        if (m_pBtnPractice) m_pBtnPractice->setEnabled(false);
        // Without practices left the button is disabled, so the title that counts is the one of
        // the disabled state.
        setTitle(m_pBtnPractice, GuildPrompts::text("80000172"), ControlState::Disabled);
    }
    show(m_pForceCost, false);
}

// The gain since the last request lights one effect node and plays "run"; the current force is
// remembered at once, so a second redraw does not play the same gain again.
void QZ_LayerGuildPractice::playGain() {
    p_guildForce* force = store()->getForceData();
    if (!force) return;
    // The difference is taken in 64 bits, so a force that has fallen gives a negative gain and no
    // effect, not a huge unsigned one.
    int index = effectIndexOfGain(static_cast<int64_t>(force->force) - m_remembered);
    m_remembered = force->force;
    if (index < 0) return;
    // Hides the node of an earlier gain in the same pass, so two effects never stay lit together.
    for (int i = 0; i < kEffects; ++i) show(m_n[i], i == index);
    if (!m_animation) return;
    // Set before the run starts; onEffectDone then hides the nodes at its end. Without an
    // animation the lit node stays until the next redraw.
    m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerGuildPractice::onEffectDone));
    m_animation->runAnimationsForSequenceNamed("run");
}

void QZ_LayerGuildPractice::onEffectDone() {
    for (engine::Node* n : m_n) show(n, false);
}

void QZ_LayerGuildPractice::refresh(int type, SerBuffer*) {
    if (type == plgDelegateTypeForceInfo || type == plgDelegateTypeForcePractice) {
        onResetWnd();
    } else if (type == plgDelegateTypeForceLevelUp) {
        // The level-up notice is not drawn from directly: the force is requested anew, and the
        // redraw follows when plgDelegateTypeForceInfo arrives.
        GuildPrompts::wait(kWait);
        store()->cs_family_force_info();
    }
}

engine::Size QZ_LayerGuildPractice::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGuildPractice::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(store()->getForceAddLogs().size());
}

TableViewCell* QZ_LayerGuildPractice::tableCellAtIndex(TableView* table, unsigned idx) {
    const ForceAddLog* log = store()->getForceAddLogByIndex(static_cast<int>(idx));
    // The name is escaped because the line is rich text, where signs in a name could be read as
    // markup. An index without a log still gets a cell, with empty text.
    std::string text = log ? QZ_Format::fillKey("80000181", Util::escapeRbfText(log->name), log->value) : std::string();
    return PillageKit::richCell(table, text, kTextShare, kRowHeight);
}

void QZ_LayerGuildPractice::onCloseClick(engine::Ref*, unsigned int) {
    // Stops a running effect from calling back into a screen that has been closed.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    popLayer(false);
}

void QZ_LayerGuildPractice::onPracticeClick(engine::Ref*, unsigned int) {
    p_guildForce* force = store()->getForceData();
    if (m_state == kStatePractice) {
        // The force just before the request is the base for the gain that the reply's redraw
        // shows.
        if (force) m_remembered = force->force;
        GuildPrompts::wait(kWait);
        store()->cs_family_force_add();
    } else if (m_state == kStateLevelUp) {
        // The force or its template can be missing by the time of the click; then a toast appears
        // and no prompt is opened.
        const ForceTemplate* row = force ? store()->getForceTemplateByLevel(static_cast<int>(force->level)) : nullptr;
        if (!row) {
            GuildPrompts::toast("80000184");
            return;
        }
        if (m_table) m_table->reloadData();
        std::string text = QZ_Format::fillKey("80000183", row->breakCost);
        // Nothing is sent from here: the first button leads to onLevelUpConfirm, which makes the
        // request, and the second has no handler.
        QZ_Message::sharedQZ_Message()->showMessage("", text.c_str(), GuildPrompts::text("30000048").c_str(),
                                                    GuildPrompts::text("30000049").c_str(), this,
                                                    menu_selector(QZ_LayerGuildPractice::onLevelUpConfirm), nullptr);
    }
}

void QZ_LayerGuildPractice::onLevelUpConfirm(engine::Ref*) {
    if (p_guildForce* force = store()->getForceData()) m_remembered = force->force;
    GuildPrompts::wait(kWait);
    store()->cs_family_force_uple();
}
