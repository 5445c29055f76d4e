// The occupational-health profile (PPP) of each employee contract: the registration data, then the work-accident
// communications, the work history, the activities by period, the exposure to risk factors with their measurements,
// the persons who answer for the environmental records, the medical exams, the persons who answer for the biological
// monitoring, the legal representative with the notes and, on request, a receipt. Two forms share it: one that
// identifies people by CPF where they have one, and one by PIS or NIT only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "reports/common/contract_rows.h"

enum class TPppIdentification { kCpf, kPisOnly };

class PppForm : public TkolBaseDll {
 public:
  PppForm(TkolReport& report, TPppIdentification identification)
      : TkolBaseDll(report), identification_(identification) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  // Who answers for a record, from the day on which they were first met.
  struct TResponsavelPPP {
    TDateTime Periodo;
    int Reponsavel = 0;  // 1 an employee of the company, otherwise an outside party
    int CodTerc = 0;
    int CodFunc = 0;
  };
  // One printed line of exposure to an agent.
  struct TExposicaoPPP {
    TDateTime PeriodoIni;
    TDateTime PeriodoFim;  // the zero date: no end of its own
    std::string Tipo, Fator, Intens, Tecnica, EPC, EPI, CA_EPI, EPIInviabTec, UsoIninterruptoEPI, PrazoValidade,
        PeriodicidadeTroca, Higienizacao;
  };
  // A combination of job and workplace, kept until the next one starts.
  struct TLotacaoPPP {
    TDateTime Periodo;
    int Cargo = 0;
    std::string Organograma;
    int Estab = 0;
  };
  enum class TReportSearch { kAtStart, kWithin, kAfterLast };

  void StartEmployee();
  void PrintEmployee();
  void LimparVariaveis(int last = 10);
  TDateTime FimPeriodo(bool next_change, TDateTime next) const;

  // Statements of one contract, read for every contract of the print at once and ordered by `date_column`.
  TDataSet& ContractRows(const char* statement, const char* date_column);
  // Positions a contract's rows on the last row at or before the day, else on its first; false when it has none.
  bool GotoKeyAproximado(TDataSet& rows, TDateTime day) const;
  // A statement that depends on the shared values, read once for each set of the values in `key`.
  TDataSet& Cached(const char* statement, const std::vector<const char*>& key);
  void SetItem(const char* name, const Variant& value) { params_.Set(name, value); }

  void ImprimirCAT();
  void ImprimirHistorico();
  std::string CodigoGFIP(const TDataSet& exposure, const std::string& last);
  void ImprimirAtividades();
  void ImprimirExposicao();
  // The rows of a report statement for the shared values as they stand.
  TDataSet& CarregarReports(const char* statement);
  // An exposure line of a report's agent, from the combination's start or from the report's day; registers its author.
  void AddReportLine(const TDataSet& row, TReportSearch search, TDateTime start);
  void ImprimirLinhasExposicao();
  void RegistrarResponsavel(const std::string& key, TDateTime day, int kind, int employee, int outside);
  void ImprimirResponsaveis(int title, int line, bool environmental);
  std::string FimResponsavel(std::size_t entry) const;
  void ImprimirExames();
  void ImprimirRepresentante();

  TPppIdentification identification_;
  TDateTime issue_;
  TDateTime print_start_;
  TDateTime admission_;
  TDateTime start_;     // the later of the admission and the print start
  TDateTime base_;      // the earlier of the two
  TDateTime end_date_;  // the end of employment: the dismissal, or the issue date if earlier; zero while employed
  std::string end_text_;
  int company_ = 0;
  int contract_ = 0;
  TParams params_;
  ContractSelection selection_;
  std::map<std::string, TDataSet> contract_rows_;
  std::map<std::string, TDataSet> cached_;
  std::map<std::string, TDataSet> reports_;
  std::vector<TResponsavelPPP> responsaveis_;
  std::vector<std::string> responsavel_keys_;
  std::vector<TExposicaoPPP> exposicoes_;
  std::string missing_partners_;
};
