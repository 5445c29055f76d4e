/*
 * Translates a situation code into its Portuguese name through a fixed table.
 */
#include "host/payrollbaselib/situation_names.h"

#include <map>

std::string PegarDescTipoSit(int kind) {
  // Built once, on the first call. Codes 6 and 14 share a name, so a name can't be turned back
  // into its code.
  static const std::map<int, std::string> kNames{
      {1, "Trabalhando"},
      {2, "Férias"},
      {3, "Auxílio Doença"},
      {4, "Acidente de Trabalho"},
      {5, "Serviço Militar"},
      {6, "Licença Maternidade"},
      {7, "Rescisão"},
      {8, "Licença sem Remuneração"},
      {9, "Licença Remunerada"},
      {10, "Licença Médica"},
      {11, "Mandato Sindical"},
      {13, "Transferência para outra empresa"},
      {14, "Licença Maternidade"},
      {15, "Prêmio Férias"},
      {80, "Aviso Prévio Indenizado"},
      {81, "Aviso Prévio Reavido"},
      {82, "Estabilidade"},
      {83, "Fim de Contrato Empresa"},
      {84, "Fim de Contrato Empregado"},
      {85, "Férias Vencidas"},
      {86, "Férias Proporcionais"},
      {87, "DSR Indenizado"},
      {88, "DSR Trabalhados"},
      {90, "Abono de Férias"},
      {97, "DSR Normal"},
      {98, "DSR Faltas"},
      {99, "Faltas"},
  };
  // A code that the table lacks, such as 12 or 89, gives an empty string, not an error.
  const auto found = kNames.find(kind);
  return found == kNames.end() ? std::string() : found->second;
}
