// The hour at which the selected guild boss comes out.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalotionlist_times.ccbi" over the dimmed backdrop. The base hour is the
// local hour of the server time plus one hour, the base time the start of that local hour (also
// in zones not on whole hours, such as UTC+5:30); the chosen time is base time + offset x 3600
// (offset 0 to 23). Registered for 14311; its reply closes the
// popup whatever its result.
class QZ_LayerUnionBossSetTime : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalotionlist_times.ccbi";

    static QZ_LayerUnionBossSetTime* create();
    QZ_LayerUnionBossSetTime();
    ~QZ_LayerUnionBossSetTime() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void RefreshLabel();
    void Close();
    void ErrorCallBack(engine::Ref* sender);

    void onBtnConfirm(engine::Ref* sender, unsigned int event);
    void onBtnCancel(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onBtnMinus(engine::Ref* sender, unsigned int event);
    void onBtnPlus(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* response);

    int getShownHour() const { return m_shownHour; }
    int getOffset() const { return m_offset; }
    int64_t chosenTime() const { return m_baseTime + static_cast<int64_t>(m_offset) * 3600; }

private:
    void resetBase();

    int m_baseHour = 0;
    int64_t m_baseTime = 0;
    int m_offset = 0;
    int m_shownHour = 0;
    engine::LabelTTF* m_pLabelTime = nullptr;
};
