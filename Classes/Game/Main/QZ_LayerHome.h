// The home screen: the scrolling homeland map.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Scale9Sprite;
class ScrollView;
}
class QZ_NodeHome;

// Pushed in place of the screen that opened it (the router's group 12, the main layer's channel
// 57); its close button goes back to the main screen through the router. Redrawing it (and
// dirtyListNode, which the achievement screen calls when it closes back onto it) marks the map
// dirty so that its dots are computed again.
class QZ_LayerHome : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_homeland.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerHome)
    ~QZ_LayerHome() override;
    bool init() override;
    void onResetWnd() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void initScroll();
    void dirtyListNode();
    // The bounty, mining and terrace buildings' clicks (the router's screens 54, 56 and 55).
    void goWanted();
    void goMining();
    void goTerrace();
    void onCloseClick(engine::Ref* sender);

    QZ_NodeHome* getNodeHome() const { return m_nodeHome.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }

private:
    engine::Node* m_pScroll = nullptr;
    engine::Scale9Sprite* m_pScroBg = nullptr;
    engine::WeakRef<engine::ScrollView> m_scrollView;
    engine::WeakRef<QZ_NodeHome> m_nodeHome;
};
