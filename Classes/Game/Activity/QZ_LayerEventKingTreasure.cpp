/*
 * Plays treasure-house search results as a light running round a board of cards, and shows the
 * score, boxes and timers around it. The manager reads each reply first and queues the results;
 * exploreOneTime takes one from the queue, and goStart, step and onTurnStop move the light through
 * its cards. onOneRoundFinished then shows the winnings, and onBeginRefresh clears up and starts
 * the next queued result. The skip button and the hundredfold search break this chain with
 * stopAllActions, empty the queue at once and leave the board at rest through settleAt.
 * m_animating guards the chain so that one result plays at a time.
 */
#include "Game/Activity/QZ_LayerEventKingTreasure.h"

#include <algorithm>
#include <random>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/CPropBox.h"
#include "Game/Activity/CStatusButton.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerKingBoxInfo.h"
#include "Game/Activity/QZ_LayerKingStoreHouseRank.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

using namespace KingTreasuresMsg;
using namespace KingTreasuresPage;

namespace {
QZ_KingTreasuresEventManager* house() { return QZ_KingTreasuresEventManager::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
void enable(engine::Node* node, bool on) {
    // dynamic_cast gives null for a null node as well as for another type, so unbound nodes need
    // no check of their own.
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(on);
}
void restart(engine::Node* node) {
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(node)) particle->resetSystem();
}
RewardTempleteValue* value(uint8_t type, uint32_t id, uint32_t number) {
    RewardTempleteValue* v = RewardTempleteValue::create();
    // Ids are kept to 16 bits, so a larger one is cut to its low half.
    if (v) v->setType(type)->setValueID(static_cast<uint16_t>(id))->setNumber(number);
    return v;
}
bool isDoubling(const p_treaHouse_card& card) { return card.type == p_treaHouse_card::kSpecialSmall; }
// One generator with a fixed start value serves all pages, so the sequence repeats from run to run
// until seedRandom changes it.
std::minstd_rand& randomEngine() {
    static std::minstd_rand engine(20150101u);
    return engine;
}
std::deque<int>& scripted() {
    static std::deque<int> rounds;
    return rounds;
}
}  // namespace

void QZ_LayerEventKingTreasure::seedRandom(uint32_t seed) {
    randomEngine().seed(seed);
    // Scripted rounds take precedence over the generator, so leftovers are cleared or they would
    // hide the new seed.
    scripted().clear();
}

void QZ_LayerEventKingTreasure::scriptRounds(std::initializer_list<int> rounds) {
    // Values are reduced to 0 or 1 because goStart multiplies them by 16 steps.
    for (int r : rounds) scripted().push_back(r != 0 ? 1 : 0);
}

// Tells whether the coming run takes an extra 16 steps. Scripted values are used up from the front
// first, then the generator decides with its lowest bit.
int QZ_LayerEventKingTreasure::nextRound() {
    if (!scripted().empty()) {
        int r = scripted().front();
        scripted().pop_front();
        return r;
    }
    return static_cast<int>(randomEngine()() % 2);
}

QZ_LayerEventKingTreasure* QZ_LayerEventKingTreasure::create() {
    auto* page = new QZ_LayerEventKingTreasure();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerEventKingTreasure::~QZ_LayerEventKingTreasure() {
    QZ_Replies::unregisterAll(this);
    // With the page gone nobody will play the results still queued, so the manager is told to
    // settle them.
    if (QZ_KingTreasuresEventManager::exists()) house()->settleQueuedExplores();
    for (engine::Node*& light : m_lights) engine::safeRelease(light);
    for (CStatusButton*& b : m_progress) engine::safeRelease(b);
    for (CStatusButton*& b : m_boxButtons) engine::safeRelease(b);
    QZ_RELEASE_MEMBER_ARRAY(box_);
    QZ_RELEASE_MEMBER_ARRAY(opennode_);
    QZ_RELEASE_MEMBER_ARRAY(closenode_);
    QZ_RELEASE_MEMBER_ARRAY(openbox_);
    QZ_RELEASE_MEMBER_ARRAY(closebox_);
    QZ_RELEASE_MEMBER_ARRAY(openedbox_);
    QZ_RELEASE_MEMBER_ARRAY(boxvalue_);
    // The list holds the members' addresses, so safeRelease works on the members themselves and
    // not on copies.
    for (engine::Node** n : {&FreeNode, &HonoreeNode, &ExpendNode, &pass_node, &m_pParticle, &explore_free, &explore_one,
                             &explore_ten, &reward_get, &rank_bar, &refresh_menu})
        engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&currentRank, &SearchValue, &stopTime, &free_times, &refresh_needCoin, &oneTime_needGold,
                                 &tenTimes_needGold, &hundredTime_needGold})
        engine::safeRelease(*l);
    engine::safeRelease(prograss_bar);
}

