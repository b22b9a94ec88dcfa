#pragma once

#include "world/store/record.h"

#include <map>

namespace world {

/// The files of world/data by their path within it.
using EmbeddedFiles = std::map<std::string_view, std::string_view>;
const EmbeddedFiles& embeddedFiles();

/// The cells of a tab-separated file, its heading first.
std::vector<std::vector<Text>> readCells(std::string_view path);

namespace detail {
void fill(const Fields& fields, const std::vector<Text>& heading, const std::vector<Text>& cells);
}

/// The rows of the data file named after the record, whose heading names the fields. It is read once.
template <Record R>
const std::vector<R>& catalogue()
{
    static const std::vector<R> records = [] {
        const auto lines = readCells(Text(R::table) + ".tsv");
        std::vector<R> read(lines.size() - 1);
        for (size_t i = 0; i < read.size(); ++i)
            detail::fill(fieldsOf(read[i]), lines.front(), lines[i + 1]);
        return read;
    }();
    return records;
}

/// The catalogue's entry of that id, or null.
template <Record R>
const R* findInCatalogue(Int id)
{
    for (const R& record : catalogue<R>())
        if (record.id == id)
            return &record;
    return nullptr;
}

} // namespace world
