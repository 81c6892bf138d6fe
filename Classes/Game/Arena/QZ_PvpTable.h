// The PvP ranking screen (PvP screen 31): the ladder, the PvP reports and the first-eight reports
// under three tabs, with the challenges left and the count-down to the next one.
#pragma once

#include <cstdint>

#include "Game/Arena/PvpReplayInfo.h"
#include "Game/Arena/QZ_ReportBoxDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class LabelFX;
class SerBuffer;
namespace engine {
class MenuItemImage;
class SpriteFrame;
}

// Layout "gui_main_pvprp_1": tabs "Scramble" (ladder, 0), "Report" (the PvP reports, 1) and
// "ReportTop8" (first eight, 2), labels "MailNum", "rest_count" and "rest_recovery", the content
// area "m_pContainer" and the unread badge "m_pNodeMailNum". It opens on the ladder tab.
//
// The table made last is the current table (cleared only by its own destruction); the fight
// scene's replay button asks it for the selected first-eight report again. It owns the first-eight
// messages (10806/10807, 10809/10810); 10802 is registered only while a ladder list is awaited, and
// a list or report reply that comes after the player left its tab leaves the other tab's content.
class QZ_PvpTable : public QZ_LayerWindow, public engine::SelectorResolver, public QZ_ReportBoxDelegate {
public:
    enum Tab { kTabLadder = 0, kTabReports = 1, kTabTopEight = 2 };
    static constexpr float kWait = 15.0f;
    static constexpr int kUnreadShown = 99;

    static QZ_PvpTable* create(bool flag);
    ~QZ_PvpTable() override;
    using QZ_LayerWindow::init;
    virtual bool init(bool flag);
    QZ_DECLARE_LAYOUT_BINDING();

    static QZ_PvpTable* getCurrentInstance();

    void onEnter() override;
    void onResetWnd() override;
    void timeTick(float dt);
    void OnClickScramble(engine::Ref* sender);
    void OnClickReport(engine::Ref* sender);
    void OnClickReportTop8(engine::Ref* sender);

    // Registers 10807, sends 10806 and shows the wait mask.
    void cs_pvp_get_first_eight_replays();
    // Request 10809: u64 replay id (reply 10810); no wait mask.
    void cs_pvp_eight_replay(uint64_t replayID);
    void onReplayClicked(QZ_NodeReportBox* row) override;
    void onBeatBackClicked(QZ_NodeReportBox* row) override;
    // The selected report's replay again (the fight scene's replay button, replay type 3).
    void rePlaySelectTop8Report();
    void onServerMsgRecv(engine::Node* node, void* data);

    int getTab() const { return m_tab; }
    const p_pvp_replay_info& getSelectedReport() const { return m_selected; }
    engine::Node* getContainer() const { return m_pContainer; }

protected:
    QZ_PvpTable();

private:
    void sc_pvp_get_list();
    void sc_pvp_get_first_eight_replays(SerBuffer* buffer);
    void sc_pvp_eight_replay(SerBuffer* buffer);
    // Replaces the content area's children; the old ones are destroyed after the frame.
    void showContent(engine::Node* content);
    void showRestCount();
    void listen(uint16_t number);

    int m_tab = kTabReports;
    p_pvp_replay_info m_selected;
    LabelFX* m_pMailNum = nullptr;
    LabelFX* m_pRestCount = nullptr;
    LabelFX* m_pRestRecovery = nullptr;
    engine::MenuItemImage* m_pTabs[3] = {};
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pNodeMailNum = nullptr;
    // The normal and the selected frame of each tab.
    engine::SpriteFrame* m_frames[3][2] = {};
};
