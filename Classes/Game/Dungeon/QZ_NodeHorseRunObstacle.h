// An obstacle or a box on the horse-run track.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Sprite;
}

// Layout "obj_killger_ger": "m_pNodeSize" gives the node's size; a box shows "m_pBox", an
// obstacle "m_pObstacle" with its configured icon from "pic_32.plist" (the layout's picture when
// the id has no configuration).
class QZ_NodeHorseRunObstacle : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kObstacle = 1;
    static constexpr int kBox = 2;

    static QZ_NodeHorseRunObstacle* create(int type, int id);
    ~QZ_NodeHorseRunObstacle() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int getObType() const { return m_type; }
    virtual void setObType(int type) { m_type = type; }
    virtual int getObID() const { return m_id; }
    virtual void setObID(int id) { m_id = id; }
    virtual bool getIsHit() const { return m_hit; }
    virtual void setIsHit(bool hit) { m_hit = hit; }

    void onResetWnd() override;
    // The height of "m_pNodeSize" (0 without it).
    float getNodeHeight() const;

private:
    using QZ_LayerWindow::init;
    bool init(int type, int id);

    int m_type = kObstacle;
    int m_id = 0;
    bool m_hit = false;
    engine::Node* m_pNodeSize = nullptr;
    engine::Sprite* m_pObstacle = nullptr;
    engine::Sprite* m_pBox = nullptr;
};
