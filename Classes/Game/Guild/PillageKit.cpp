#include "Game/Guild/PillageKit.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/Util.h"
#include "Game/Guild/PillageRecords.h"
#include "Game/UI/RichBox.h"

namespace PillageKit {

namespace {
constexpr int kBoxTag = 1;
std::string esc(const std::string& s) { return Util::escapeRbfText(s); }
}  // namespace

std::string recordLine(const pillageRecordLog* r) {
    if (!r) return std::string();
    switch (r->kind) {
        case 0:
            return QZ_Format::fillKey("80000143", esc(r->firstGuildName),
                                      esc(r->secondGuildName + "-" + r->secondPlayerName), r->amount);
        case 1:
            return QZ_Format::fillKey("80000144", esc(r->secondGuildName),
                                      esc(r->firstGuildName + "-" + r->firstPlayerName), r->amount);
        case 2: return QZ_Format::fillKey("80000145", esc(r->subjectName), r->amount);
        case 3: return QZ_Format::fillKey("80000185", r->value);
        default: return std::string();
    }
}

TableViewCell* richCell(TableView* table, const std::string& text, float widthShare, float lockHeight) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    RichBox* box = dynamic_cast<RichBox*>(cell->getChildByTag(kBoxTag));
    if (!box) {
        cell->removeAllChildren();  // a cell that held a row of another tab
        box = RichBox::create();
        sRbfContent& content = box->getRbContent();
        content.lockWidth = table->getViewSize().width * widthShare;
        content.lockHeight = lockHeight;
        content.isLockHeight = false;
        cell->addChild(box, 0, kBoxTag);
    }
    box->getRbContent().text = text;
    box->reparse();
    box->setPosition(engine::Point(0, 0));
    return cell;
}

}  // namespace PillageKit
