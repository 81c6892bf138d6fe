// What a report row asks of the screen that holds it.
#pragma once

class QZ_NodeReportBox;

// A report row walks up its parents to the first one of these.
class QZ_ReportBoxDelegate {
public:
    virtual ~QZ_ReportBoxDelegate() = default;
    virtual void onBeatBackClicked(QZ_NodeReportBox* row) = 0;
    virtual void onReplayClicked(QZ_NodeReportBox* row) = 0;
};
