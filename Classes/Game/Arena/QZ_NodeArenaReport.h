// One arena report: what happened as a rich-text line, its time, and the replay button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}
class RichBox;

// Layout "obj_arena_report", centred on its origin. Kind 2 fills row 1107 of "email_content.xml"
// (name, first, second, value), every other kind row 1108 (name, value); the opponent's name is
// escaped and the line is top-aligned in "m_pRichBoxPosition".
class QZ_NodeArenaReport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeArenaReport* create(uint64_t replayID);
    ~QZ_NodeArenaReport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onWatchReplay(engine::Ref* sender);
    RichBox* getRichBox() const { return m_richBox; }
    // The markup the row shows.
    const std::string& getLine() const { return m_line; }

private:
    QZ_NodeArenaReport() = default;
    using QZ_LayerWindow::init;
    bool init(uint64_t replayID);

    uint64_t m_nReplayID = 0;
    std::string m_line;
    RichBox* m_richBox = nullptr;  // retained
    engine::Node* m_pArenaReportSize = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Node* m_pRichBoxPosition = nullptr;
};
