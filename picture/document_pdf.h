#pragma once
// Documents written as PDF files through Qt's own PDF writer: pages of the document's size,
// text as text in embedded fonts (searchable, and read back by text extractors), pictures as
// vectors.

#include <QIODevice>
#include <string>
#include <vector>

#include "numtext/result.h"
#include "picture/document.h"

namespace picture {

// Breaks the document into pages, each with the title at its head and the footer and
// "page N of M" at its foot, and writes them to `device`. Returns the number of pages, or 0
// when the PDF could not be painted. Needs a QGuiApplication, for the fonts.
int WriteDocumentPdf(const Document& document, QIODevice& device);

// Writes the document to `path` whole: aside first and then put in place, so that a failure
// leaves an earlier file of that name as it was. Fails, naming the file, for a name of one of
// `inputs` (which a report must never replace) or a file that cannot be written.
numtext::Status SaveDocumentPdf(const Document& document, const std::string& path,
                                const std::vector<std::string>& inputs);

}  // namespace picture
