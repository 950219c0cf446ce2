// What a damaged JSON store still holds. A store is one list or one map written by the hub; a stray
// character, a lost quote or a file cut short by a power cut damages a part of it, and every element
// (or member) that still reads on its own is kept.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/json.h"

namespace vopa {

struct Salvaged {
    Json value;                 // a list, or a map
    std::size_t recovered = 0;  // the elements or members it holds
};

// The elements of the outermost list that still read on their own.
Salvaged salvage_list(std::string_view text);
// The members of the outermost map whose keys and values still read on their own; of a key written
// twice, the later one.
Salvaged salvage_map(std::string_view text);

}  // namespace vopa
