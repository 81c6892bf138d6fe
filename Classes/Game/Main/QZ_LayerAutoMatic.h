// The improvement guide popup: names the first thing the player could improve and goes there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Kinds 0 to 7 (an empty battle position, a general, the equipment, an item, a treasure list, a
// treasure, the formation, the other items), one 64-bit value each from the main layer; the first
// non-zero value is the kind shown (for kinds 1, 3 and 5 the general id, item uid or treasure uid).
// Layout "ccbfiles/gui_main_audomatic.ccbi" (members "m_pNode", "m_pTitle", "m_pDiscrible", menu
// selectors "onGoIndexClick" and "onCloseClick"), with the kind's own layout read into "m_pNode".
// Both buttons first record what was shown in the static lists the main layer reads.
class QZ_LayerAutoMatic : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kKinds = 8;
    static constexpr const char* kLayout = "ccbfiles/gui_main_audomatic.ccbi";

    // Per kind the last value the player was shown.
    static unsigned long long m_nLastNewFunc[kKinds];
    // The generals, items and treasures already offered (kinds 1, 3 and 5).
    static std::vector<unsigned long long> m_nGerList;
    static std::vector<unsigned long long> m_nItemList;
    static std::vector<unsigned long long> m_nTreasueList;

    // The popup for the main layer's eight values, autoreleased; none (logged) when all are 0.
    static QZ_LayerAutoMatic* create(unsigned long long* values);
    ~QZ_LayerAutoMatic() override;
    using QZ_LayerWindow::init;
    virtual bool init(unsigned long long* values);
    QZ_DECLARE_LAYOUT_BINDING();

    void setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector);
    // The guide opens no new-feature tip.
    static bool getIsGoNewTip(engine::Ref* target, engine::SEL_CallFuncO selector);
    // Registered for nothing; reads the header and ignores the message.
    void onServerMsgRecv(engine::Node* node, void* response);

    void onGoIndexClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);

    int getKind() const { return m_kind; }
    unsigned long long getValue(int kind) const { return kind >= 0 && kind < kKinds ? m_values[kind] : 0; }
    const std::string& getTitleKey() const { return m_titleKey; }
    const std::string& getTextKey() const { return m_textKey; }
    // The kind's layout inside the popup.
    static const char* kindLayout(int kind);
    // Forgets what the static lists hold (a new login).
    static void clearRecords();

protected:
    QZ_LayerAutoMatic() = default;
    // Stores the kind's value as shown and, for kinds 1, 3 and 5, in its list.
    void record();
    void chooseTexts();

    unsigned long long m_values[kKinds] = {};
    int m_kind = -1;
    std::string m_titleKey;
    std::string m_textKey;
    engine::Node* m_pNode = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pDiscrible = nullptr;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
};
