// The rebate page's content: the header block and one row per rebate, with the countdown.
#pragma once

#include "engine/Layer.h"

class QZ_NodeActivityDescribe;

// Anchored at its top left; rows are tagged with their rebate ids. create fails without rebates.
class QZ_ActivityLayerList : public engine::Layer {
public:
    static QZ_ActivityLayerList* create();
    ~QZ_ActivityLayerList() override;
    // Each rebate's row redraws; a rebate without a row (a new id after a refresh) is skipped.
    void reset();
    void onTick(float dt);
    QZ_NodeActivityDescribe* getHeader() const { return m_header; }

private:
    QZ_ActivityLayerList() = default;
    bool init() override;

    QZ_NodeActivityDescribe* m_header = nullptr;  // retained
};
