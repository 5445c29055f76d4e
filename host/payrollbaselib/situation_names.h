// The names of the kinds of situation (Situacao.TipoSit), and of the pre-calculation's situations of a day.
#pragma once

#include <string>

// "Trabalhando", "Férias", "Auxílio Doença"... and those of the pre-calculation's days beyond them, such as "Aviso
// Prévio Indenizado" (80) or "Faltas" (99). "" for a kind that has no name.
std::string PegarDescTipoSit(int kind);
