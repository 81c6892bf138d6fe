// One production tile of the armament factory's list.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_ArmamentConfig;
class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_produce_unit.ccbi": the product's icon and name, its requirement, the
// running production's countdown ("30000664" once it is over). Locked when the role is below both
// the VIP and the level requirement. With autoCollect a finished running production is collected
// when the tile is drawn. It registers no reply.
class QZ_NodeFactorySystem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_produce_unit.ccbi";

    static QZ_NodeFactorySystem* create(QZ_ArmamentConfig* production, bool autoCollect, TableView* table);
    ~QZ_NodeFactorySystem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tick(float dt);
    void onItemClicked(engine::Ref* sender);
    // Locked for the role: below both the VIP and the level requirement.
    static bool isLocked(const QZ_ArmamentConfig* production);
    // The running record exists and its finish time is behind the server clock.
    static bool isFinished();

    engine::Size getCellSize() const;
    bool getCanTableCellTouched() const { return m_canTableCellTouched; }
    void setCanTableCellTouched(bool on) { m_canTableCellTouched = on; }
    uint32_t getArmamentID() const { return m_armamentID; }
    void setArmamentID(uint32_t id) { m_armamentID = id; }
    QZ_ArmamentConfig* getProduction() const { return m_production; }
    bool getAutoCollect() const { return m_autoCollect; }
    engine::Node* getMember(const char* name) const;

private:
    QZ_NodeFactorySystem() = default;
    bool initTile(QZ_ArmamentConfig* production, bool autoCollect, TableView* table);

    QZ_ArmamentConfig* m_production = nullptr;  // retained: a new 15002 replaces the lists under the tile
    bool m_autoCollect = false;
    TableView* m_table = nullptr;  // not owned
    bool m_canTableCellTouched = true;
    uint32_t m_armamentID = 0;  // never set

    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pLimitvip = nullptr;
    engine::Node* m_pVipBack1 = nullptr;
    engine::Node* m_pVipBack2 = nullptr;
    engine::Node* m_cellSize = nullptr;
    engine::Node* m_pIcon = nullptr;
    engine::Node* m_pIconVip = nullptr;
    engine::Node* m_pIconVip2 = nullptr;
};
