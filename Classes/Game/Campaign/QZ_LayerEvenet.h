// The events view: a chapter-map frame with the first world boss, floor-climbing and encounter
// event places.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeDungeonCooinate;

// Layout "gui_main_chapter_3"; "chapter1" holds a place of kind 6, "chapter2" of kind 7,
// "chapter3" of kind 11; "chapter4" to "chapter9" stay empty.
class QZ_LayerEvenet : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kHolders = 9;

    static QZ_LayerEvenet* create();
    ~QZ_LayerEvenet() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Node* getHolder(int i) const { return m_chapter[i]; }

private:
    engine::Node* m_chapter[kHolders] = {};
};
