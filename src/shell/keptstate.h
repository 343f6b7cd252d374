#pragma once
// What a calculation holds beyond its windows' components that a later
// press needs, written with the calculation and read back with it: what
// each choice forced (so that taking the choice back gives it back), the
// values typed under a choice not in force (the typed-value store), which
// cells of a grid the program filled rather than the user typed, the
// paid values of reflection rows not in their sheet now, the rows a user
// dated in an item window put aside while its box is off, a period list as
// it stood before corrections the user has not answered yet, and the marks a
// day of the case's day grid held under the kind of day it was before the
// holidays changed it. Within a session the calculation keeps them in
// memory (Session::Calculo), and "Refazer" keeps them across its reading;
// the file keeps them so that "Salvar", "Fechar" and "Abrir" between a
// choice and its taking back change nothing either.
//
// They stand in a section of their own after the windows' sections. A file
// without it (written before it existed) is read as before: nothing kept.
// Only what belongs to the windows whose sections the file holds is
// written, so that a claim merely ticked, laid out and unticked leaves the
// file as it was.
#include <set>
#include <string>

#include "forms/component.h"

namespace core {
class IniFile;
}  // namespace core

namespace calvora {

class App;

inline constexpr const char* kSecaoGuardada = "Guardados";

// The section's keys for the calculation in hand; `janelas` are the
// windows whose sections the file holds.
forms::KeyLines chavesGuardadas(const App& app, const std::set<std::string>& janelas);
// The calculation in hand takes what the file's section holds, once the
// windows hold the file's values: what the reading's own clicks forced is
// no choice of the user's, and goes.
void leGuardados(App& app, const core::IniFile& ini);

}  // namespace calvora
