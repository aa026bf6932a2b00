#pragma once

#include <memory>

namespace trove {

/// A rectangular grid of values, indexed rows[y][x] with row 0 at the top. The values are kept in one block and
/// start value-initialised (zero, or null for pointers). A grid neither copies nor moves: hold it by pointer.
template <typename T>
class Array2d {
public:
    Array2d() = default;
    Array2d(int width, int height) { allocate(width, height); }
    Array2d(const Array2d&) = delete;
    Array2d& operator=(const Array2d&) = delete;

    int width = 0;
    int height = 0;
    int size = 0;
    T** rows = nullptr;

    T& at(int x, int y) { return rows[y][x]; }
    const T& at(int x, int y) const { return rows[y][x]; }

    /// Every value, row by row.
    T* begin() { return cells.get(); }
    T* end() { return cells.get() + size; }
    const T* begin() const { return cells.get(); }
    const T* end() const { return cells.get() + size; }

    /// Releases the values and leaves an empty grid.
    void free() {
        rowTable.reset();
        cells.reset();
        width = height = size = 0;
        rows = nullptr;
    }

private:
    void allocate(int w, int h) {
        width = w > 0 ? w : 0;
        height = h > 0 ? h : 0;
        size = width * height;
        cells = std::make_unique<T[]>(size);
        rowTable = std::make_unique<T*[]>(height);
        for (int y = 0; y < height; ++y) {
            rowTable[y] = cells.get() + y * width;
        }
        rows = rowTable.get();
    }

    std::unique_ptr<T[]> cells;
    std::unique_ptr<T*[]> rowTable;
};

} // namespace trove
