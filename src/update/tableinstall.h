#pragma once
// Puts the tables of a package into the data folder, all or none.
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
// in (a test makes a rename fail there).
void instalarTabelas(const std::string& folder, const std::vector<ArquivoDoPacote>& arquivos,
                     const std::function<void(std::size_t)>& antesDeRenomear = {});

// Reads the table file at path as the program reads table t; throws
// core::FileFormatError (or FileError) when it would be refused.
void verificarTabela(const TabelaConhecida& t, const std::string& path);

}  // namespace calvora
