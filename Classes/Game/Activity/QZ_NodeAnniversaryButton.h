// One activity button of the anniversary screen's row.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

// Layouts "ccbfiles/obj_event_btn_22.ccbi" (red packets), "_19" (wish tree), "_20" (exchange),
// "_21" (welfare); another type makes no button. Its menu ("menu") does not swallow, so the row
// can still be dragged; a press shows the activity's page.
class QZ_NodeAnniversaryButton : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeAnniversaryButton* create(int pos, int activityType);
    ~QZ_NodeAnniversaryButton() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}
    // The content size of the member "size".
    engine::Size getSize() const;
    void onEventClick(engine::Ref* sender);

    int getActivityType() const { return m_activityType; }
    int getPos() const { return m_pos; }

private:
    QZ_NodeAnniversaryButton() = default;
    using QZ_LayerWindow::init;
    bool init(int pos, int activityType);

    int m_activityType = 0;  // kAnniversaryType
    int m_pos = 0;
    engine::Node* size = nullptr;
    engine::Node* menu = nullptr;
};
