// One tab of the talent screen's strip: a talent tree, its name when opened.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout "obj_backup_page": "m_pTalentButton" (its normal and selected frames kept),
// "m_pTalentName", "m_pCellSize"; a tap selects an opened tree or asks to open a closed one.
class QZ_NodeTalentTreeItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_backup_page.ccbi";

    static QZ_NodeTalentTreeItem* create(int tree);
    ~QZ_NodeTalentTreeItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    virtual bool init(int tree);

    virtual int getnTalentTreeTypeId() const { return m_tree; }
    virtual void setnTalentTreeTypeId(int v) { m_tree = v; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    engine::LabelTTF* getName() const { return m_pTalentName; }

    void onTalentClick(engine::Ref* sender);

private:
    QZ_NodeTalentTreeItem() = default;
    using QZ_LayerWindow::init;

    int m_tree = 0;
    bool m_selected = false;
    engine::SpriteFrame* m_normalFrame = nullptr;    // retained
    engine::SpriteFrame* m_selectedFrame = nullptr;  // retained
    engine::MenuItemImage* m_pTalentButton = nullptr;
    engine::LabelTTF* m_pTalentName = nullptr;
    engine::Node* m_pCellSize = nullptr;
};
