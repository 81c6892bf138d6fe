// The guild hub: the own guild at a glance, its red dots, and the way into every guild feature.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_02.ccbi". Pushed in the main layer's place (z-order 7); the
// main scene's command bar is hidden while it lives. Most buttons send a feature's request and
// open its screen when the reply comes (pushed in the hub's place, the hub hidden beneath), so the
// hub registers those replies: 13509, 13502, 13513, 13224, 10102, 10702, 13267, 10709, 13220 and
// 16402 while it lives, 13218, 13526, 10707, 14202, 13258 and 14302 from their buttons on. The
// garrison's screens come through the garrison store's delegates 7, 4 and 18. A player who is no
// longer in the guild sees the hub close at its next redraw.
class QZ_LayerGuildMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_02.ccbi";

    static QZ_LayerGuildMain* create();
    QZ_LayerGuildMain();
    ~QZ_LayerGuildMain() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool getHasShowDetail() const { return m_hasShowDetail; }
    virtual void setHasShowDetail(bool v) { m_hasShowDetail = v; }

    void onResetWnd() override;

    // Buttons (the control ones first).
    void onContributionClicked(engine::Ref* sender, unsigned int controlEvent);
    void onStorageClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTechnologyClicked(engine::Ref* sender, unsigned int controlEvent);
    void onWarClicked(engine::Ref* sender, unsigned int controlEvent);
    void onTranscriptClicked(engine::Ref* sender, unsigned int controlEvent);
    void onCloseClick(engine::Ref* sender, unsigned int controlEvent);
    void onSecretShopClicked(engine::Ref* sender, unsigned int controlEvent);
    void onUnrivalledClick(engine::Ref* sender, unsigned int controlEvent);
    void onBaseClick(engine::Ref* sender, unsigned int controlEvent);
    void onRespackClick(engine::Ref* sender, unsigned int controlEvent);
    void onPracticeClick(engine::Ref* sender, unsigned int controlEvent);
    void onShipyardClick(engine::Ref* sender, unsigned int controlEvent);
    void onTeamChangeClicked(engine::Ref* sender);
    void onManagerlicked(engine::Ref* sender);
    void onMemberlicked(engine::Ref* sender);
    void onChatClicked(engine::Ref* sender);
    // Also the guild management popup's way to the ranking.
    void onRankClicked(engine::Ref* sender);
    void onLogClicked(engine::Ref* sender);
    void onHideClick(engine::Ref* sender);
    void onShowClick(engine::Ref* sender);

    void onServerMsgRecv(engine::Node* node, void* response);
    // The garrison store's delegates 7 (base), 4 (trophies) and 18 (force).
    void refresh(int type, SerBuffer* buffer);

    // The experience label's two numbers for level L with the guild's experience (see onResetWnd).
    static void experienceShown(int level, int& shown, int& span);

private:
    bool init() override;
    void registerReply(uint16_t number);
    void showRedDots();
    // The guild war after 13502 with result 1, by the phase the server time is in.
    void enterUnionWar();
    // The ranking of 13526, read from its start: u16 n, n ranker blocks.
    void openRanking(SerBuffer* buffer);
    bool storageFull() const;
    void showStorageFullBox();

    bool m_hasShowDetail = false;

    engine::Node* m_pWarningContribution = nullptr;
    engine::LabelTTF* m_pWarningContributionText = nullptr;
    engine::Node* m_pWarningStorage = nullptr;
    engine::LabelTTF* m_pWarningStorageText = nullptr;
    engine::Node* m_pWarningTechnology = nullptr;
    engine::LabelTTF* m_pWarningTechnologyText = nullptr;
    engine::Node* m_pWarningTranscript = nullptr;
    engine::LabelTTF* m_pWarningTranscriptText = nullptr;
    engine::Node* m_pWarningWar = nullptr;
    engine::LabelTTF* m_pWarningWarText = nullptr;
    engine::LabelTTF* m_pLabelTeamName = nullptr;
    engine::LabelTTF* m_pLabelTeamRank = nullptr;
    engine::LabelTTF* m_pLabelTeamWarGrade = nullptr;
    engine::LabelTTF* m_pLabelCityGet = nullptr;
    engine::LabelTTF* m_pLabelTeamLevel = nullptr;
    engine::LabelTTF* m_pLabelTeamExperience = nullptr;
    engine::LabelTTF* m_pLabelTeamMembers = nullptr;
    engine::LabelTTF* m_pLabelTeamNotice = nullptr;
    engine::Node* m_pChange = nullptr;
    engine::Node* m_pWarningMember = nullptr;
    engine::LabelTTF* m_pWarningMemberText = nullptr;
    engine::Node* m_pWarningManager = nullptr;
    engine::LabelTTF* m_pWarningManagerText = nullptr;
    engine::LabelTTF* m_pMility = nullptr;
    engine::LabelTTF* m_pRice = nullptr;
    engine::Node* m_pCoalitionSecretBtn = nullptr;
    engine::Node* m_pCoalitionScienceBtn = nullptr;
    engine::Node* m_pNodeGuildInfo = nullptr;
    engine::Node* m_pNodeGuildInfoShow = nullptr;
};
