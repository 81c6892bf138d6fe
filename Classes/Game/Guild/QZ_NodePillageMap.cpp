/*
 * Builds the station map once and then keeps its nodes in step with the store. Reading the layout
 * collects three lists of anchors, and init fills them from the store's stations, front boss and
 * front chapter. Later store events arrive in refresh, which marks what changed; onResetWnd then
 * updates only the marked kinds, in place. An anchor's position in its list is the index that the
 * centring methods take, so the lists must keep their binding order. Centring moves the map's
 * parent, not the map itself.
 */
#include "Game/Guild/QZ_NodePillageMap.h"

#include <cstdio>
#include <cstring>

#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodeBaseInfo.h"
#include "Game/Guild/QZ_NodePillageBossAndChapter.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/actions/MoveTo.h"

namespace {
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
constexpr float kMove = 0.25f;

// The number after the prefix when the name is the prefix and a number in [1, last].
bool anchorName(const std::string& name, const char* prefix, int last) {
    // With prefix "family" and last 55, "family55" passes, while "family", "family05" and
    // "family56" are refused.
    size_t n = std::strlen(prefix);
    if (name.size() <= n || name.compare(0, n, prefix) != 0) return false;
    int number = 0;
    for (size_t i = n; i < name.size(); ++i) {
        // Testing the number before each further digit keeps a long run of digits from overflowing
        // the int: with last 3, "boss123" reaches 12 and stops at the third digit.
        if (name[i] < '0' || name[i] > '9' || number > last) return false;
        number = number * 10 + (name[i] - '0');
    }
    return name[n] != '0' && number >= 1 && number <= last;
}

// The anchor of the location of that id, or none (as its index).
engine::Node* anchorFor(const std::vector<engine::Node*>& anchors, uint32_t id, uint8_t& index) {
    // The table may name a place that the layout has no anchor for, so the index is checked at
    // both ends before use. On failure the caller's index stays untouched.
    int at = store()->findLocationById(QZ_GuildPillageData::kLocationStation, id);
    if (at < 0 || static_cast<size_t>(at) >= anchors.size()) return nullptr;
    index = static_cast<uint8_t>(at);
    return anchors[static_cast<size_t>(at)];
}

// Only the front boss counts: when it has no hit points left the map shows none, even if further
// entries follow.
const pillageBoss* liveBoss() {
    const auto& bosses = store()->getBosses();
    return !bosses.empty() && bosses.front()->hp > 0 ? bosses.front().get() : nullptr;
}

// As with the boss, only the front entry is looked at; once its reward is taken no chapter is
// shown.
const p_pillageChapter* openChapter() {
    const auto& chapters = store()->getChapters();
    return !chapters.empty() && !chapters.front()->rewardTaken ? chapters.front().get() : nullptr;
}

// Returns null when no child has the wanted type. The walk over the children is over before a
// caller removes the node it got, so the child list does not change under the loop.
template <class T>
T* firstChildOf(engine::Node* anchor) {
    for (engine::Ref* child : *anchor->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

// The boss or chapter on its anchors: emptied when rebuilt, else the node refreshed while the
// record lives and removed when it is gone; a record without a node gets one on the anchor of its
// id, which becomes the kind's anchor index.
template <class Record>
void placeOn(const std::vector<engine::Node*>& anchors, Record* live, uint32_t id, int kind, bool rebuild,
             uint8_t& index) {
    // Set when an existing node took the record, which stops a second node from being made below.
    // A rebuild leaves it false, so a living record gets a fresh node.
    bool refreshed = false;
    for (engine::Node* anchor : anchors) {
        if (rebuild) {
            anchor->removeAllChildrenWithCleanup(true);
            continue;
        }
        auto* node = firstChildOf<QZ_NodePillageBossAndChapter>(anchor);
        if (!node) continue;
        if (live) {
            node->setData(live);
            refreshed = true;
        } else {
            node->removeFromParentAndCleanup(true);
        }
    }
    if (!live || refreshed) return;
    uint8_t at = QZ_NodePillageMap::kNone;
    engine::Node* anchor = anchorFor(anchors, id, at);
    if (!anchor) return;
    if (auto* node = QZ_NodePillageBossAndChapter::create(kind)) {
        node->setData(live);
        // The record's id becomes the child's tag.
        anchor->addChild(node, 0, static_cast<int>(id));
    }
    index = at;
}
}  // namespace

QZ_NodePillageMap* QZ_NodePillageMap::create() {
    auto* map = new QZ_NodePillageMap();
    return engine::autoreleasedIfInit(map, map->init());
}

QZ_NodePillageMap::QZ_NodePillageMap() {
    // Registering in the constructor pairs with the destructor, so a map whose init fails is
    // unregistered too.
    store()->registDelegate(this, dispach_selector(QZ_NodePillageMap::refresh),
                            {plgDelegateTypeHeadChanged, plgDelegateTypeGarrisonInfo, plgDelegateTypeBossInfo,
                             plgDelegateTypeChapterRefresh});
}

QZ_NodePillageMap::~QZ_NodePillageMap() {
    // Asks exists() first so that getInstance is not called during teardown when the store is
    // already gone.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    for (auto* list : {&m_chapters, &m_bosses, &m_stations})
        for (engine::Node* n : *list) n->release();
    engine::safeRelease(worldMap);
}

bool QZ_NodePillageMap::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (worldMap) {
        // The scaled size is what centring needs: a node 1000 wide at scale 1.5 counts as 1500.
        engine::Size s = worldMap->getContentSize();
        m_mapSize = engine::Size(s.width * worldMap->getScaleX(), s.height * worldMap->getScaleY());
    }
    placeStations(true);
    placeBoss(true);
    placeChapter(true);
    // The flags start with every kind set. Clearing them here keeps the next onResetWnd from
    // repeating work just done, and m_placed switches later passes from rebuilding to refreshing.
    m_dirtyFlags = 0;
    m_placed = true;
    return true;
}

bool QZ_NodePillageMap::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("worldMap", engine::Node*, worldMap);
    std::vector<engine::Node*>* list = nullptr;
    if (anchorName(memberName, "chapter", kChapterAnchors))
        list = &m_chapters;
    else if (anchorName(memberName, "boss", kBossAnchors))
        list = &m_bosses;
    else if (anchorName(memberName, "family", kStationAnchors))
        list = &m_stations;
    if (!list || !node) return false;
    // This reference is given back in the destructor. The list's order fixes the index, whatever
    // the number in the name: if "boss2" is bound first, it has index 0.
    node->retain();
    list->push_back(node);
    return true;
}

