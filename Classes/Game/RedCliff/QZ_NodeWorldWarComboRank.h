// A row of the world war's war records: the two content lines, the age and a replay button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_WarRecord;
namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "obj_killsger_lx01"; the row retains its record.
class QZ_NodeWorldWarComboRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWorldWarComboRank* create(QZ_WarRecord* record);
    ~QZ_NodeWorldWarComboRank() override;
    using QZ_LayerWindow::init;
    virtual bool init(QZ_WarRecord* record);
    QZ_DECLARE_LAYOUT_BINDING();

    // Above 86399 s whole days and "30000289"; otherwise (a future stamp too) "30000288".
    static std::string ageText(int64_t seconds);

    void OnClickReplay(engine::Ref* sender);

protected:
    QZ_NodeWorldWarComboRank() = default;

private:
    QZ_WarRecord* m_record = nullptr;  // retained
    engine::LabelTTF* m_pWarContent1 = nullptr;
    engine::LabelTTF* m_pWarContent2 = nullptr;
    engine::LabelTTF* m_pWarTime = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
};
