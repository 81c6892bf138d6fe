// A row of the player's own world war fights: title, opponent line, rank line and a replay button.
#pragma once

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

class QZ_SelfRecord;
namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "obj_killsger_lx02"; the row retains its record. The texts follow won/lost and
// attacked/defended.
class QZ_NodeWorldWarReport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWorldWarReport* create(QZ_SelfRecord* record);
    ~QZ_NodeWorldWarReport() override;
    using QZ_LayerWindow::init;
    virtual bool init(QZ_SelfRecord* record);
    QZ_DECLARE_LAYOUT_BINDING();

    void OnClickReplay(engine::Ref* sender);

protected:
    QZ_NodeWorldWarReport() = default;

private:
    QZ_SelfRecord* m_record = nullptr;  // retained
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pWarContent1 = nullptr;
    engine::LabelTTF* m_pWarContent2 = nullptr;
};