engine::SEL_MenuHandler QZ_NodePillageMap::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePillageMap::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodePillageMap::refresh(int type, SerBuffer*) {
    switch (type) {
        case plgDelegateTypeGarrisonInfo: m_dirtyFlags |= kDirtyStations; break;
        case plgDelegateTypeBossInfo: m_dirtyFlags |= kDirtyBoss; break;
        case plgDelegateTypeChapterRefresh: m_dirtyFlags |= kDirtyChapter; break;
        case plgDelegateTypeHeadChanged: {
            pillageBase* own = store()->getOwnStation();
            // An own index still at kNone, 255, is normally turned away by the size test, as there
            // are 55 station names. A head change touches just this one node, so it marks nothing
            // and returns without calling dirty().
            if (!own || m_ownIndex >= m_stations.size()) return;
            if (auto* node = firstChildOf<QZ_NodeBaseInfo>(m_stations[m_ownIndex])) node->setData(own);
            return;
        }
        default: return;
    }
    dirty();
}

void QZ_NodePillageMap::onResetWnd() {
    if (m_dirtyFlags & kDirtyStations) placeStations(!m_placed);
    if (m_dirtyFlags & kDirtyBoss) placeBoss(!m_placed);
    if (m_dirtyFlags & kDirtyChapter) placeChapter(!m_placed);
    m_dirtyFlags = 0;
}

