// The base of every feature's help popup: a close button and a scrolling rich text box.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class RichBox;

// Layout "ccbfiles/gui_common_help.ccbi": node "m_pNodeDetail" frames the text, menu selector
// "onCloseClick" pops the popup and refreshes the window below. A subclass writes the help text in
// loadDetail, with the rich-text tags in braces ("{prop ff00ff00-14}"), and gives itself a create.
class QZ_LayerCommonHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_common_help.ccbi";

    QZ_LayerCommonHelp() = default;
    ~QZ_LayerCommonHelp() override;
    bool init() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    virtual void loadDetail(std::string& text) = 0;
    // The "des" attribute of the table's root into text; text unchanged without one.
    static void readRootDes(const char* table, std::string& text);
    // The content of the first "des" element under the table's root into text; text unchanged
    // (and logged) without one.
    static void readFirstDes(const char* table, std::string& text);
    virtual void onCloseClick(engine::Ref* sender);
    // Binds "m_pNodeDetail" only (no tutorial nodes are collected).
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::Node* getNodeDetail() const { return m_pNodeDetail; }
    RichBox* getRichBox() const { return m_richBox; }

private:
    engine::Node* m_pNodeDetail = nullptr;
    RichBox* m_richBox = nullptr;  // retained; a child of m_pNodeDetail when the layout has one
};