bool QZ_LayerEventKingTreasure::init() {
    if (!QZ_LayerWindow::init()) return false;
    house();  // the manager reads each reply before the page
    house()->settleQueuedExplores();  // results that came after the last page was left
    QZ_Replies::registerAll(this,
                            {kGetListReply, kExploreOneReply, kExploreTenReply, kRefreshReply, kOpenBaseBoxReply,
                             kRankRewardReply, kRewardStagePush, kExploreHundredReply},
                            callfuncND_selector(QZ_LayerEventKingTreasure::onServerMsgRecv));
    // The loops below use the nodes bound by this read, so it has to come first.
    QZ_LayoutFile::readInto(this, kLayout, this);
    for (int i = 0; i < kCards; ++i) {
        engine::Node* holder = engine::Node::create();
        QZ_LayoutFile::readInto(holder, kLightLayout, nullptr);
        // This page keeps its own reference to the light, which the destructor releases; a light
        // whose box is not bound has no parent to hold it.
        holder->retain();
        m_lights[i] = holder;
        holder->setVisible(false);
        m_cards[i] = CPropBox::create();
        if (box_[i]) {
            // The light is a sibling of the card's box at the same position, while the card itself
            // becomes a child of the box. The box keeps the card alive, so the destructor has no
            // release for m_cards.
            holder->setPosition(box_[i]->getPosition());
            if (engine::Node* parent = box_[i]->getParent()) parent->addChild(holder);
            if (m_cards[i]) box_[i]->addChild(m_cards[i], 0, i);
        }
    }
    for (int i = 0; i < kProgressNodes; ++i) {
        m_progress[i] = CStatusButton::create();
        m_progress[i]->retain();
        // The button switches between the two nodes, so updateProgressNodes needs just open or
        // close. The treasure boxes below work the same way.
        m_progress[i]->setOnNode(opennode_[i]);
        m_progress[i]->setOffNode(closenode_[i]);
    }
    for (int i = 0; i < kBoxes; ++i) {
        m_boxButtons[i] = CStatusButton::create();
        m_boxButtons[i]->retain();
        m_boxButtons[i]->setOnNode(openbox_[i]);
        m_boxButtons[i]->setOffNode(closebox_[i]);
    }
    schedule(schedule_selector(QZ_LayerEventKingTreasure::updateEndTime), 1.0f);
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(m_pParticle)) {
        particle->stopSystem();
        particle->resetSystem();
        // The particles end up stopped here; fly restarts them when a doubling card is hit.
        particle->stopSystem();
    }
    refreshAllCards();
    onResetWnd();
    showLight(0, true);
    return true;
}

