// The red-packet receive screen: the players whose packets were opened, with send-back buttons.
#pragma once

#include "Game/Activity/QZ_LayerGiftGrid.h"

// Layout "ccbfiles/obj_red_unit02.ccbi". A cell's send-back is off once that player was sent to
// or no sends are left. Redraws on the send log and on a send.
class QZ_LayerGiftGot : public QZ_LayerGiftGrid {
public:
    static QZ_LayerGiftGot* create();
    ~QZ_LayerGiftGot() override;

    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);
    void onCloseClick(engine::Ref* sender) override;

private:
    QZ_LayerGiftGot() = default;
    bool init() override;
    const std::vector<std::unique_ptr<p_gift_sendInfo>>& records() const override;
    QZ_NodeSendBackGift* makeCell(const p_gift_sendInfo& record) override;
};
