// The level ranking's page in the all-events hub.
#pragma once

#include "Game/Activity/QZ_LayerRankMatch.h"

// Layout "ccbfiles/obj_event_lvmatch.ccbi"; count-down "%d天%02d时%02d分" with the minutes + 1
// (1 to 60), "活动已结束" at the end; refresh 11962 / 11963.
class QZ_LayerLevelMatch : public QZ_LayerRankMatch {
public:
    // The number is not used.
    static QZ_LayerLevelMatch* create(int32_t number);
    static std::string countDown(int64_t t);

private:
    QZ_LayerLevelMatch() = default;
    const char* pageLayout() const override;
    uint16_t refreshReply() const override;
    void sendRefresh() const override;
    uint32_t stopTime() const override;
    unsigned rowCount() const override;
    QZ_NodeRankMatch* makeRow(int position) const override;
    std::string countDownText(int64_t t) const override { return countDown(t); }
    std::string endedText() const override;
};
