// The unrivaled mode's main screen: the dungeon map, the guild ranks in its place, help and close.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine
class QZ_LayerUnrivaledRank;

// Layouts "gui_main_unrivalled" and the map "obj_unrivalledmap" (slots "chapter01" to "chapter30",
// one marker each for the first 30 table rows). Every button is ignored while the dungeon popup is
// open. Listens to 15704 (refresh), 15712 (a box while shown) and 15715 (the ranks).
class QZ_LayerUnrivaledChapter : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    enum ViewMode : uint8_t { kMap = 0, kRanks = 2 };

    static QZ_LayerUnrivaledChapter* create();
    ~QZ_LayerUnrivaledChapter() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void onCloseClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);
    void onDetailClick(engine::Ref* sender);

    uint8_t getViewMode() const { return m_viewMode; }
    engine::ScrollView* getMapView() const { return m_mapView; }
    QZ_LayerUnrivaledRank* getRankList() const { return m_rankList; }
    // The map slot of number n (1 to 30), or none.
    engine::Node* getSlot(int n) const { return n >= 1 && n <= 30 ? m_pChapter[n - 1] : nullptr; }

private:
    QZ_LayerUnrivaledChapter() = default;
    void onServerMsgRecv(engine::Node* node, void* data);
    void showRanks();
    void backToMap();
    void removeRankList();

    uint8_t m_viewMode = kMap;
    engine::ScrollView* m_mapView = nullptr;  // a child of "myScollerView"
    QZ_LayerUnrivaledRank* m_rankList = nullptr;  // a child of "m_pNodeRank" while the ranks show
    engine::Node* m_pChapter[30] = {};
    engine::Node* m_pChapter1 = nullptr;
    engine::Node* worldMap = nullptr;
    engine::Node* myScollerView = nullptr;
    engine::Node* m_pNodeChapter = nullptr;
    engine::Node* m_pNodeRank = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pNodeDetail = nullptr;
    engine::LabelTTF* m_pDetail = nullptr;
};
