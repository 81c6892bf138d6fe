// The explore button of the adventure map.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ReplyReader;
namespace engine {
class LabelTTF;
}

// Type 18, tag 109: the explore button ("ccbfiles/obj_chapter1_find.ccbi") while explore uses
// are left, else the buy node ("ccbfiles/obj_chapter1_buy.ccbi"). A press checks the bags, then
// explores once (10501) or, in auto mode, uses all (10532), or offers to buy uses. The reply opens
// the explore result on the enclosing adventure map with the snapshot taken before the request.
class QZ_NodeQuickSearch : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTag = 109;

    static QZ_NodeQuickSearch* create(int type);
    ~QZ_NodeQuickSearch() override;
    QZ_DECLARE_LAYOUT_BINDING();

    int gettype() const { return m_type; }
    void settype(int type) { m_type = type; }
    void onResetWnd() override;
    void onActivityClicked(engine::Ref* sender);
    void cs_explore_one();
    void cs_explore_auto();
    void onServerMsgRecv(engine::Node* node, void* data);
    void BagMaxGoTre(engine::Ref* sender);
    void BagMaxGoEqu(engine::Ref* sender);

    engine::Node* getFindNode() const { return m_find; }
    engine::Node* getBuyNode() const { return m_buy; }

protected:
    QZ_NodeQuickSearch() = default;
    using QZ_LayerWindow::init;
    bool init(int type);

private:
    struct Snapshot {
        int count = 0;
        int level = 0;
        int uses = 0;
        int energy = 0;
        int spent = 0;
    };
    void snapshot(bool withSpent);
    void offerPurchase();
    // Reads the explore reward and pushes the result popup on the adventure map.
    void showReward(ReplyReader& r, bool single);

    int m_type = 0;
    Snapshot m_before;
    engine::Node* m_find = nullptr;
    engine::Node* m_buy = nullptr;
    engine::LabelTTF* m_pLevelText = nullptr;
    engine::LabelTTF* m_pSearchCount = nullptr;
    engine::LabelTTF* m_pSearchRecover = nullptr;
};
