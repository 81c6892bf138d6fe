// The unrivaled mode's two explanations: the system (kind 0) and the battle (any other kind).
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the first "des" element under the root of
// "xml/unrivalled/systemexplain.xml" (kind 0) or "xml/unrivalled/battleexplain.xml".
class QZ_LayerUnrivalHelp : public QZ_LayerCommonHelp {
public:
    static QZ_LayerUnrivalHelp* create(int32_t kind);
    void loadDetail(std::string& text) override;
    int32_t getKind() const { return m_kind; }

private:
    explicit QZ_LayerUnrivalHelp(int32_t kind) : m_kind(kind) {}
    int32_t m_kind;
};
