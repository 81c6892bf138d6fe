// The red-packet send log: the players sent a packet to.
#pragma once

#include "Game/Activity/QZ_LayerGiftGrid.h"

// Layout "ccbfiles/obj_red_unit03.ccbi"; cells without their button. The list loads once.
class QZ_LayerGiftRecord : public QZ_LayerGiftGrid {
public:
    static QZ_LayerGiftRecord* create();

    void onResetWnd() override;
    // Registered for nothing.
    void refresh(int, SerBuffer*) {}
    void onCloseClick(engine::Ref* sender) override;

private:
    QZ_LayerGiftRecord() = default;
    bool init() override;
    const std::vector<std::unique_ptr<p_gift_sendInfo>>& records() const override;
    QZ_NodeSendBackGift* makeCell(const p_gift_sendInfo& record) override;
    void placed(unsigned row, unsigned index, unsigned offset) override;
    void placedRow(unsigned row, unsigned index, unsigned offset) override;
};