void QZ_NodePillageMap::placeStations(bool rebuild) {
    const auto& stations = store()->getStations();
    if (!rebuild) {
        // Later lists refresh the nodes in place by rank.
        for (engine::Node* anchor : m_stations) {
            auto* node = firstChildOf<QZ_NodeBaseInfo>(anchor);
            if (!node) continue;
            // A node whose rank is no longer in the list is removed; if two stations shared a
            // rank, the later one would win.
            pillageBase* match = nullptr;
            for (const auto& s : stations)
                if (static_cast<int>(s->rank) == node->getGuildIdx()) match = s.get();
            if (match)
                node->setData(match);
            else
                node->removeFromParentAndCleanup(true);
        }
        return;
    }
    for (engine::Node* anchor : m_stations) anchor->removeAllChildrenWithCleanup(true);
    for (const auto& s : stations) {
        uint8_t index = kNone;
        engine::Node* anchor = anchorFor(m_stations, s->rank, index);
        if (!anchor) continue;
        if (QZ_NodeBaseInfo* node = QZ_NodeBaseInfo::create(s.get())) anchor->addChild(node, 0, static_cast<int>(s->rank));
        // Compares addresses, not ranks: the own station is the very object the store hands out. A
        // station without an anchor never gets here, so the own index then stays as it was.
        if (s.get() == store()->getOwnStation()) m_ownIndex = index;
    }
}

void QZ_NodePillageMap::placeBoss(bool rebuild) {
    // The cast is needed because setData takes a non-const record.
    pillageBoss* boss = const_cast<pillageBoss*>(liveBoss());
    // The 0 passed without a boss is never looked up, since placeOn returns before the search when
    // there is no record.
    placeOn(m_bosses, boss, boss ? boss->bossId : 0, QZ_NodePillageBossAndChapter::kBoss, rebuild, m_bossIndex);
}

void QZ_NodePillageMap::placeChapter(bool rebuild) {
    p_pillageChapter* chapter = const_cast<p_pillageChapter*>(openChapter());
    placeOn(m_chapters, chapter, chapter ? chapter->chapterId : 0, QZ_NodePillageBossAndChapter::kChapter, rebuild,
            m_chapterIndex);
}

void QZ_NodePillageMap::moveToAnchor(QZ_NodePillageMap* map, const std::vector<engine::Node*>& anchors, uint8_t index,
                                     bool immediate) {
    if (index == kNone || index >= anchors.size()) return;
    map->moveToMid(anchors[index], immediate);
}

void QZ_NodePillageMap::moveTargetBaseToMid(uint8_t index, bool immediate) {
    moveToAnchor(this, m_stations, index, immediate);
}
void QZ_NodePillageMap::moveTargetBossToMid(uint8_t index, bool immediate) { moveToAnchor(this, m_bosses, index, immediate); }
void QZ_NodePillageMap::moveTargetChapterToMid(uint8_t index, bool immediate) {
    moveToAnchor(this, m_chapters, index, immediate);
}

void QZ_NodePillageMap::moveToMid(engine::Node* node, bool immediate) {
    engine::Node* holder = getParent();
    if (!node || !holder) return;
    // Adds the holder's offset to the anchor's: an anchor at x 300 under a holder at x -100 gives
    // 200.
    engine::Point place = node->getPosition() + holder->getPosition();
    engine::Point target = PillageKit::centredOn(place, holder->getPosition(),
                                                 engine::Director::getInstance()->getWinSize(), m_mapSize);
    // A move still running would go on setting the position and override the new one, even in the
    // immediate case. This ends every other action on the holder as well.
    holder->stopAllActions();
    if (immediate)
        holder->setPosition(target);
    else
        holder->runAction(engine::MoveTo::create(kMove, target));
}
