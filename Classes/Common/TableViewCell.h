// One row of a table view: a node that knows its index and can be reused for another one.
#pragma once

#include "engine/Node.h"

class TableViewCell : public engine::Node {
public:
    static constexpr unsigned kInvalidIndex = 0xFFFFFFFFu;

    ENGINE_CREATE_FUNC(TableViewCell)
    unsigned getIdx() const { return m_idx; }
    void setIdx(unsigned idx) { m_idx = idx; }
    // Forgets the index (the cell went to the reuse queue).
    void reset() { m_idx = kInvalidIndex; }

private:
    unsigned m_idx = kInvalidIndex;
};