bool QZ_LayerEventKingTreasure::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("box%d", engine::Node*, box_, 1);
    QZ_BIND_MEMBER_ARRAY("opennode%d", engine::Node*, opennode_, 1);
    QZ_BIND_MEMBER_ARRAY("closenode%d", engine::Node*, closenode_, 1);
    QZ_BIND_MEMBER_ARRAY("openbox%d", engine::Node*, openbox_, 1);
    QZ_BIND_MEMBER_ARRAY("closebox%d", engine::Node*, closebox_, 1);
    QZ_BIND_MEMBER_ARRAY("openedbox%d", engine::Node*, openedbox_, 1);
    QZ_BIND_MEMBER_ARRAY("box%dvalue", engine::LabelTTF*, boxvalue_, 1);
    QZ_BIND_MEMBER("FreeNode", engine::Node*, FreeNode);
    QZ_BIND_MEMBER("HonoreeNode", engine::Node*, HonoreeNode);
    QZ_BIND_MEMBER("ExpendNode", engine::Node*, ExpendNode);
    QZ_BIND_MEMBER("pass_node", engine::Node*, pass_node);
    QZ_BIND_MEMBER("currentRank", engine::LabelTTF*, currentRank);
    QZ_BIND_MEMBER("SearchValue", engine::LabelTTF*, SearchValue);
    QZ_BIND_MEMBER("stopTime", engine::LabelTTF*, stopTime);
    QZ_BIND_MEMBER("free_times", engine::LabelTTF*, free_times);
    QZ_BIND_MEMBER("refresh_needCoin", engine::LabelTTF*, refresh_needCoin);
    QZ_BIND_MEMBER("oneTime_needGold", engine::LabelTTF*, oneTime_needGold);
    QZ_BIND_MEMBER("tenTimes_needGold", engine::LabelTTF*, tenTimes_needGold);
    QZ_BIND_MEMBER("hundredTime_needGold", engine::LabelTTF*, hundredTime_needGold);
    QZ_BIND_MEMBER("prograss_bar", engine::Sprite*, prograss_bar);
    QZ_BIND_MEMBER("m_pParticle", engine::Node*, m_pParticle);
    QZ_BIND_MEMBER("explore_free", engine::Node*, explore_free);
    QZ_BIND_MEMBER("explore_one", engine::Node*, explore_one);
    QZ_BIND_MEMBER("explore_ten", engine::Node*, explore_ten);
    QZ_BIND_MEMBER("reward_get", engine::Node*, reward_get);
    QZ_BIND_MEMBER("rank_bar", engine::Node*, rank_bar);
    QZ_BIND_MEMBER("refresh_menu", engine::Node*, refresh_menu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventKingTreasure::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("onFreeTimesClicked", QZ_LayerEventKingTreasure::onFreeTimesClicked);
    QZ_BIND_MENU("onSearchOneTimeClicked", QZ_LayerEventKingTreasure::onSearchOneTimeClicked);
    QZ_BIND_MENU("onSearchTenTimesClicked", QZ_LayerEventKingTreasure::onSearchTenTimesClicked);
    QZ_BIND_MENU("onSearchHundredTimesClicked", QZ_LayerEventKingTreasure::onSearchHundredTimesClicked);
    QZ_BIND_MENU("onRefreshCliecked", QZ_LayerEventKingTreasure::onRefreshCliecked);
    QZ_BIND_MENU("onGetRewardClicked", QZ_LayerEventKingTreasure::onGetRewardClicked);
    QZ_BIND_MENU("onRankBarClicked", QZ_LayerEventKingTreasure::onRankBarClicked);
    QZ_BIND_MENU("onPassAnimationClick", QZ_LayerEventKingTreasure::onPassAnimationClick);
    QZ_BIND_MENU("onTreasureBox1Clicked", QZ_LayerEventKingTreasure::onTreasureBox1Clicked);
    QZ_BIND_MENU("onTreasureBox2Clicked", QZ_LayerEventKingTreasure::onTreasureBox2Clicked);
    QZ_BIND_MENU("onTreasureBox3Clicked", QZ_LayerEventKingTreasure::onTreasureBox3Clicked);
    QZ_BIND_MENU("onTreasureBox4Clicked", QZ_LayerEventKingTreasure::onTreasureBox4Clicked);
    QZ_BIND_MENU("onTreasureBox5Clicked", QZ_LayerEventKingTreasure::onTreasureBox5Clicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventKingTreasure::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerEventKingTreasure::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    updateUINode();
    updateLabels();
    updateProgressNodes();
    updateOpenedBoxes();
    updateMenuItem();
}

// Chooses one of three button groups: the ranking reward in the reward stage, the free search
// while free tries remain, and the paid searches otherwise. While the light runs, both search
// groups give way to the skip button.
void QZ_LayerEventKingTreasure::updateUINode() {
    QZ_KingTreasuresEventManager* k = house();
    if (k->getRewardStage()) {
        show(HonoreeNode, true);
        show(FreeNode, false);
        show(ExpendNode, false);
        show(pass_node, false);
        return;
    }
    show(HonoreeNode, false);
    show(pass_node, m_animating);
    if (k->getFreeTimes() > 0) {
        show(FreeNode, !m_animating);
        show(ExpendNode, false);
        return;
    }
    show(FreeNode, false);
    show(ExpendNode, !m_animating);
    // The larger searches carry no discount: a single price of 20 shows as 200 for ten and 2000
    // for a hundred.
    const int one = k->getOneTimeNeedGold();
    setText(refresh_needCoin, QZ_Format::fill("%d", static_cast<int>(k->getRefreshNeedCoin())));
    setText(oneTime_needGold, QZ_Format::fill("%d", one));
    setText(tenTimes_needGold, QZ_Format::fill("%d", one * 10));
    setText(hundredTime_needGold, QZ_Format::fill("%d", one * 100));
}

void QZ_LayerEventKingTreasure::updateLabels() {
    QZ_KingTreasuresEventManager* k = house();
    uint16_t rank = k->getRank();
    // Rank 0 stands for having no rank and shows a text instead of the number.
    setText(currentRank, rank == 0 ? QZ_TextMgr::getText(kNoRankText) : QZ_Format::fill("%d", static_cast<int>(rank)));
    setText(SearchValue, QZ_Format::fill("%u", k->getMark()));
    for (int b = 0; b < kBoxes; ++b) {
        uint32_t threshold = 0;
        // The manager counts boxes from 1 and the arrays here from 0. If it has no threshold for a
        // box, the label keeps its old text.
        if (k->getBoxDetailByPos(static_cast<uint8_t>(b + 1), threshold)) setText(boxvalue_[b], QZ_Format::fill("%u", threshold));
    }
}

// The bar is cut into equal segments, one per box, however far apart the thresholds are. The boxes
// reached fill whole segments, and the score's share of the way to the next threshold fills part
// of one. With five boxes, a full width of 500, progress 2, thresholds 100 and 300 and a score of
// 150, the width is 200 plus a quarter of 100, which is 225.
float QZ_LayerEventKingTreasure::barWidth(float full, int progress, uint32_t score, bool hasFrom, uint32_t from,
                                          bool hasTo, uint32_t to) {
    const float segment = full / kBoxes;
    if (progress >= kBoxes) return full;
    if (progress < 0) progress = 0;
    float width = segment * static_cast<float>(progress);
    // Box progress 0 counts from zero; a zero or missing span leaves its segment empty.
    if (progress == 0) {
        hasFrom = true;
        from = 0;
    }
    // Both comparisons matter because the numbers are unsigned: equal thresholds would divide by
    // zero, and a score below the lower one would wrap round to a huge value.
    if (hasFrom && hasTo && to > from && score > from)
        width += segment * static_cast<float>(static_cast<double>(score - from) / static_cast<double>(to - from));
    return std::max(0.0f, std::min(full, width));
}

void QZ_LayerEventKingTreasure::updateProgressNodes() {
    QZ_KingTreasuresEventManager* k = house();
    const int progress = k->getBoxProgress();
    for (int i = 0; i < kProgressNodes; ++i) {
        // There is a node for the start as well, so progress 2 opens nodes 0, 1 and 2.
        if (i <= progress)
            m_progress[i]->open();
        else
            m_progress[i]->close();
    }
    updateOpenedBoxes();
    if (prograss_bar) {
        // The full rectangle is taken once, before the first cut. Reading it again later would
        // give the shortened bar, and the widths would shrink with each update.
        if (!m_barTaken) {
            m_barFull = prograss_bar->getTextureRect();
            m_barTaken = true;
        }
        uint32_t from = 0, to = 0;
        // The segment runs from the threshold of the last box reached to that of the next one. At
        // progress 0 there is no box to ask for, and barWidth starts from zero.
        bool hasFrom = progress > 0 && k->getBoxDetailByPos(static_cast<uint8_t>(progress), from);
        bool hasTo = k->getBoxDetailByPos(static_cast<uint8_t>(progress + 1), to);
        float width = barWidth(m_barFull.size.width, progress, k->getMark(), hasFrom, from, hasTo, to);
        // Origin and height stay the same, so the bar is cut at its right end.
        prograss_bar->setTextureRect(engine::Rect(m_barFull.origin.x, m_barFull.origin.y, width, m_barFull.size.height));
    }
    setText(free_times, QZ_Format::fill("%d次", static_cast<int>(k->getFreeTimes())));
}

float QZ_LayerEventKingTreasure::getBarWidth() const {
    return prograss_bar ? prograss_bar->getTextureRect().size.width : 0.0f;
}

void QZ_LayerEventKingTreasure::updateOpenedBoxes() {
    QZ_KingTreasuresEventManager* k = house();
    for (int b = 0; b < kBoxes; ++b) {
        // Reached and opened are separate: a box the score has reached but that has not been taken
        // has its button open and its opened mark hidden.
        show(openedbox_[b], k->getIsBoxOpened(b + 1));
        if (b < k->getBoxProgress())
            m_boxButtons[b]->open();
        else
            m_boxButtons[b]->close();
    }
}

void QZ_LayerEventKingTreasure::updateMenuItem() {
    for (engine::Node* n : {explore_free, explore_one, explore_ten, rank_bar, refresh_menu}) enable(n, !m_animating);
    // The ranking reward depends on whether it was taken and not on the running light.
    enable(reward_get, !house()->getRankRewardTaken());
}

// Counts down to the end of searching first and then to the end of the event, with a different
// text for each. 93784 seconds left show as 1 day, 2 hours, 3 minutes and 4 seconds.
void QZ_LayerEventKingTreasure::updateEndTime(float) {
    QZ_KingTreasuresEventManager* k = house();
    const int64_t now = SocketClient::getInstance()->getServerTime();
    const int64_t stop = k->getStopTime();
    const int64_t end = k->getEndTime();
    if (now < end) {
        const bool exploring = now < stop;
        const int64_t t = (exploring ? stop : end) - now;
        setText(stopTime, QZ_Format::fillKey(exploring ? kUntilStopText : kUntilEndText, static_cast<int>(t / 86400),
                                             static_cast<int>(t % 86400 / 3600), static_cast<int>(t % 3600 / 60),
                                             static_cast<int>(t % 60)));
        // Called with every tick, so the button groups follow the manager's state without waiting
        // for a reply.
        updateUINode();
        return;
    }
    k->setIsOpen(false);
    // The timer stops before the screen changes, so the end screen is entered once.
    unschedule(schedule_selector(QZ_LayerEventKingTreasure::updateEndTime));
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kEndGroup, kEndScreen, false);
}

