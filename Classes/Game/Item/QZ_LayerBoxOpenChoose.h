// The count chooser of the other-items bag: how many boxes to open or pills to eat at once.
#pragma once

#include "Game/Item/ItemViewIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Ref.h"

class QZ_NodeItemUnit;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_item_choose.ccbi" over a backdrop at touch priority 0 that swallows every
// touch, so the bag below stays visible but untouched. It only chooses: the row that opened it
// (held weakly) sends the request on confirm. The count lies in [0, maximum]; the maximum is the
// owned number capped at 200.
class QZ_LayerBoxOpenChoose : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_item_choose.ccbi";

    static QZ_LayerBoxOpenChoose* create(QZ_NodeItemUnit* row, int owned);
    ~QZ_LayerBoxOpenChoose() override;
    using QZ_LayerWindow::init;
    virtual bool init(QZ_NodeItemUnit* row, int number);
    QZ_DECLARE_LAYOUT_BINDING();

    // "开启%d个" and "%d" of the count.
    void onResetWnd() override;

    virtual bool getIsRebornPill() const { return m_isRebornPill; }
    virtual void setIsRebornPill(bool pills) { m_isRebornPill = pills; }
    int getMaxCount() const { return m_maxCount; }
    int getOpenCount() const { return m_openCount; }

    void onDec1(engine::Ref* sender);
    void onDec10(engine::Ref* sender);
    void onInc1(engine::Ref* sender);
    void onInc10(engine::Ref* sender);
    void onConfirmOpen(engine::Ref* sender);
    void onCancleOpen(engine::Ref* sender);

    engine::LabelTTF* getCountLabel() const { return m_pOpenCount; }
    engine::LabelTTF* getTextLabel() const { return m_pOpenText; }

private:
    QZ_LayerBoxOpenChoose() = default;

    engine::WeakRef<QZ_NodeItemUnit> m_row;
    int m_maxCount = 0;
    int m_openCount = 0;
    bool m_isRebornPill = false;
    engine::LabelTTF* m_pOpenCount = nullptr;
    engine::LabelTTF* m_pOpenText = nullptr;
};
