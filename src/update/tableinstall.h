#pragma once
// Puts the tables of a package into the data folder, all or none.
//
// A table never goes back: a table of the package that ends before the
// table installed under its name (its latest month or date) or holds fewer
// rows is refused, and with it the whole package. An installed table that
// no longer reads is replaced without that comparison.
//
// Each table is written to a temporary file in the data folder and read
// there by the reader that will load it (the legal-table store's checks, or
// the interest tables' own); only when every table passed are they renamed
// over the old ones, each old copy kept aside until every rename succeeded
// and put back otherwise. On any failure the folder holds what it held
// before and the error says why; no temporary file stays behind. The
// renames run under a journal of the file layer (core::beginRenames): a
// process killed among them leaves the journal, and the next start puts
// the rest of the new set in.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "update/package.h"

namespace calvora {

// folder ends with "/". antesDeRenomear(i) runs before table i is renamed
// in (a test makes a rename fail there). Besides the known tables, the set
// may carry the file of the list's publication (kArquivoDaPublicacao),
// put in with them.
void instalarTabelas(const std::string& folder, const std::vector<ArquivoDoPacote>& arquivos,
                     const std::function<void(std::size_t)>& antesDeRenomear = {});

// What a table file holds, as far as an update may not go back on it.
struct AlcanceDaTabela {
    int linhas = 0;  // its data rows
    // Its latest month or date as a day number (a month as its first day);
    // 0 for a table whose rows have no date.
    long ultimoDia = 0;
    std::string ultimo;  // that month or date as the table writes it
};

// Reads the table file at path as the program reads table t; throws
// core::FileFormatError (or FileError) when it would be refused.
AlcanceDaTabela verificarTabela(const TabelaConhecida& t, const std::string& path);

}  // namespace calvora
