/*
 * Numbers each new field from one counter, starting at 1, and sets its link flags for a search.
 */
#include "model/board/BoardField.h"

namespace trove {
namespace {

int lastFieldId = 0;

} // namespace

BoardField::BoardField(FieldType type, int x, int y) : type(type), x(x), y(y), id(++lastFieldId) {}

void BoardField::enableDirs() {
    dirLeft = dirRight = dirUp = dirDown = true;
    dirUpLeft = dirUpRight = dirDownLeft = dirDownRight = true;
}

} // namespace trove
