// One first-eight report row: the report's text, its age and the replay button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Arena/PvpReplayInfo.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class RichBox;
namespace engine {
class LabelTTF;
class Menu;
}

// Layout "obj_battlemail_type_1": menus "BeatBack" and "Replay", the label "Time", the rich text's
// place "RichBoxPosition" and the size node "size". Its buttons ask the first ancestor that is a
// QZ_ReportBoxDelegate.
class QZ_NodeReportBox : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeReportBox* create();
    ~QZ_NodeReportBox() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual void onBeatBackClicked(engine::Ref* sender);
    virtual void onReplayClicked(engine::Ref* sender);
    virtual uint64_t getReportUid() const { return m_reportUid; }
    virtual void setReportUid(uint64_t uid) { m_reportUid = uid; }

    // Stores the report and fills the row: the text of "email_content.xml" row 301 with its braces
    // made marks, filled with (first, second, first, value A), the names escaped; then its replay
    // id, the row shown, its age.
    void setReportInfo(const p_pvp_replay_info& report);
    void getReportInfo(p_pvp_replay_info& out) const { out = m_report; }
    const p_pvp_replay_info& getReport() const { return m_report; }
    // The text, top-aligned in "RichBoxPosition" and as tall as it needs.
    void setRichBoxString(const std::string& text);
    // The age in whole days ("30000591"), or "30000590" under a day; a time ahead counts 0 days.
    void setTime(uint32_t time);
    uint32_t getTime() const { return m_time; }
    void setTimeLable(const std::string& text);
    void visableBeatBackMenu(bool visible);
    bool isVisableBeatBackMenu() const;
    void visableReplayMenu(bool visible);
    bool isVisableReplayMenu() const;
    // The content size of "size"; false without it.
    bool getNodeSize(engine::Size& size) const;
    RichBox* getRichBox() const { return m_richBox; }

protected:
    QZ_NodeReportBox() = default;

private:
    p_pvp_replay_info m_report;
    uint64_t m_reportUid = 0;
    uint32_t m_time = 0;
    RichBox* m_richBox = nullptr;  // retained
    engine::Menu* m_pBeatBack = nullptr;
    engine::Menu* m_pReplay = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Node* m_pRichBoxPosition = nullptr;
    engine::Node* m_pSize = nullptr;
};
