// The chapter maps' one design: a vertically scrolling world map with a place node per chapter.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

class QZ_ChapterSet;
namespace engine {
class MenuItemImage;
class ScrollView;
}

// The frame layout holds the three set tabs and the scroll area, the map layout the picture and
// the 19 anchors; a chapter goes under the anchor of its Pos. The resting scroll position is kept
// in the map's settings key across visits. Tabs below the target set's level limit show
// "10000220"; otherwise they ask the enclosing hub for the target screen.
class QZ_LayerChapterMap : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public engine::ScrollViewDelegate {
public:
    // What a map is made of.
    struct Design {
        const char* mapLayout;
        int setKind;           // QZ_ChapterManager::SetKind
        int nodeType;          // place kind of the chapters
        const char* hardTab;   // the hard tab's member name ("m_pHartBt" on the normal map)
        bool chapterMarker;    // the current-chapter marker follows the current chapter
        const char* settingKey;
    };

    ~QZ_LayerChapterMap() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void onNormalClick(engine::Ref* sender);
    void onAdvanceClick(engine::Ref* sender);
    void onHardClick(engine::Ref* sender);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getAnchor(int pos) const { return pos >= 1 && pos <= 19 ? m_pChapter[pos - 1] : nullptr; }
    engine::Node* getMarker() const { return m_marker.get(); }

protected:
    explicit QZ_LayerChapterMap(const Design& design) : m_design(design) {}
    bool init() override;
    // Below the level limit a toast; otherwise the hub opens the screen.
    void goToSet(engine::Ref* sender, int limit, int screen);

    Design m_design;
    engine::Node* m_pChapter[19] = {};
    engine::Node* m_pChapter1 = nullptr;
    engine::Node* m_pScrollArea = nullptr;
    engine::Node* m_pWorldMap = nullptr;
    engine::MenuItemImage* m_pNormalBt = nullptr;
    engine::MenuItemImage* m_pAdvanceBt = nullptr;
    engine::MenuItemImage* m_pHardBt = nullptr;
    engine::ScrollView* m_scrollView = nullptr;  // a child of the scroll area
    engine::WeakRef<engine::Node> m_marker;
};