// --- the board and the runner light ---

void QZ_LayerEventKingTreasure::refreshCard(uint8_t pos) {
    // Positions count from 1 while the card array counts from 0. A position the manager does not
    // know leaves the card as it is.
    p_treaHouse_card card;
    if (!house()->queryCardByPos(pos, card)) return;
    CPropBox* box = getCard(pos - 1);
    if (!box || !box->setCard(card))
        engine::log("can not load card:%d %d %d %d", static_cast<int>(card.pos), static_cast<int>(card.type),
                    static_cast<int>(card.kind), static_cast<int>(card.value));
}

void QZ_LayerEventKingTreasure::refreshAllCards() {
    for (int pos = 1; pos <= kCards; ++pos) refreshCard(static_cast<uint8_t>(pos));
}

void QZ_LayerEventKingTreasure::showLight(int index, bool shown) {
    if (index >= 0 && index < kCards) show(m_lights[index], shown);
}

bool QZ_LayerEventKingTreasure::isLightShown(int index) const {
    return index >= 0 && index < kCards && m_lights[index] && m_lights[index]->isVisible();
}

// m_light keeps growing past the last card during a run, so it is reduced to a card index here.
// The second modulo keeps a negative value in range: on a board of 16, -1 becomes 15.
int QZ_LayerEventKingTreasure::getShownLight() const { return ((m_light % kCards) + kCards) % kCards; }

