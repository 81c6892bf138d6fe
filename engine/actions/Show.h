// Makes a node visible (instant).
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }

protected:
    void execute() override;
};

}  // namespace engine
