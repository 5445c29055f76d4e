// The data dictionary: the names of coded values, kept in the table Dicionario.
#pragma once

#include <string>
#include <string_view>

#include "host/rtl/variant.h"

// The name of a value in a dictionary such as "CATEGESOCIAL"; "" for null and for a value that it lacks. The
// dictionary's name ignores case, and the value is compared as text.
std::string PegarNomeValores(std::string_view dictionary, const Variant& value);

// The name of a health-plan expense type, the column TipoDespesa.
std::string PegarDescricaoTipoDespesa(int expense_type);