float QZ_LayerEventKingTreasure::stepDelay(int mode, int counter, int total) {
    if (mode == 2) return kFastStepSeconds;
    if (counter <= 8) return 0.2f - 0.02f * static_cast<float>(counter);
    if (total > 8 && counter < total - 5) return kFastStepSeconds;
    return 0.02f + 0.07f * static_cast<float>(counter - total + 6);
}

void QZ_LayerEventKingTreasure::exploreOneTime() {
    // A result that arrives during a run stays in the manager's queue; onBeginRefresh calls this
    // again when the run is over.
    if (m_animating) return;
    std::vector<p_treaHouse_card> reached;
    if (!house()->getFrontOneTimeExplore(reached)) return;
    m_multiplier = 1;  // a new result counts on its own
    m_reached.swap(reached);
    if (m_reached.empty()) return;
    m_stopIndex = 0;
    // A result may name several cards. The light runs to the first, and onTurnStop sends it on to
    // the others.
    goStart(m_reached[0]);
    updateUINode();
}

void QZ_LayerEventKingTreasure::goStart(const p_treaHouse_card& card) {
    if (card.pos < 1 || card.pos > kCards) return;
    m_stepCounter = 0;
    // The light starts where the last run ended. This line and the step total need the old
    // m_lastStop, so it is changed to the new target after them.
    m_light = m_lastStop;
    m_animating = true;
    // The distance to the card plus 32 or 48 extra steps. From index 3 to position 11 that is 7
    // plus 32, or 39 steps; back from index 10 to position 4 it is -7 plus 32, or 25. The extras
    // have to be whole laps of the board, otherwise the light would stop on the wrong card.
    m_stepTotal = (card.pos - 1) - m_lastStop + 32 + 16 * nextRound();
    m_lastStop = card.pos - 1;
    // The chain runs as actions of this page, which is why stopAllActions is enough to break it
    // off.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstStepSeconds),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerEventKingTreasure::step))));
}

// Moves the light by one card and schedules itself again. The end is tested at the top, so the
// delay of the last step passes before onTurnStop is called.
void QZ_LayerEventKingTreasure::step() {
    if (m_stepCounter >= m_stepTotal) {
        onTurnStop();
        return;
    }
    const float delay = stepDelay(m_stepMode, m_stepCounter, m_stepTotal);
    const int before = ((m_light % kCards) + kCards) % kCards;
    ++m_light;
    const int now = getShownLight();
    showLight(now, true);
    // Cards already won in this result stay lit when the light passes over them. On a board of one
    // card the light would otherwise switch itself off, hence the comparison.
    if (before != now && !m_stopMark[before]) showLight(before, false);
    ++m_stepCounter;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerEventKingTreasure::step))));
}

