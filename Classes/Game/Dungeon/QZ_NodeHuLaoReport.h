// The current damage ranking popup of a world-boss panel: ten rows of name and share.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_EventHarm;
namespace engine {
class LabelTTF;
}

// Kind 0 the first boss (record 0), 2 the second (record 2). Rows from the record's current
// ranking; the player's own row has a green background.
class QZ_NodeHuLaoReport : public QZ_LayerWindow {
public:
    static constexpr int kRows = 10;

    static QZ_NodeHuLaoReport* create();
    static QZ_NodeHuLaoReport* create(int kind);
    ~QZ_NodeHuLaoReport() override;
    using QZ_LayerWindow::init;
    bool init() override;
    virtual bool init(int kind);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onResetWnd() override;

    // "70000151" with the short form of the damage and its percent of the maximum; a damage above
    // the maximum is first lowered to it in the entry (a maximum of 0 shows 0 %).
    static std::string shareText(QZ_EventHarm* entry, uint64_t maximum);

    engine::LabelTTF* getName(int i) const { return i >= 0 && i < kRows ? m_pUserName[i] : nullptr; }
    engine::LabelTTF* getValue(int i) const { return i >= 0 && i < kRows ? m_pAttack[i] : nullptr; }
    engine::Node* getRowBackground(int i) const { return i >= 0 && i < kRows ? m_pSprite[i] : nullptr; }

private:
    QZ_NodeHuLaoReport() = default;
    int m_kind = 0;
    engine::LabelTTF* m_pAttack[kRows] = {};
    engine::LabelTTF* m_pUserName[kRows] = {};
    engine::Node* m_pSprite[kRows] = {};
};
