// One attempt of a guild war fighter's history.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_UnionFighteRecord;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "ccbfiles/obj_warfare_unit_01.ccbi", drawn around its own origin: the attempt's ordinal,
// then the fight (won for result 2, its attacker and stars) or "not fought yet" for no record.
class QZ_NodeUnionFightDetailUnite : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_warfare_unit_01.ccbi";

    static QZ_NodeUnionFightDetailUnite* create();
    ~QZ_NodeUnionFightDetailUnite() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void setData(QZ_UnionFighteRecord* record, int index);
    engine::Size getNodeSize() const;

private:
    engine::Node* nodeSize = nullptr;
    engine::Node* m_pNotStart1 = nullptr;
    engine::Node* m_pWin1 = nullptr;
    engine::Node* m_pFail1 = nullptr;
    engine::LabelTTF* m_pName1 = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::Sprite* m_pStar[3] = {};
};
