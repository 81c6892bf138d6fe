// One mining battle report: what happened as a rich-text line, its age, and the replay button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Dungeon/QZ_MineReportData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine
class RichBox;

// Layout "ccbfiles/obj_mail_type.ccbi" (the mail cell), centred on its origin; only "Replay" is
// offered (the mail's other buttons and tick stay hidden). Names are escaped before they go into the rich text.
class QZ_NodeMineReport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_mail_type.ccbi";

    static QZ_NodeMineReport* create();
    ~QZ_NodeMineReport() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void refreshData(const QZ_MineReportData& report);
    // Puts the markup into the rich-text box, top-aligned in "RichBoxPosition".
    void onSetRbfText(const std::string& text);
    void OnClickReplay(engine::Ref* sender);
    void onMailOnlyClick(engine::Ref*) {}

    // The line a report shows (before markup is read).
    static std::string reportLine(const QZ_MineReportData& report);
    uint64_t getReplayID() const { return m_replayID; }
    const std::string& getLine() const { return m_line; }
    RichBox* getRichBox() const { return m_richBox; }
    // The design size of the cell ("size"), zero without it.
    engine::Size getDesignSize() const;

private:
    QZ_NodeMineReport() = default;

    uint64_t m_replayID = 0;
    std::string m_line;
    RichBox* m_richBox = nullptr;  // retained
    engine::Node* m_pAgree = nullptr;
    engine::Node* m_pDelete = nullptr;
    engine::Node* m_pRefuse = nullptr;
    engine::Node* m_pReply = nullptr;
    engine::Node* m_pReplay = nullptr;
    engine::Node* m_pBeatBack = nullptr;
    engine::Node* m_pRichBoxPosition = nullptr;
    engine::Node* m_pTake = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Node* m_pSize = nullptr;
    engine::Node* m_pSelectNode = nullptr;  // the mail's tick, hidden
};
