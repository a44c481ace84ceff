#pragma once
// A document as plain data, with no Qt: paragraphs, tables and pictures one after another,
// which a core puts together and the picture layer breaks into pages (document_pdf.h). The
// content says what goes on a page, never where on it.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "picture/surface.h"

namespace picture {

enum class PageSize { A4, Letter };

enum class TextRole { Title, Heading, Body, Note };

struct Paragraph {
    std::string text;  // "\n" starts a new line
    TextRole role = TextRole::Body;
};

// Rows of cells, the header rows first; a table that runs over a page goes on on the next with
// its header rows repeated. A cell's text wraps inside its column, between words where it can
// and anywhere where it must, and never runs into the next cell.
struct Table {
    std::vector<std::vector<std::string>> rows;
    std::size_t headerRows = 1;
    // Spread over the page's width; otherwise as wide as the text needs, up to that width.
    bool fullWidth = true;
    // Columns set in bold, as the names of name–value pairs are.
    std::vector<std::size_t> boldColumns;
};

// A drawing at `scale` × its size in twips, smaller where the page is smaller; painted as
// vectors, its text as text.
struct Figure {
    Drawing drawing;
    double scale = 1.0;
};

// What follows starts on a new page.
struct PageBreak {};

using Block = std::variant<Paragraph, Table, Figure, PageBreak>;

struct Document {
    std::string title;   // the file's title, and the header of every page
    std::string footer;  // on the left of every page's foot, "page N of M" on its right
    PageSize pageSize = PageSize::A4;
    std::vector<Block> blocks;
};

}  // namespace picture
