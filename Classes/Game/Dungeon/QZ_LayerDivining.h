// The divining screen: divine, alter or collect the waiting star souls, or divine automatically.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}

// Registered for 13902, 13904, 13906, 13908 and 13910 while it exists (after the data manager). The
// busy flag is set while the "start" timeline runs; a layout without it ends the timeline at once.
class QZ_LayerDivining : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Also loaded by QZ_LayerDiving.
    static constexpr const char* kLayout = "ccbfiles/gui_main_divine.ccbi";
    static constexpr const char* kTimeline = "start";

    static QZ_LayerDivining* create();
    ~QZ_LayerDivining() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // The node argument is ignored; data is the raw message that QZ_Replies::open unpacks.
    void onServerMsgRecv(engine::Node* node, void* data);

    void onDivineClick(engine::Ref* sender, unsigned int event);
    void onChaneLifeClick(engine::Ref* sender, unsigned int event);
    void onCollectClick(engine::Ref* sender, unsigned int event);
    void onDivineAutoClick(engine::Ref* sender, unsigned int event);
    void onDetailClicked(engine::Ref* sender);

    bool isBusy() const { return m_busy; }
    bool isAuto() const { return m_auto; }
    const std::string& getPendingText() const { return m_pending; }

private:
    QZ_LayerDivining();
    void runStart();
    void onStartOver();
    void startCollectAnimation();
    void onCollectOver();
    bool vipTooLow() const;
    void onRechargeClick(engine::Ref* sender);
    void onBoxCloseClick(engine::Ref* sender);

    // Set by runStart and cleared by onStartOver. The wait for a reply is not covered; hidden
    // buttons bridge that time.
    bool m_busy = false;
    // Set by the automatic click and cleared by reply 13910; onStartOver uses it to choose its
    // request.
    bool m_auto = false;
    // Text for the end of the timeline, empty when there is nothing to tell.
    std::string m_pending;
    // Comes from the stored star soul at a collect click, or from the count in reply 13910.
    int m_collectAmount = 0;
    // Flight start and end, read once in init from the layout.
    engine::Point m_starStart;
    engine::Point m_starEnd;
    // May stay null; runStart then goes straight to its end.
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    // This and the pointers below are filled by the binder, stay null if the layout has no such
    // node, and are released in the destructor.
    engine::LabelTTF* m_pStarGerNum = nullptr;
    engine::LabelTTF* m_pGetStarGerNum = nullptr;
    engine::LabelTTF* m_pDiveTime = nullptr;
    engine::Node* m_pNodeSuccess = nullptr;
    engine::Node* m_pNodeFail = nullptr;
    engine::LabelTTF* m_pChangeCost = nullptr;
    engine::LabelTTF* m_pAllChangeCost = nullptr;
    engine::Node* m_pNodeDivine = nullptr;
    engine::Node* m_pNodeChange = nullptr;
    engine::Node* m_pNodeCollect = nullptr;
    engine::Sprite* m_pSpriteAnimStar = nullptr;
    engine::Node* m_pNodeStarEndPos = nullptr;
    engine::Node* m_pVipLimit = nullptr;
};
