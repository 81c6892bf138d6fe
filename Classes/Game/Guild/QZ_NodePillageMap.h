// The garrison's station map: a station node on each station's anchor, the current boss and
// chapter on theirs, kept current as the store's lists change.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class SerBuffer;

// Layout "ccbfiles/obj_worldmap5.ccbi": "worldMap" sizes the map; anchors "chapter1"-"4",
// "boss1"-"3" and "family1"-"55" are indexed in the order the layout hands them over. Every kind
// takes its anchor index from the station position table (location kind 2); a missing id gives
// anchor 0 and an index past the anchors places nothing. Registers delegates 2, 7, 8 and 12.
// The map lives in the main screen's "m_pMap", which the centring moves.
class QZ_NodePillageMap : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_worldmap5.ccbi";
    static constexpr uint8_t kNone = 255;
    static constexpr int kChapterAnchors = 4, kBossAnchors = 3, kStationAnchors = 55;
    enum Dirty { kDirtyBoss = 1, kDirtyChapter = 2, kDirtyStations = 4 };

    static QZ_NodePillageMap* create();
    QZ_NodePillageMap();
    ~QZ_NodePillageMap() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);

    // Each centres on the anchor of that index among its kind; 255 (or an index past the
    // anchors) does nothing.
    void moveTargetBaseToMid(uint8_t index, bool immediate);
    void moveTargetBossToMid(uint8_t index, bool immediate);
    void moveTargetChapterToMid(uint8_t index, bool immediate);
    // Moves the map's holder so that the node comes to the window's centre (held within the map).
    void moveToMid(engine::Node* node, bool immediate);

    engine::Size getMapSize() const { return m_mapSize; }
    uint8_t getOwnIndex() const { return m_ownIndex; }
    uint8_t getBossIndex() const { return m_bossIndex; }
    uint8_t getChapterIndex() const { return m_chapterIndex; }
    const std::vector<engine::Node*>& getStationAnchors() const { return m_stations; }
    const std::vector<engine::Node*>& getBossAnchors() const { return m_bosses; }
    const std::vector<engine::Node*>& getChapterAnchors() const { return m_chapters; }

private:
    void placeStations(bool rebuild);
    void placeBoss(bool rebuild);
    void placeChapter(bool rebuild);
    static void moveToAnchor(QZ_NodePillageMap* map, const std::vector<engine::Node*>& anchors, uint8_t index,
                             bool immediate);

    engine::Size m_mapSize;
    std::vector<engine::Node*> m_chapters, m_bosses, m_stations;  // retained, binding order
    uint8_t m_ownIndex = kNone, m_bossIndex = kNone, m_chapterIndex = kNone;
    int m_dirtyFlags = kDirtyBoss | kDirtyChapter | kDirtyStations;
    bool m_placed = false;
    engine::Node* worldMap = nullptr;
};
