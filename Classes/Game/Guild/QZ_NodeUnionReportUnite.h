// One fight of the guild war's report list, with its stars and the replay button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_UnionFighteRecord;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "ccbfiles/obj_coalitionlist_unit.ccbi", drawn around its own origin. Keeps the record's
// id and the two names the replay shows.
class QZ_NodeUnionReportUnite : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalitionlist_unit.ccbi";

    static QZ_NodeUnionReportUnite* create();
    ~QZ_NodeUnionReportUnite() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    // Stars: 0 to 3 show exactly the first winStar, more keep the layout's; "50000009" with the
    // two names; "50000010" (result 2) or "50000011" with the result name and the stars.
    void setData(QZ_UnionFighteRecord* record);
    engine::Size getNodeSize() const;
    void onCheckClick(engine::Ref* sender);

private:
    uint64_t m_recordUID = 0;
    std::string m_attackerName;
    std::string m_defenderName;
    engine::Node* cellsize = nullptr;
    engine::LabelTTF* m_pBattleDetail = nullptr;
    engine::LabelTTF* m_pBattleResult = nullptr;
    engine::Sprite* m_pStar[3] = {};
};
