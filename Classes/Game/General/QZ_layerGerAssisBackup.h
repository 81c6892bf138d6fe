// The item page of one assistant slot: its item, and what the item's rank gives now and next.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layouts "gui_main_general_0" and "gui_main_backup". For the slot's item of rank r: the number
// of destinies it opens and the assistant skill level at r and r + 1 (the last table row, in file
// order, whose threshold is at most the rank). Change opens the change list (18, 12); the forge
// needs an item ("70000130" without). Hears 15302 and 15307 (redraw); 15309, 15311 and 10626 are
// heard and ignored.
class QZ_layerGerAssisBackup : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_layerGerAssisBackup* create(int position);
    ~QZ_layerGerAssisBackup() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool init(int position);
    void onResetWnd() override;
    int getPos() const { return m_position; }
    void setPos(int position) { m_position = position; }

    void onEquipChange(engine::Ref* sender);
    void onItemEnhanceClick(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender);
    void onCloseControl(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Node* getItemHolder() const { return m_pItem; }
    engine::LabelTTF* getItemName() const { return m_pItemName; }
    engine::LabelTTF* getCurDestiny() const { return m_pCurDestiny; }
    engine::LabelTTF* getNextDestiny() const { return m_pNextDestiny; }
    engine::LabelTTF* getCurProperty() const { return m_pCurProperty; }
    engine::LabelTTF* getNextProperty() const { return m_pNextProperty; }

private:
    QZ_layerGerAssisBackup() = default;
    using QZ_LayerWindow::init;

    int m_position = 0;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pItem = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pCurProperty = nullptr;
    engine::LabelTTF* m_pNextProperty = nullptr;
    engine::LabelTTF* m_pCurDestiny = nullptr;
    engine::LabelTTF* m_pNextDestiny = nullptr;
};
