// Look-ups every feature uses on the description tables: configuration values, texts, tip boxes.
#pragma once

#include <cstdint>
#include <string>

#include "Common/DescriptionCommonUnit.h"

// Static helpers over QZ_DescriptionCommonTable; unknown files, rows or keys give "" or null.
class QZ_GameInfo {
public:
    // The attribute that holds a row's text in the current language.
    static std::string g_language;

    static std::string GetConfigValue(const std::string& file, uint16_t id, const std::string& key);
    static std::string GetDescription(const std::string& file, uint16_t id);
    static DescriptionCommonUnit* GetConfigCommon(const std::string& file, uint16_t id);
    static void ShowWndTipLite(const std::string& file, uint16_t id);
    static void ShowWndTip(const std::string& file, uint16_t id, const std::string& button);
    // The position argument of the callers is not used.
    template <class Point>
    static void ShowWndTip(const std::string& file, uint16_t id, const std::string& button, const Point&) {
        ShowWndTip(file, id, button);
    }
};
