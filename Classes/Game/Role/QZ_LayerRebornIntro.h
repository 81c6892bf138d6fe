// The rebirth overview: one page per rebirth, paged by horizontal swipes.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class RebornTemplete;
namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
}

// Layout "ccbfiles/gui_reincarnated_infomation.ccbi"; the pages (QZ_NodeRebornIntro, as wide and
// high as "m_pNodeScroll") side by side in a horizontal scroll view that touches do not scroll.
// Targeted touches at priority -128, swallowed: a touch that begins inside "m_pNodeScroll" and
// ends 20 points or more to the left shows the next page, to the right the previous one; the page
// slides in 1.0 s and touches are refused for 1.2 s from the swipe.
class QZ_LayerRebornIntro : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_reincarnated_infomation.ccbi";
    static constexpr int kTouchPriority = -128;
    static constexpr float kSwipeDistance = 20.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kLockSeconds = 1.2f;

    static QZ_LayerRebornIntro* create();
    ~QZ_LayerRebornIntro() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Lays the pages in the scroll view and starts at the role's rebirth.
    void initScroll();
    // Shows rebirth p (from 1): portrait, frame, number and need text.
    void showPage(int page);
    RebornTemplete* getRebornTemByNum(int k) const;

    void onCloseClick(engine::Ref* sender);

    int getPage() const { return m_page; }
    bool acceptsTouches() const { return m_touchOpen; }
    engine::ScrollView* getScrollView() const { return m_scroll; }

protected:
    QZ_LayerRebornIntro() = default;
    void onPageSettled();

    engine::LabelTTF* m_pLabelCurrentRebornNum = nullptr;
    engine::Sprite* m_pSpritePic = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
    engine::LabelTTF* m_pLabelNeed = nullptr;
    engine::Node* m_pNodeScroll = nullptr;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pNodeScroll
    engine::Size m_pageSize;
    int m_page = 1;
    bool m_touchOpen = true;
    engine::Point m_touchStart;
};
