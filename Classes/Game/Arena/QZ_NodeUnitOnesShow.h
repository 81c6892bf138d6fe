// One row of the cross-server contest's player list: a header or up to two names.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Kind 1 reads "obj_king_rp_unit5" (the text in "m_pLabelDes"), kind 0 "obj_king_rp_unit6" (the
// first name in "m_pLabelDes", a second in "m_pLabelDes2"); other kinds read nothing.
class QZ_NodeUnitOnesShow : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeUnitOnesShow* create(uint8_t kind, const std::string& text);
    static QZ_NodeUnitOnesShow* create(uint8_t kind, const std::string& text, const std::string& second);
    ~QZ_NodeUnitOnesShow() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    engine::Size getNodeSize() const;

private:
    QZ_NodeUnitOnesShow() = default;
    using QZ_LayerWindow::init;
    bool init(uint8_t kind, const std::string& text, const std::string* second);

    uint8_t m_type = 0;
    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pLabelDes = nullptr;
    engine::LabelTTF* m_pLabelDes2 = nullptr;
};
