// The popup that raises the king contest's buff level.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_king_addbuff" over a dimmed backdrop. Shows the buff level x 10 with its row of
// "xml/king_buff.xml"; the two buttons buy the buff in its two ways (12120 kinds 1 and 2).
class QZ_LayerKingAddBuffer : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerKingAddBuffer* create();
    ~QZ_LayerKingAddBuffer() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onRestWnd();
    void onBufferOneClick(engine::Ref* sender, unsigned int event);
    void onBufferTowClick(engine::Ref* sender, unsigned int event);
    void onDetailCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);
    // The description of the current buff level; false when the table has none.
    static bool getDiscrible(std::string& out);
    // The same from a table's root for that level.
    static bool findDiscrible(const struct _xmlNode* root, int level, std::string& out);

private:
    QZ_LayerKingAddBuffer();
    engine::LabelTTF* m_pDetail = nullptr;
};
