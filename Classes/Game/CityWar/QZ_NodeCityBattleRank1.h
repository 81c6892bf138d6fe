// A guild of the city ranking: medal, rank, name with server, owner, level and cities held.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_RankInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_citybattle_citynumber"; the record is retained.
class QZ_NodeCityBattleRank1 : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_citybattle_citynumber.ccbi";

    // The row comes back autoreleased, so a caller must add it to a parent or retain it to keep
    // it.
    static QZ_NodeCityBattleRank1* create(CB_RankInfo* rank);
    ~QZ_NodeCityBattleRank1() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    // Measured once in init; a later refresh does not change it.
    const engine::Size& getSize() const { return m_size; }
    // Indexes 0 to 2 stand for ranks one to three and 3 for the rest; an index outside 0 to 3
    // gives null instead of reading past the array.
    engine::Node* getMedal(int i) const { return i >= 0 && i < 4 ? m_pMedal[i] : nullptr; }
    engine::LabelTTF* getGuildNameLabel() const { return m_pGuildName; }
    engine::LabelTTF* getRankLabel() const { return m_pRank; }

private:
    QZ_NodeCityBattleRank1() = default;
    bool init(CB_RankInfo* rank);
    CB_RankInfo* m_rank = nullptr;  // retained
    engine::Size m_size;
    engine::Node* m_pNodeSize = nullptr;
    // The empty braces start all four as null, so a medal missing from the layout can be told
    // apart.
    engine::Node* m_pMedal[4] = {};
    engine::LabelTTF* m_pGuildCity = nullptr;
    engine::LabelTTF* m_pGuildLevel = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pGuildOwner = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
};