void QZ_LayerEventKingTreasure::onTurnStop() {
    if (m_reached.size() > 1 && m_stopIndex + 1 < m_reached.size()) {
        // The slow start and finish are kept for the first card; the remaining ones are run at the
        // fast delay until onBeginRefresh sets the mode back.
        m_stepMode = 2;
        const int at = getShownLight();
        // The mark keeps this card lit for the rest of the result. The last card gets none, since
        // the light stays on it anyway.
        m_stopMark[at] = true;
        if (CPropBox* box = getCard(at)) box->visableBlink(true);
        ++m_stopIndex;
        goStart(m_reached[m_stopIndex]);
        return;
    }
    onOneRoundFinished();
}

// Adds one card's text to the list and moves the doubling on. A doubling card sets the multiplier
// to 2 for the card right after it, and that card sets it back to 1, so cards must be passed in
// the order they were reached.
void QZ_LayerEventKingTreasure::addLine(engine::Array* lines, const p_treaHouse_card& card) {
    QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
    if (line) {
        line->setTitle(QZ_TextMgr::getText(kLineTitle));
        // The multiplier is used here before it is changed below, so it is the one left by the
        // card before.
        if (house()->getSampleInfo(card, line, m_multiplier)) lines->addObject(line);
    }
    // Runs even if no line could be made, so the board and the multiplier keep up with the result.
    refreshCard(card.pos);
    m_multiplier = isDoubling(card) ? 2 : 1;
}

void QZ_LayerEventKingTreasure::showLines(engine::Array* lines) {
    // The texts are copied before the list is handed to the message list.
    m_lastLines.clear();
    for (engine::Ref* ref : *lines)
        if (auto* line = dynamic_cast<QZ_MessageTitleWithDetail*>(ref)) m_lastLines.push_back(line->getTitle() + line->getDetail());
    QZ_LayerAllEvent* hub = EventHub::above(this);
    QZ_MessageList::showMessageDetail(lines, kLinesDelay, hub);
}

void QZ_LayerEventKingTreasure::onOneRoundFinished() {
    // The flying pictures are copied from the cards, so this comes before addLine, which redraws
    // those cards with the manager's current contents.
    fly();
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextResultSeconds),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerEventKingTreasure::onBeginRefresh))));
    engine::Array* lines = engine::Array::create();
    for (const p_treaHouse_card& card : m_reached) addLine(lines, card);
    // Tells a skip during the pause that these winnings are already listed. m_animating is still
    // true then, so the skip button works.
    m_linesShown = true;
    showLines(lines);
}

void QZ_LayerEventKingTreasure::fly() {
    for (const p_treaHouse_card& card : m_reached) {
        CPropBox* box = getCard(card.pos - 1);
        if (card.type == p_treaHouse_card::kSpecialSmall) {
            restart(m_pParticle);
            message()->showMessage(QZ_TextMgr::getText(kDoubledText).c_str());
            // A doubling card has no prize of its own to fly, just the particles and a message.
            continue;
        }
        if (card.type != p_treaHouse_card::kPrize || !box) continue;
        engine::Sprite* copy = nullptr;
        if (!box->copyPropSprite(copy) || !copy) continue;
        engine::Node* holder = box_[card.pos - 1];
        // The copy becomes a child of this page and not of the card's box, so the box's origin is
        // converted through world coordinates into the page's.
        engine::Point at = holder ? convertToNodeSpace(holder->convertToWorldSpace(engine::Point(0, 0))) : engine::Point(0, 0);
        copy->setPosition(at);
        addChild(copy, 10);
        // The copy hides and removes itself on arrival, so nothing has to keep track of it.
        copy->runAction(engine::Sequence::create(engine::MoveTo::create(kFlySeconds, engine::Point(kFlyX, kFlyY)),
                                                 engine::Hide::create(), engine::RemoveSelf::create(), nullptr));
    }
}

void QZ_LayerEventKingTreasure::onBeginRefresh() {
    m_reached.clear();
    m_linesShown = false;
    for (int i = 0; i < kCards; ++i) {
        m_stopMark[i] = false;
        if (m_cards[i]) m_cards[i]->visableBlink(false);
        // All the marks of the result go dark, and the light of its last card stays as the start
        // of the next run.
        showLight(i, i == m_lastStop);
    }
    m_stepMode = 1;
    // This has to be false before exploreOneTime, which returns at once while a run is on.
    m_animating = false;
    exploreOneTime();
    // Comes after exploreOneTime, so the buttons fit the new state: hidden if another result has
    // started, back again if the queue was empty.
    onResetWnd();
}

