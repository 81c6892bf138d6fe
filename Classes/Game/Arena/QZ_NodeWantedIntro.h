// The popup that starts one wanted task: its required kinds, the chosen generals, the reward
// preview of their grade, the double toggle and the start request.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class GerData;
class ReplyReader;
class WantedServerInfo;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_wanted_main3"; pushed on the main screen by a startable row. Listens to 17602 and
// 17611 (it closes) and 17613 (the reward preview). At most one chosen general per kind.
class QZ_NodeWantedIntro : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWantedIntro* create();
    ~QZ_NodeWantedIntro() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setInfo(WantedServerInfo* task);
    // The general chooser's answer.
    void afterChooseGer(uint64_t gerId);

    void onBeginClick(engine::Ref* sender, unsigned int event);
    void onOneKeyClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onLockClick(engine::Ref* sender);

    const std::vector<GerData*>& getChosen() const { return m_chosen; }
    bool isDouble() const { return m_double; }
    // ceil(quality sum / (kinds x 9)), 0 raised to 1 (also without kinds), at most 3 when capped.
    static int grade(uint32_t qualitySum, size_t kinds, bool capped);

private:
    QZ_NodeWantedIntro() = default;
    std::vector<uint16_t> requiredKinds() const;
    bool ready() const;
    void choose(std::vector<GerData*> chosen);
    void showToggle();
    void askPreview(bool capped);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onPreviewReply(ReplyReader& r);

    WantedServerInfo* m_task = nullptr;  // retained
    std::vector<GerData*> m_chosen;       // each retained
    bool m_double = false;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelPercent = nullptr;
    engine::LabelTTF* m_pLabelNeedGold = nullptr;
    engine::Sprite* m_pSpriteChose = nullptr;
    engine::Sprite* m_pSpriteUnchose = nullptr;
    ButtonWithFX* m_pItemBegin = nullptr;
    engine::Sprite* m_pStar[5] = {};
    engine::Node* m_pNodeGer[5] = {};
    engine::Node* m_pIcon[3] = {};
    engine::LabelTTF* m_pName[3] = {};
};
