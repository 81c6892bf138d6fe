// A list cell of the server missions, built from "ccbfiles/obj_charts01.ccbi"; no screen makes it
// yet.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeServerMissionUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_NodeServerMissionUnit)
    ~QZ_NodeServerMissionUnit() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The size of m_pNodeSize; zero without it.
    engine::Size getCellSize() const;
    void onDetailClick(engine::Ref* sender);

private:
    engine::Node* m_pNodeSize = nullptr;
};