// Puts the board at rest after a run was broken off: the light on the last card of the last
// result, no marks and no blinking. With an empty list the light stays at m_lastStop, which
// goStart had already set to its target.
void QZ_LayerEventKingTreasure::settleAt(const std::vector<p_treaHouse_card>& last) {
    if (!last.empty() && last.back().pos >= 1 && last.back().pos <= kCards) {
        m_lastStop = last.back().pos - 1;
        m_stepCounter = m_lastStop;
        // With counter and total equal, the run counts as finished.
        m_stepTotal = m_lastStop;
        m_light = m_lastStop;
    }
    for (int i = 0; i < kCards; ++i) {
        m_stopMark[i] = false;
        if (m_cards[i]) m_cards[i]->visableBlink(false);
    }
    m_animating = false;
    m_stepMode = 1;
    onResetWnd();
    for (int i = 0; i < kCards; ++i) showLight(i, i == m_lastStop);
}

// Skips the result being played and all those queued behind it, and shows their winnings as one
// list. Since stopAllActions also removes the pending onBeginRefresh, the clearing up is done here
// and in settleAt.
void QZ_LayerEventKingTreasure::passAll() {
    stopAllActions();
    engine::Array* lines = engine::Array::create();
    std::vector<p_treaHouse_card> last = m_reached;
    if (!m_linesShown)  // skipped during the pause after a finished round: its lines are out already
        for (const p_treaHouse_card& card : m_reached) addLine(lines, card);
    std::vector<p_treaHouse_card> reached;
    while (house()->getFrontOneTimeExplore(reached)) {
        // Doubling does not carry over from one result to the next, just as in exploreOneTime.
        m_multiplier = 1;
        for (const p_treaHouse_card& card : reached) addLine(lines, card);
        if (!reached.empty()) last = reached;
        reached.clear();
    }
    m_reached.clear();
    m_linesShown = false;
    settleAt(last);
    showLines(lines);
}

// Every queued result at once, as one list of rewards; the runner is stopped as by the skip.
void QZ_LayerEventKingTreasure::show_hundred_reward() {
    stopAllActions();
    engine::Array* values = engine::Array::create();
    values->retain();  // the multi-box takes the array over
    std::vector<p_treaHouse_card> last = m_reached;
    // A result still being played when the reply comes joins the list, so nothing it won is lost.
    std::vector<p_treaHouse_card> reached = m_linesShown ? std::vector<p_treaHouse_card>() : m_reached;
    bool playing = !reached.empty();
    // On the first pass the result in play is used as it stands: the flag skips the call that
    // would overwrite it with the next one from the queue.
    while (playing || house()->getFrontOneTimeExplore(reached)) {
        // The result in play had its multiplier set to 1 when it was started.
        if (!playing) m_multiplier = 1;
        playing = false;
        for (const p_treaHouse_card& card : reached) {
            if (card.type == p_treaHouse_card::kPrize) {
                // Kinds 1 and 2 hold an id in value and the number in count, while kinds 3 to 5
                // hold the amount itself in value. The doubling therefore goes on a different
                // field for each group: a count of 3 after a doubling card becomes 6.
                const uint32_t count = static_cast<uint32_t>(card.count) * static_cast<uint32_t>(m_multiplier);
                const uint32_t amount = card.value * static_cast<uint32_t>(m_multiplier);
                RewardTempleteValue* v = nullptr;
                switch (card.kind) {
                case 1: v = value(2, card.value & 0xFFFFu, count); break;
                case 2: v = value(1, card.value & 0xFFFFu, count); break;
                // The currency ids do not follow the order of the kinds: 3 gives 21101 and 4 gives
                // 21100.
                case 3: v = value(1, 21101, amount); break;
                case 4: v = value(1, 21100, amount); break;
                case 5: v = value(1, 21102, amount); break;
                // Other kinds add no reward, but the card is still redrawn and still moves the
                // multiplier on.
                default: break;
                }
                if (v) values->addObject(v);
            }
            m_multiplier = isDoubling(card) ? 2 : 1;
            refreshCard(card.pos);
        }
        if (!reached.empty()) last = reached;
        reached.clear();
    }
    m_reached.clear();
    m_linesShown = false;
    // The board is at rest before the popup covers it, and m_animating is off again for the next
    // search.
    settleAt(last);
    EventHub::pushPopup(this, QZ_LayerMultiBoxShow::create(values, false));
}

// --- buttons ---

void QZ_LayerEventKingTreasure::request(void (QZ_KingTreasuresEventManager::*send)()) {
    // The wait message goes up before the request is sent and is taken down by onServerMsgRecv.
    message()->showMessage("", KingTreasuresIds::kWaitSeconds);
    (house()->*send)();
}

