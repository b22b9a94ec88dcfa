/*
 * Cuts an embedded tab-separated file into cells and puts the cells of a row into a record's
 * fields. The heading stays the first line of the result, and each later row is matched to the
 * fields by that heading, so columns may stand in any order.
 */
#include "world/store/embedded.h"

#include "world/store/text.h"

namespace world {

std::vector<std::vector<Text>> readCells(std::string_view path)
{
    std::vector<std::vector<Text>> lines;
    for (const Text& line : split(embeddedFiles().at(path), '\n'))
        if (!line.empty())
            lines.push_back(split(line, '\t'));
    return lines;
}

void detail::fill(const Fields& fields, const std::vector<Text>& heading, const std::vector<Text>& cells)
{
    for (size_t column = 0; column < heading.size(); ++column) {
        const auto field = std::ranges::find_if(fields, [&](const Field& f) { return heading[column] == f.name; });
        if (field == fields.end())
            throw std::logic_error("a data file has the unknown column " + heading[column]);
        // A row shorter than its heading throws here, as does a cell below that should be a number
        // and is not; surplus cells are ignored.
        const Text& cell = cells.at(column);
        if (const auto whole = std::get_if<Int*>(&field->member))
            **whole = parseInteger(cell).value();
        else if (const auto decimal = std::get_if<double*>(&field->member))
            **decimal = parseNumber(cell).value();
        else
            *std::get<Text*>(field->member) = cell;
    }
}

} // namespace world
