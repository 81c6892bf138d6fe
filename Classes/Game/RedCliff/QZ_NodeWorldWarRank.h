// A row of the world war's kill rank: server and name, kills, power, rank and a head picture.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_FighterInfo;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_gerkills_unit02"; the row retains its record (none: only the layout, for its size).
// The head is one of five pictures drawn by std::rand.
class QZ_NodeWorldWarRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWorldWarRank* create(QZ_FighterInfo* info);
    ~QZ_NodeWorldWarRank() override;
    using QZ_LayerWindow::init;
    virtual bool init(QZ_FighterInfo* info);
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getNodeSize() const;
    // The head picture of a draw (taken modulo 5).
    static const char* headOfDraw(int draw);

    void onFighterClick(engine::Ref* sender);

protected:
    QZ_NodeWorldWarRank() = default;

private:
    QZ_FighterInfo* m_info = nullptr;  // retained
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pComboNum = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::Node* m_cellSize = nullptr;
};
