// A row of the famous three-versus-three reports.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}
class RichBox;
struct p_gold_replay;

// Layout "obj_1v3_report": "<owner>的战报", the kind's rich text (names escaped) from the top of
// "m_pRichBoxPosition", and the age. "onWatchReplay" asks for the replay; with no report only the
// layout is built.
class QZ_NBReportTVTNodeItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NBReportTVTNodeItem* create(const p_gold_replay* report);
    ~QZ_NBReportTVTNodeItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}
    void onWatchReplay(engine::Ref* sender);
    uint64_t getReplayID() const { return m_replayID; }
    RichBox* getRichBox() const { return m_richBox; }

    // The kind's text with the names filled in (at most 1024 bytes, whole characters).
    static std::string reportText(const p_gold_replay& report);

private:
    QZ_NBReportTVTNodeItem() = default;
    using QZ_LayerWindow::init;
    bool init(const p_gold_replay* report);
    void onSetRbfText(const p_gold_replay& report);

    uint64_t m_replayID = 0;
    RichBox* m_richBox = nullptr;  // retained
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::Node* m_pRichBoxPosition = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
};
