// The rule screen the king and emperor contests share: a rich text read from a table's root.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class RichBox;

// Reads the layout, puts a RichBox into "m_pNodeDetail" and fills it with the root attribute
// "des" of the text table, "{" and "}" standing for "<" and ">". The close selector pops the screen
// with the refresh flag the contest asks for.
class QZ_LayerContestHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ~QZ_LayerContestHelp() override;
    QZ_DECLARE_LAYOUT_BINDING();
    // Copies the root's first "des" attribute into text; text is left as it was without one.
    void loadDetail(std::string& text) const;
    RichBox* getRichBox() const { return m_richBox; }
    void onCloseClick(engine::Ref* sender);

protected:
    QZ_LayerContestHelp(const char* layout, const char* table, const char* closeSelector, bool refreshParent);
    bool initHelp();

private:
    const char* m_layout;
    const char* m_table;
    const char* m_closeSelector;
    bool m_refreshParent;
    RichBox* m_richBox = nullptr;  // retained
    engine::Node* m_pNodeDetail = nullptr;
};
