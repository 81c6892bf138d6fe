#include "Game/UI/WarningManager.h"

#include "engine/Log.h"

void WarningManager::GoNoticeWarning(QZ_LayerWindow*, NoticeWarningSubType subType, NoticeWarningType type) {
    engine::log("GoNoticeWarning sub-type:%d type:%d", static_cast<int>(subType), static_cast<int>(type));
}
