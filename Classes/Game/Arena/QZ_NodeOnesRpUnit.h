// One row of the cross-server contest's live feed and preliminary history: a match or a header.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_OnesRec;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// A header reads "obj_king_rp_unit<type>" and shows its text; a match (or the size probe, without
// an element) reads "obj_king_rp_unit": "30000609" with both names, "30000610" with the leader; a
// new match plays "Default Timeline" once. The row keeps its match.
class QZ_NodeOnesRpUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeOnesRpUnit* create(engine::Ref* element);
    ~QZ_NodeOnesRpUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool getIsPre() const { return m_isPre; }
    virtual void setIsPre(bool isPre) { m_isPre = isPre; }
    engine::Size getUnitSize() const;
    QZ_OnesRec* getRecord() const { return m_record; }
    // Asks for the replay of the match's first fight with the row's flag; a match without
    // fights asks nothing.
    void onClickReport(engine::Ref* sender, unsigned int event);

private:
    QZ_NodeOnesRpUnit() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Ref* element);

    QZ_OnesRec* m_record = nullptr;  // retained
    bool m_isPre = false;
    engine::LayoutAnimationManager* m_manager = nullptr;
    engine::LabelTTF* m_pFighter = nullptr;
    engine::LabelTTF* m_pWiner = nullptr;
    engine::LabelTTF* m_pLabelWait = nullptr;
    engine::Node* m_cellSize = nullptr;
};
