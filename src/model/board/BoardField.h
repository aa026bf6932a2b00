#pragma once

#include "model/board/BoardTypes.h"

#include <utility>

namespace trove {

/// One piece on the board.
///
/// A field is shared by whoever refers to it: the board's grid while it stands there, and every path of an action
/// that names it (a removed field lives on in the path that took it out, so that the board view can still find its
/// sprite). Each holder counts itself in through `FieldRef` or the board's own placing and removing; the field is
/// freed when the last one lets go. Undo never revives a freed field: it makes a new one in its place.
class BoardField {
public:
    BoardField(FieldType type, int x, int y);
    virtual ~BoardField() = default;
    BoardField(const BoardField&) = delete;
    BoardField& operator=(const BoardField&) = delete;

    /// Sets every link flag of the group search again.
    void enableDirs();

    /// Never changes after construction.
    FieldType type;
    /// 1 once the group search has taken the field in.
    int chainMark = 0;
    /// The cell the field stands on, or stood on last.
    int x;
    int y;
    /// A running number over every field ever made, the first being 1.
    int id;

    // The group search's link flags, one for each neighbouring cell: set while the link still needs a look.
    bool dirLeft = true;
    bool dirRight = true;
    bool dirUp = true;
    bool dirDown = true;
    bool dirUpLeft = true;
    bool dirUpRight = true;
    bool dirDownLeft = true;
    bool dirDownRight = true;

    /// The stagger parity of the cell the field stands on, always the same as the cell's.
    bool even = false;
    bool odd = false;
    /// The angle at which the field is drawn.
    float rotation = 0;

    /// Counts a holder in.
    static void retain(BoardField* field) {
        if (field) {
            ++field->holders;
        }
    }
    /// Counts a holder out, and frees the field when it was the last.
    static void release(BoardField* field) {
        if (field && --field->holders == 0) {
            delete field;
        }
    }

private:
    int holders = 0;
};

/// A counted reference to a field, read like a plain pointer.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(BoardField* field) : field(field) { BoardField::retain(field); }
    FieldRef(const FieldRef& other) : FieldRef(other.field) {}
    FieldRef(FieldRef&& other) noexcept : field(std::exchange(other.field, nullptr)) {}
    FieldRef& operator=(FieldRef other) noexcept {
        std::swap(field, other.field);
        return *this;
    }
    ~FieldRef() { BoardField::release(field); }

    [[nodiscard]] BoardField* get() const { return field; }
    operator BoardField*() const { return field; }
    BoardField* operator->() const { return field; }

private:
    BoardField* field = nullptr;
};

} // namespace trove
