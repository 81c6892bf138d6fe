// The daily tasks' store.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// The daily task kinds; values are used as numbers (12 enhancing, 18 eating).
enum TaskType : int32_t {};

// TODO: stand-in of the daily tasks' manager: no table, no messages, no counting.
class QZ_TaskManager : public engine::Ref {
public:
    static QZ_TaskManager* getInstance();
    static void destroyInstance();

    // Adds to the progress of the daily tasks of that kind.
    // TODO: the counting; the stand-in only logs "task addTime type:%d amount:%d".
    void addTime(TaskType type, uint16_t amount);

private:
    QZ_TaskManager() = default;
};
