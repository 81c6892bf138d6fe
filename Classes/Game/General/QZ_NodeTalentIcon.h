// One talent on a tree page: its picture, level, the can-raise mark and the lock mask.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "obj_talent_unit": "m_pIcon" shows the talent's frame of "pic_talent.plist",
// "m_pLevel" "level/levels", "m_pNodeWarn" (below the top and affordable), "m_pNodeMask"
// (locked), "m_pFocus" (the current talent). A tap makes it the current talent.
class QZ_NodeTalentIcon : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_talent_unit.ccbi";
    static constexpr const char* kSheet = "pic_talent.plist";

    static QZ_NodeTalentIcon* create(int talent);
    ~QZ_NodeTalentIcon() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    virtual bool init(int talent);

    virtual int getTalentId() const { return m_talent; }
    virtual void setTalentId(int v) { m_talent = v; }
    void setSelected(bool selected);

    void onUnitClick(engine::Ref* sender);

    engine::Node* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::Node* getWarn() const { return m_pNodeWarn; }
    engine::Node* getMask() const { return m_pNodeMask; }
    engine::Node* getFocus() const { return m_pFocus; }

private:
    QZ_NodeTalentIcon() = default;
    using QZ_LayerWindow::init;

    int m_talent = 0;
    engine::Node* m_pIcon = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pNodeWarn = nullptr;
    engine::Node* m_pNodeMask = nullptr;
    engine::Node* m_pFocus = nullptr;
};
