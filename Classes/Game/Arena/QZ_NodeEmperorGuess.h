// One row of the emperor contest's bet record.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_EmperorBetInfoData;
namespace engine {
class LabelTTF;
}

// Layout "obj_guess_unit": who fought whom, who the bet was on, the outcome and the payout (twice
// the stake when won, half of it when lost); without a record only the size probe.
class QZ_NodeEmperorGuess : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeEmperorGuess* create(QZ_EmperorBetInfoData* record);
    ~QZ_NodeEmperorGuess() override;
    QZ_DECLARE_LAYOUT_BINDING();
    engine::Size getNodeSize() const;

private:
    QZ_NodeEmperorGuess() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_EmperorBetInfoData* record);

    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pBetInfo = nullptr;
    engine::LabelTTF* m_pBetRole = nullptr;
    engine::LabelTTF* m_pResult = nullptr;
    engine::LabelTTF* m_pLabelResult = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
};
