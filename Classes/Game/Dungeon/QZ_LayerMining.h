// The mining map: six mine places, the counters and countdowns, and the way to the own mine, the
// buff offer, the reports and the help.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class MenuItemSprite;
}

// Layout "ccbfiles/gui_main_mining.ccbi". The manager (registered at login) has read each reply
// first. Markers hang on "m_pMinePlace0" to "m_pMinePlace5" with tag 100: the own mine on place
// 0, the others in list order. The countdown ticks run every second; a scheduler tick (dt >= 0)
// that finds its end passed stops and asks for the mine info once, a direct call (-1) never. The
// map's refresh lock lives in the manager, so it survives reopening.
class QZ_LayerMining : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_mining.ccbi";
    static constexpr int kPlaces = 6;
    static constexpr int kMarkerTag = 100;
    static constexpr int kRefreshLockSeconds = 30;

    static QZ_LayerMining* create();
    ~QZ_LayerMining() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Set by the PvP container: no explore toast.
    bool getQuiet() const { return m_quiet; }
    void setQuiet(bool quiet) { m_quiet = quiet; }

    void onResetWnd() override;
    void refreshMines();
    void updateMines();
    void refreshLabels();
    void refreshBuffLabels();
    void digTimeTick(float dt);
    void buffTimeTick(float dt);
    void exploreTimeTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);

    void onMineRefreshBtnClick(engine::Ref* sender, unsigned event);
    void onMineBufBtnClick(engine::Ref* sender, unsigned event);
    void onMineDigBtnClick(engine::Ref* sender, unsigned event);
    void onHelpClick(engine::Ref* sender);
    void onMineAreaBtnClick(engine::Ref* sender);
    void onFightReportBtnClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);

    // "mm:ss" below an hour, else "h:mm:ss"; negative counts as 0.
    static std::string countdownText(int seconds);
    engine::Node* getPlace(int index) const { return index >= 0 && index < kPlaces ? m_pMinePlace[index] : nullptr; }

private:
    QZ_LayerMining() = default;
    // The countdown of a finish time into the label; true when it ended on a scheduler tick.
    bool countdown(int finish, engine::LabelTTF* label, float dt);

    bool m_quiet = false;
    engine::ControlButton* m_pMineDigBtn = nullptr;
    engine::ControlButton* m_pMineBufBtn = nullptr;
    engine::ControlButton* m_pMineRefreshBtn = nullptr;
    engine::MenuItemSprite* m_pMineAreaBtn = nullptr;
    engine::MenuItemSprite* m_pFightReportBtn = nullptr;
    engine::LabelTTF* m_pLabelMineBufTime = nullptr;
    engine::LabelTTF* m_pMineDigTime = nullptr;
    engine::LabelTTF* m_pLabelRemainAttackNum = nullptr;
    engine::LabelTTF* m_pLabelRemainDigNum = nullptr;
    engine::Node* m_pNodeNewHistNum = nullptr;
    engine::LabelTTF* m_pLabelHistNumber = nullptr;
    engine::Node* m_pMinePlace[kPlaces] = {};
};
