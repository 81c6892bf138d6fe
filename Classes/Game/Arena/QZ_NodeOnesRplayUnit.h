// One fight of a cross-server contest match: attacker, defender, servers, the running score and
// a replay button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "obj_king_rp_unit8". "onRelayClick" asks for the fight's replay (flag 0), the attacker's
// text handed over as the first replay name.
class QZ_NodeOnesRplayUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeOnesRplayUnit* create();
    ~QZ_NodeOnesRplayUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;

    virtual uint64_t getRplayID() const { return m_replayID; }
    virtual void setRplayID(uint64_t id) { m_replayID = id; }
    void setAtkName(const std::string& text);
    void setDefName(const std::string& text);
    void setAtkServerName(const std::string& text);
    void setDefServerName(const std::string& text);
    void setAtkWinCount(int count);
    void setDefWinCount(int count);
    engine::Size getUnitSize() const;
    void onRelayClick(engine::Ref* sender, unsigned int event);

private:
    QZ_NodeOnesRplayUnit() = default;
    uint64_t m_replayID = 0;
    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pRoleAtkName = nullptr;
    engine::LabelTTF* m_pRoleDefName = nullptr;
    engine::LabelTTF* m_pAtkNum = nullptr;
    engine::LabelTTF* m_pDefNum = nullptr;
    engine::LabelTTF* m_pAtkServer = nullptr;
    engine::LabelTTF* m_pDefServer = nullptr;
};
