// What the level and power ranking pages share: the count-down to the ranking's deadline and the
// list of ranked players, asked fresh once when the page is made.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Activity/QZ_LayerEventDetail.h"

class QZ_NodeRankMatch;
namespace engine {
class LabelTTF;
}

// Layout members: m_pTimeCount, m_pNodeScroller, m_pNode, m_pEventName. No selectors.
class QZ_LayerRankMatch : public QZ_LayerEventDetail {
public:
    ~QZ_LayerRankMatch() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void timeTick(float dt);

    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    QZ_LayerRankMatch() = default;
    using QZ_LayerWindow::init;
    bool init(int32_t number) override;

    virtual const char* pageLayout() const = 0;
    virtual uint16_t refreshReply() const = 0;
    virtual void sendRefresh() const = 0;
    virtual uint32_t stopTime() const = 0;
    virtual unsigned rowCount() const = 0;
    virtual QZ_NodeRankMatch* makeRow(int position) const = 0;
    // The count-down of t seconds (at least 1) and the text at the end.
    virtual std::string countDownText(int64_t t) const = 0;
    virtual std::string endedText() const = 0;

    engine::LabelTTF* m_pTimeCount = nullptr;
};
