// The power ranking's page in the all-events hub.
#pragma once

#include "Game/Activity/QZ_LayerRankMatch.h"

// Layout "ccbfiles/obj_event_zdlmatch.ccbi"; count-down "30000174" (days, hours, minutes,
// seconds), "30000173" at the end; refresh 11967 / 11968. Its list counts the manager's rows.
class QZ_LayerPowerMatch : public QZ_LayerRankMatch {
public:
    static QZ_LayerPowerMatch* create(int32_t number);
    static std::string countDown(int64_t t);

    unsigned numberOfCellsInTableView(TableView* table) override;

private:
    QZ_LayerPowerMatch() = default;
    const char* pageLayout() const override;
    uint16_t refreshReply() const override;
    void sendRefresh() const override;
    uint32_t stopTime() const override;
    unsigned rowCount() const override;
    QZ_NodeRankMatch* makeRow(int position) const override;
    std::string countDownText(int64_t t) const override { return countDown(t); }
    std::string endedText() const override;
};
