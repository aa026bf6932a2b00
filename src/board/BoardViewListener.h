#pragma once

namespace trove {

/// Hears a board view rebuild its board: the game screen places the view once the new board's size is known.
class BoardViewListener {
public:
    virtual ~BoardViewListener() = default;
    virtual void onResetStart() {}
    virtual void onResetEnd() {}
};

} // namespace trove
