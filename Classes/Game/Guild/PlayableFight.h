// The check every fight reply of the guild, city, red cliff, mail and palace modes makes before
// it hands a record to a fight scene: a cut record or one without fighters is never played.
#pragma once

class QZ_NetStructFight;
class ReplyReader;
struct sc_fight;

namespace PlayableFight {
// Whether a record read whole may be played (it has a fighter); when not, it is logged under
// reply ("<reply>: the fight record is cut, nothing is played").
bool check(const sc_fight* fight, bool whole, const char* reply);
// The next fight record of the reader, or null: a record cut short (the reader fails in it, or had
// failed before it) or one without fighters is logged under reply and freed.
sc_fight* read(QZ_NetStructFight& parser, ReplyReader& r, const char* reply);
}  // namespace PlayableFight
