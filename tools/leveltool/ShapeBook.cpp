/*
 * Reads board outlines from text and finds them by location. Parsing first collects the shapes
 * line by line and only then checks each one, since a shape's rows are complete only when the next
 * shape or the end of the text is reached. The first fault ends the parse with its reason in the
 * error text.
 */
#include "ShapeBook.h"

#include "TextLines.h"

#include <algorithm>

namespace trove {

namespace {

bool checkShape(const Shape& shape, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = "shape " + shape.name + ": " + why;
        return false;
    };
    if (shape.rows.empty()) {
        return fail("no rows");
    }
    // Equal row lengths must be settled first, because the column check below indexes each row by
    // the first row's width.
    for (const std::string& row : shape.rows) {
        if (static_cast<int>(row.size()) != shape.width()) {
            return fail("rows of different lengths");
        }
        if (row.find_first_not_of("#.") != std::string::npos) {
            return fail("a row holds more than '#' and '.'");
        }
    }
    if (shape.width() > 10 || shape.height() > 13) {
        return fail("larger than 10 columns by 13 rows");
    }
    const auto rowHasCell = [&](int y) { return shape.rows[y].find('#') != std::string::npos; };
    const auto columnHasCell = [&](int x) {
        return std::any_of(shape.rows.begin(), shape.rows.end(), [x](const std::string& row) { return row[x] == '#'; });
    };
    if (!rowHasCell(0) || !rowHasCell(shape.height() - 1) || !columnHasCell(0) || !columnHasCell(shape.width() - 1)) {
        return fail("a blank row or column at the edge");
    }
    return true;
}

} // namespace

bool ShapeBook::parse(std::string_view text, std::string& error) {
    shapes.clear();
    Shape* open = nullptr;
    for (const std::string& line : splitLines(text)) {
        // The space matters: "##.." is a row of a shape, while "# note" is a comment and does not
        // end the open shape.
        if (line.starts_with("# ")) {
            continue;
        }
        const std::vector<std::string> words = splitWords(line);
        if (words.empty()) {
            // A blank line closes the shape, so a row after it is refused until another "shape"
            // line.
            open = nullptr;
            continue;
        }
        if (words.front() == "shape") {
            if (words.size() != 3) {
                error = "a shape needs a name and a location: " + line;
                return false;
            }
            shapes.push_back({words[1], words[2], {}});
            // Adding a shape may move the whole vector, so the pointer is taken afresh after each
            // push.
            open = &shapes.back();
        } else if (open != nullptr && words.size() == 1) {
            open->rows.push_back(words.front());
        } else {
            error = "a row outside a shape: " + line;
            return false;
        }
    }
    return std::all_of(shapes.begin(), shapes.end(), [&](const Shape& shape) { return checkShape(shape, error); });
}

// The pointers lead into the book's own list and hold only until the next parse or the end of the
// book.
std::vector<const Shape*> ShapeBook::at(std::string_view location) const {
    std::vector<const Shape*> result;
    for (const Shape& shape : shapes) {
        if (shape.location == location) {
            result.push_back(&shape);
        }
    }
    return result;
}

} // namespace trove
