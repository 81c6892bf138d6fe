// The cells of a mail or report list, reused by mail id instead of being rebuilt.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Social/QZ_MailsOperator.h"
#include "Game/UI/QZ_LayerWindowEx.h"

// Retains its cells. take(id) gives the cell that shows the id, else the first free one (id 0)
// given the id, else a new one (made is set then); freeAll() frees every id on a refresh.
template <class Cell>
class QZ_MailCellCache {
public:
    ~QZ_MailCellCache() { releaseAll(); }

    Cell* take(uint64_t id, bool& made) {
        made = false;
        for (Cell* cell : m_cells)
            if (cell->getMailUid() == id) return cell;
        for (Cell* cell : m_cells)
            if (cell->getMailUid() == 0) {
                cell->setMailUid(id);
                return cell;
            }
        Cell* cell = Cell::create();
        if (!cell) return nullptr;
        cell->setMailUid(id);
        cell->retain();
        m_cells.push_back(cell);
        made = true;
        return cell;
    }
    void freeAll() {
        for (Cell* cell : m_cells) cell->setMailUid(0);
    }
    void releaseAll() {
        for (Cell* cell : m_cells) {
            cell->removeFromParentAndCleanup(true);
            cell->release();
        }
        m_cells.clear();
    }
    const std::vector<Cell*>& cells() const { return m_cells; }

    // The table cell of a list index: the cell of the tab's record there, or the more cell at the
    // last index, moved from its previous table cell to the centre of this one and marked dirty.
    TableViewCell* tableCell(TableView* table, unsigned idx, const QZ_MailsOperator::Mails& mails,
                             QZ_LayerWindowEx* more, const engine::Size& size, bool& made) {
        made = false;
        TableViewCell* cell = table->dequeueCell();
        if (cell) cell->removeAllChildrenWithCleanup(false);
        else cell = TableViewCell::create();
        QZ_LayerWindowEx* content = idx < mails.size() ? take(mails[idx]->mailID, made) : more;
        if (content) {
            content->removeFromParentAndCleanup(false);
            content->setPosition(engine::Point(size.width / 2, size.height / 2));
            cell->addChild(content);
            content->dirty();
        }
        return cell;
    }

private:
    std::vector<Cell*> m_cells;
};
