// The improvement guide popup of the main layer.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the guide popup is built; it copies the eight guide values (one per guide
// kind, 0: nothing to show) and logs them.
class QZ_LayerAutoMatic : public QZ_PlaceholderWindow {
public:
    static constexpr int kKinds = 8;

    // values: kKinds values (none: all 0).
    static QZ_LayerAutoMatic* create(unsigned long long* values) {
        unsigned long long copy[kKinds] = {};
        if (values)
            for (int i = 0; i < kKinds; ++i) copy[i] = values[i];
        std::string text;
        for (int i = 0; i < kKinds; ++i) text += (i ? " " : "") + std::to_string(copy[i]);
        QZ_LayerAutoMatic* popup = make<QZ_LayerAutoMatic>("QZ_LayerAutoMatic", text);
        if (popup)
            for (int i = 0; i < kKinds; ++i) popup->m_values[i] = copy[i];
        return popup;
    }
    unsigned long long getValue(int kind) const { return kind >= 0 && kind < kKinds ? m_values[kind] : 0; }

private:
    unsigned long long m_values[kKinds] = {};
};