// A free search and a single paid one send the same request; the page differs in which button
// group it shows.
void QZ_LayerEventKingTreasure::onFreeTimesClicked(engine::Ref*) { request(&QZ_KingTreasuresEventManager::cs_treaHouse_explore_one); }
void QZ_LayerEventKingTreasure::onSearchOneTimeClicked(engine::Ref*) { request(&QZ_KingTreasuresEventManager::cs_treaHouse_explore_one); }
void QZ_LayerEventKingTreasure::onSearchTenTimesClicked(engine::Ref*) { request(&QZ_KingTreasuresEventManager::cs_treaHouse_explore_ten); }
void QZ_LayerEventKingTreasure::onSearchHundredTimesClicked(engine::Ref*) {
    request(&QZ_KingTreasuresEventManager::cs_treaHouse_explore_hundred);
}
void QZ_LayerEventKingTreasure::onRefreshCliecked(engine::Ref*) { request(&QZ_KingTreasuresEventManager::cs_treaHouse_refresh); }
void QZ_LayerEventKingTreasure::onGetRewardClicked(engine::Ref*) { request(&QZ_KingTreasuresEventManager::cs_treaHouse_get_rank_Reward); }

void QZ_LayerEventKingTreasure::onRankBarClicked(engine::Ref*) {
    // Rank information is listened for from the press until its reply, unlike the replies
    // registered in init. The registration precedes the request so that the reply is not missed.
    SocketClient::getInstance()->registerResponseObject(kRankInfoReply, callfuncND_selector(QZ_LayerEventKingTreasure::onServerMsgRecv),
                                                        this);
    request(&QZ_KingTreasuresEventManager::cs_treaHouse_get_rankInfo);
}

void QZ_LayerEventKingTreasure::onPassAnimationClick(engine::Ref*) {
    if (m_animating) passAll();
}

void QZ_LayerEventKingTreasure::onTreasureBox(int index) {
    // Boxes count from 0 here and from 1 in the manager.
    if (house()->getIsBoxOpened(index + 1)) {
        message()->showMessage(QZ_TextMgr::getText(kBoxOpenedText).c_str());
        return;
    }
    // The reply that opens a box is matched to it through this index, so it is stored before the
    // popup appears.
    m_lastBox = index;
    pushOnHub(QZ_LayerKingBoxInfo::create(index), "box");
}

void QZ_LayerEventKingTreasure::pushOnHub(QZ_LayerWindow* popup, const char* what) {
    if (!popup) return;
    if (QZ_LayerAllEvent* hub = EventHub::above(this))
        hub->pushLayer(popup, false);
    else
        engine::log("QZ_LayerEventKingTreasure: no events hub, the %s popup is not shown", what);
}

// Each reply starts with u8 result (13024: no fields; 13003: u8 state); the manager reads the rest.
void QZ_LayerEventKingTreasure::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // The wait message goes for any reply, also one that reports a failure, so a refused request
    // does not leave the page covered.
    message()->removeALLMessage();
    // Handled before the result is read, because this push begins with the stage and a value other
    // than 1 would be taken for a failure.
    if (number == kRewardStagePush) {
        updateUINode();
        return;
    }
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // Placed ahead of the result check, so a failed reply ends the registration too.
    if (number == kRankInfoReply) SocketClient::getInstance()->unregisterResponseObject(kRankInfoReply, this);
    if (result != 1) return;
    switch (number) {
    case kGetListReply:
        refreshAllCards();
        updateUINode();
        return;
    case kExploreOneReply:
    // The manager has already queued the result; if the light is still running, this call does
    // nothing and the result waits its turn.
    case kExploreTenReply: exploreOneTime(); return;
    case kExploreHundredReply:
        show_hundred_reward();
        updateUINode();
        return;
    case kRefreshReply: refreshAllCards(); return;
    case kOpenBaseBoxReply:
        // On the hub (else the main screen's window): a popup inside the page would turn with the pager.
        if (QZ_RewardData* reward = house()->getRewardDataByIndex(m_lastBox)) reward->showReward(EventHub::above(this), 0);
        updateOpenedBoxes();
        return;
    case kRankInfoReply: {
        updateLabels();
        updateMenuItem();
        QZ_LayerAllEvent* hub = EventHub::above(this);
        if (!hub) {
            engine::log("QZ_LayerEventKingTreasure: no events hub, the rank popup is not shown");
            return;
        }
        // The ranking is added as a tagged child of the hub instead of through pushLayer.
        if (QZ_LayerKingStoreHouseRank* rank = QZ_LayerKingStoreHouseRank::create()) hub->addChild(rank, 0, kHubPopupTag);
        return;
    }
    case kRankRewardReply:
        if (QZ_RewardData* reward = house()->getRankReward()) reward->showReward(EventHub::above(this), 0);
        // The full redraw also disables the reward button once the manager has it down as taken.
        onResetWnd();
        return;
    default: return;
    }
}
