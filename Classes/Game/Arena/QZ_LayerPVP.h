// The PvP container: the screen of router group 3 that shows one mode screen at a time.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Shows the mode screen of a screen id from 31 to 50 as its sub layer. The first screen is pushed
// as its child; a later one takes the place of the one shown (replaceLayer with the chain behind
// it released). An id outside the table changes nothing. It registers no message numbers.
class QZ_LayerPVP : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPVP* create(int type, bool flag);

    virtual int getLayerPVPType() const { return m_type; }
    virtual void setLayerPVPType(int type) { m_type = type; }
    using QZ_LayerWindow::init;
    virtual bool init(int type, bool flag);
    QZ_DECLARE_LAYOUT_BINDING();

    // Creates the mode screen of the id and shows it; the flag sets mining's quiet flag (37) and
    // the world war's entry flag (39, while the war is on).
    void enterLayer(int type, bool flag);
    void changeByIndex(int index);
    void onServerMsgRecv(engine::Node* node, void* data);

    // The mode screen of an id, or none for an id outside 31 to 50.
    static QZ_LayerWindow* createScreen(int type, bool flag);

protected:
    QZ_LayerPVP() = default;

    int m_type = 31;
};
