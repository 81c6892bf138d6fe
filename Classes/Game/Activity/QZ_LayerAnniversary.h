// The anniversary screen: a row of activity buttons above a strip of pages, one per open activity.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Layer;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/gui_main_event_1.ccbi". The pages (red packets, wish tree, exchange, welfare;
// as wide as "m_pNodeScroller") lie side by side in a horizontal scroll view that only this screen
// moves: its targeted touch handler (priority 0, swallowing) claims a touch that begins inside
// "m_pNodeScroller" while no page move runs, and a touch that ends 20 points or more to the left
// shows the next page, to the right the previous one, sliding 1 s and locked for 1.2 s. The main
// scene's role header stays hidden while the screen lives. 17807 rebuilds the row and the pages
// at page 1 and closes the screen when nothing is open any more.
class QZ_LayerAnniversary : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_event_1.ccbi";
    static constexpr int kTouchPriority = 0;
    static constexpr float kSwipeDistance = 20.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kLockSeconds = 1.2f;
    static constexpr float kSecondHide = 1.0f;

    static QZ_LayerAnniversary* create();
    ~QZ_LayerAnniversary() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The button row and the page strip from the manager's open activities.
    void initTable();
    void initScroll();
    // A button's page: a wish page redrawn, shown at once.
    void changePageByIndex(int index);
    // A swipe of dx points: one page on or back within 1 .. pageCount.
    void adjustScrollView(float dx);
    void actionCallback();
    void tickHide(float dt);
    static void showMainMenu();
    static void hideMainMenu();
    void onServerMsgRecv(engine::Node* node, void* data);
    void onTeamClick(engine::Ref* sender);

    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    bool getCanSlide() const { return m_canSlide; }
    engine::ScrollView* getPageView() const { return m_pageView; }
    engine::ScrollView* getButtonView() const { return m_buttonView; }
    // The page at that index of the strip, or none.
    engine::Node* getPage(int index) const;

private:
    QZ_LayerAnniversary();
    using QZ_LayerWindow::init;
    bool init() override;
    // The strip's offset of the current page.
    engine::Point pageOffset() const;

    engine::Node* m_pNodeNaveigation = nullptr;
    engine::Node* m_pNodeShow = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::LabelTTF* m_pGold = nullptr;
    engine::LabelTTF* m_pReputation = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    int m_pageCount = 0;
    int m_currentPage = 1;
    bool m_canSlide = true;
    engine::Point m_touchStart;
    engine::Point m_touchEnd;
    engine::Size m_buttonSize;
    engine::ScrollView* m_buttonView = nullptr;  // a child of the navigation node
    engine::ScrollView* m_pageView = nullptr;    // a child of the scroller node
    engine::Layer* m_container = nullptr;        // retained: the pages
};
