// The last cell of a mail or report list: asks for the next older page of its tab.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class ControlButton;
}

// Layout "obj_list_more" with the button "More" ("OnClickMore"), shown only while the tab holds
// a record.
class QZ_MailSelectMore : public QZ_LayerWindowEx {
public:
    static QZ_MailSelectMore* create();
    ~QZ_MailSelectMore() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;

    virtual uint8_t getCurrentTable() const { return m_table; }
    virtual void setCurrentTable(uint8_t tab) { m_table = tab; }

    void OnClickMore(engine::Ref* sender, unsigned int event);

protected:
    QZ_MailSelectMore();

private:
    uint8_t m_table = 1;
    engine::ControlButton* m_pMore = nullptr;
};
