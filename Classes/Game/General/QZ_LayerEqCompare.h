// The equipment comparison view of another player's team: one page per general of the team.
#pragma once

#include <string>

#include "Game/Team/TeamDataStruct.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Layout "gui_result_compareteam2": a strip of heads (kind 14, index = position) over paged
// read-only equipment pages (QZ_LayerEqOther), one per filled position 0-5 in position order.
// The view keeps copies of positions 0-5 holding their own references on the generals and items,
// and the lieutenant list (retained); it releases them once when destroyed. A start index is taken
// as 5 above 5 and as the last page at or past the page count; with no page nothing is chosen.
class QZ_LayerEqCompare : public QZ_LayerWindow,
                          public engine::SelectorResolver,
                          public engine::ScrollViewDelegate {
public:
    static constexpr int kPages = 6;

    static QZ_LayerEqCompare* create(TeamDataStruct** records, engine::Array* lieutenants, int index,
                                     const char* name, unsigned short attackBonus, unsigned short hpBonus);
    ~QZ_LayerEqCompare() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void moveToIndex(int index);
    void changeSelect(int oldIndex, int newIndex);
    void whenMoveOver(engine::Node* container);
    void onBackClicked(engine::Ref* sender, unsigned int event);

    const TeamDataStruct& getRecord(int i) const { return m_records[i]; }
    engine::Array* getLieutenants() const { return m_lieutenants; }
    int getIndex() const { return m_index; }
    int getPageCount() const { return m_pageCount; }
    int getStripCount() const { return m_stripCount; }
    float getCellWidth() const { return m_cellWidth; }
    const std::string& getTitle() const { return m_title; }
    unsigned short getAttackBonus() const { return m_attackBonus; }
    unsigned short getHpBonus() const { return m_hpBonus; }
    engine::ScrollView* getPages() const { return m_pages; }
    engine::Node* getStripContainer() const;
    engine::Node* getPageContainer() const;
    engine::Node* getArrow(int k) const;
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }

private:
    QZ_LayerEqCompare() = default;
    bool initWith(TeamDataStruct** records, engine::Array* lieutenants, int index, const char* name,
                  unsigned short attackBonus, unsigned short hpBonus);
    void build();
    void placeStrip(bool animated);

    TeamDataStruct m_records[kPages];
    engine::Array* m_lieutenants = nullptr;  // retained
    int m_index = 0;
    int m_pageCount = 0;
    int m_stripCount = 0;
    float m_cellWidth = 0;
    std::string m_title;
    unsigned short m_attackBonus = 0;
    unsigned short m_hpBonus = 0;
    engine::ScrollView* m_pages = nullptr;  // retained
    engine::ScrollView* m_strip = nullptr;  // retained

    engine::Node* m_pScoller = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::Sprite* m_pSpLeft = nullptr;
    engine::Sprite* m_pSpRight = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
};
