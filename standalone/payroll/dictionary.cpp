/*
 * Translates stored codes into their descriptions.
 */
#include "host/payrollbaselib/dictionary.h"

#include "host/baselib/sql.h"
#include "host/rtl/text.h"

std::string PegarNomeValores(std::string_view dictionary, const Variant& value) {
  // Names are looked up in capitals and values as text, so the number 3 is compared as "3".
  return PegarValorCampo("Dicionario", "Descricao", "NomeDicionario = :pNome and Valor = :pValor",
                         {UpperCase(dictionary), value.AsString()})
      .AsString();
}

std::string PegarDescricaoTipoDespesa(int expense_type) { return PegarNomeValores("TIPODESPESA", expense_type); }
