// The base of the gem screen's equipment and gem lists.
#pragma once

#include "Game/Item/QZ_LayerItemRowList.h"
#include "engine/Ref.h"

class QZ_LayerPrecious;
namespace engine {
class LabelTTF;
}

// The lists' layout (each names it): "m_pLabelPre", "m_pLabelEq" (titles), the table over
// "m_pListSize", "onCloseClick" (popLayer(true), so the gem screen refreshes). The gem screen that
// opened the list is held weakly.
class QZ_LayerPreciousRowList : public QZ_LayerItemRowList {
public:
    ~QZ_LayerPreciousRowList() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override { reloadTable(); }
    virtual void onCloseClick(engine::Ref* sender);

    QZ_LayerPrecious* getGemScreen() const { return m_gemScreen.get(); }
    engine::LabelTTF* getTitle(bool equipment) const { return equipment ? m_pLabelEq : m_pLabelPre; }

protected:
    explicit QZ_LayerPreciousRowList(QZ_LayerPrecious* gemScreen);
    // Reads the layouts, puts the table over the fitted area, shows the title of its kind.
    void build(const char* layout, bool equipmentTitle);

private:
    engine::WeakRef<QZ_LayerPrecious> m_gemScreen;
    engine::LabelTTF* m_pLabelPre = nullptr;
    engine::LabelTTF* m_pLabelEq = nullptr;
};
