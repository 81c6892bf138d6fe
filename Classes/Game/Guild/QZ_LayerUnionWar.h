// The guild war's sign-up screen before and during sign-up, and its result screen after the
// fighting phase.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_GuildMemberTemplete;
namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}

// Layout "ccbfiles/gui_coalitionlist_warfare.ccbi". Opened by the hub in its place; registered for
// 13504, 13516 and 13524 while it lives. Every redraw and the 2 s tick (scheduled while the server
// time is before randomEndTime) re-evaluate the phase; the fighting phase closes the screen once
// and asks for the fighter list, on whose reply the hub opens the war map.
class QZ_LayerUnionWar : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_warfare.ccbi";
    static constexpr float kTickSeconds = 2.0f;

    static QZ_LayerUnionWar* create();
    QZ_LayerUnionWar();
    ~QZ_LayerUnionWar() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;

    void onCloseClick(engine::Ref* sender);
    void onSignClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);
    void tickToResult(float dt);
    void onServerMsgRecv(engine::Node* node, void* response);

    bool getCanSign() const { return m_canSign; }

private:
    void drawResults();
    // Stops the tick, closes the screen and asks for the fighter list; once.
    void changeStatus();
    const QZ_GuildMemberTemplete* ownMember() const;

    bool m_canSign = false;
    bool m_statusChanged = false;
    engine::LabelTTF* m_pPreStart = nullptr;
    engine::LabelTTF* m_pPreEnd = nullptr;
    engine::LabelTTF* m_pWarTime = nullptr;
    engine::LabelTTF* m_pResultTime = nullptr;
    engine::Node* m_pNodePre = nullptr;
    engine::Node* m_pNodePreSign = nullptr;
    engine::Node* m_pNodePreSigned = nullptr;
    engine::Node* m_pReport = nullptr;
    engine::LabelTTF* m_pUnionName1 = nullptr;
    engine::LabelTTF* m_pGetStar1 = nullptr;
    engine::LabelTTF* m_pUnionName2 = nullptr;
    engine::LabelTTF* m_pGetStar2 = nullptr;
    engine::LabelTTF* m_pLabelScore = nullptr;
    engine::LabelTTF* m_pLabelNowScore = nullptr;
    engine::LabelTTF* m_pLabelRank = nullptr;
    engine::Menu* m_pNodeSign = nullptr;
    engine::Node* m_pNodeWin = nullptr;
    engine::Node* m_pNodeFail = nullptr;
    engine::Node* m_pNodeEqual = nullptr;
    engine::Sprite* m_pSpriteBattle = nullptr;
    engine::Sprite* m_pSpriteResult = nullptr;
    engine::Sprite* m_pSpritePre = nullptr;
};
