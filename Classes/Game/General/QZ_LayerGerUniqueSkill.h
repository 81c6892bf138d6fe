// The unique-skill screen: the general types with a unique skill in a strip, the chosen type's
// four god pieces, its god item and its skill.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
}  // namespace engine

// Layout "gui_general_uniqueskill". Heads (kind 17, tag 50) in holders tagged by ordinal, in
// ascending type order; arrows with more than four. Per piece: the piece when held (equipped or
// in the bag), else its fragment with "held/needed" and a compose button enabled at held >=
// needed. The god item effects show when every piece is held. Hears 10632 (after the item store:
// heads' marks and a redraw); 10613 and 10614 are heard and ignored.
class QZ_LayerGerUniqueSkill : public QZ_LayerWindow,
                               public engine::SelectorResolver,
                               public engine::ScrollViewDelegate {
public:
    static constexpr int kPieces = 4;

    static QZ_LayerGerUniqueSkill* create(unsigned short gerType);
    ~QZ_LayerGerUniqueSkill() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    virtual bool init(uint16_t gerType);
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Chooses a head; moveToIndex slides the strip in 0.1 s, syncToIndex puts it at once.
    void moveToIndex(int index);
    void syncToIndex(int index);
    void onPicCompose(int k);
    void onCloseClick(engine::Ref* sender);
    void onPicCompose1(engine::Ref* sender, unsigned int event);
    void onPicCompose2(engine::Ref* sender, unsigned int event);
    void onPicCompose3(engine::Ref* sender, unsigned int event);
    void onPicCompose4(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    uint16_t getGerType() const { return m_gerType; }
    int getIndex() const { return m_index; }
    int getHeadCount() const { return m_count; }
    float getCellWidth() const { return m_cellWidth; }
    engine::Node* getStripContainer() const;
    engine::Node* getArrow(int k) const { return k == 0 ? m_pLeft : m_pRight; }
    engine::Node* getPieceHolder(int k) const { return k >= 0 && k < kPieces ? m_pPicIcon[k] : nullptr; }
    engine::LabelTTF* getPieceName(int k) const { return k >= 0 && k < kPieces ? m_pPicName[k] : nullptr; }
    engine::LabelTTF* getPieceCount(int k) const { return k >= 0 && k < kPieces ? m_pPicNum[k] : nullptr; }
    engine::ControlButton* getComposeButton(int k) const { return k >= 0 && k < kPieces ? m_pComposeBtn[k] : nullptr; }
    engine::Node* getActiveMark(int k) const { return k >= 0 && k < kPieces ? m_pActive[k] : nullptr; }
    engine::Node* getGodEffect(int k) const { return k == 0 ? m_pEffectGodItem1 : m_pEffectGodItem2; }
    engine::LabelTTF* getSkillName() const { return m_pSkillName; }

private:
    QZ_LayerGerUniqueSkill() = default;
    using QZ_LayerWindow::init;
    void resetTeamShow();
    int getIndexByGerType(uint16_t type) const;
    void changeSelect(int oldIndex, int newIndex);
    void placeStrip(bool animated);

    uint16_t m_gerType = 0;
    int m_index = 0;
    int m_count = 0;
    float m_cellWidth = 0;
    engine::ScrollView* m_strip = nullptr;  // retained

    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pLeft = nullptr;
    engine::Node* m_pRight = nullptr;
    engine::Node* m_pNodeGodItem = nullptr;
    engine::Node* m_pGodItemIcon = nullptr;
    engine::LabelTTF* m_pGodItemName = nullptr;
    engine::Node* m_pPicIcon[kPieces] = {};
    engine::LabelTTF* m_pPicName[kPieces] = {};
    engine::LabelTTF* m_pPicPro1[kPieces] = {};
    engine::LabelTTF* m_pPicPro2[kPieces] = {};
    engine::ControlButton* m_pComposeBtn[kPieces] = {};
    engine::LabelTTF* m_pPicNum[kPieces] = {};
    engine::Node* m_pActive[kPieces] = {};
    engine::Node* m_pEffect = nullptr;
    engine::Node* m_pEffectGodItem1 = nullptr;
    engine::Node* m_pEffectGodItem2 = nullptr;
    engine::LabelTTF* m_pSkillName = nullptr;
    engine::LabelTTF* m_pSkillDes = nullptr;
};
