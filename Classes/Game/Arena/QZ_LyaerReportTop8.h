// The first-eight reports of the ladder: up to ten report rows in a scrolling list.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;

// Layout "gui_main_pvprc_1" with the list's place "layout" (grown on tall screens). The rows read
// the reports of 10807 straight from the reply, the first one on top.
class QZ_LyaerReportTop8 : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LyaerReportTop8* create();
    ~QZ_LyaerReportTop8() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The reports of 10807 from the read position after the message number: u16 count (at most 10
    // are read), then the reports. A report cut short ends the list there.
    virtual void setData(SerBuffer* buffer);
    // n hidden rows in a new scroll view over "layout", row 0 on top.
    virtual void initScrollView(uint16_t n);
    // The row tagged index reads the next report: string first name, string second name, u16 value
    // A, u16 value B, u64 replay id, u32 time; false without that row or when the report was cut.
    virtual bool installSingleData(SerBuffer* buffer, uint16_t index);

    engine::Node* getContentLayer() const { return m_contentLayer; }
    engine::Node* getListArea() const { return m_pLayout; }

protected:
    QZ_LyaerReportTop8() = default;

private:
    engine::Node* m_pLayout = nullptr;
    engine::Node* m_contentLayer = nullptr;  // retained
};
