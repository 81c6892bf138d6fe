// The extreme challenge's division table: one division per page, paged by vertical swipes.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ScrollView;
}

// Layout "gui_main_legionbattle01"; the pages (QZ_NodeExtremeRankIntro, as large as
// "m_pNodeScroll") stacked in a vertical scroll view that touches do not scroll, the first row on
// top. Opens on the player's division. Targeted touches at priority -128, swallowed: a touch that
// begins inside "m_pNodeScroll" and ends 20 points or more lower shows the previous division, higher
// the next; the page slides in 1.0 s and touches are refused for 1.2 s from the swipe.
class QZ_LayerExtremeRankIntro : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kSwipeDistance = 20.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kLockSeconds = 1.2f;

    static QZ_LayerExtremeRankIntro* create();
    ~QZ_LayerExtremeRankIntro() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Lays the pages in the scroll view and shows the player's division.
    void initScroll();
    // Turns the page after a swipe of dy points (up is positive).
    void adjustScrollView(float dy);

    void onCloseClick(engine::Ref* sender);

    int getPage() const { return m_page; }
    bool acceptsTouches() const { return m_ready; }
    engine::ScrollView* getScrollView() const { return m_scroll; }

private:
    QZ_LayerExtremeRankIntro() = default;
    void onPageSettled();
    engine::Point pageOffset() const;

    engine::Node* m_pNodeScroll = nullptr;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pNodeScroll
    engine::Size m_pageSize;
    int m_rows = 0;
    int m_page = 1;
    bool m_ready = true;
    engine::Point m_touchStart;
};
