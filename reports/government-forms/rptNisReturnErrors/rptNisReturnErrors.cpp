#include "host/host.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kEmployeeLine = 10;
constexpr int kErrorField = 11;
constexpr int kErrorText = 12;
constexpr int kCompanyHeadings = 13;

constexpr char kNoReturn[] = "Execute o processo do retorno do arquivo NIS antes de imprimir o relatório.";

// The inconsistencies of a processed NIS registration return, by company and employee. The host's return processing
// hands over three linked datasets, which are walked from the last row to the first.
class TrptNisReturnErrors final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& companies = ReturnDataSet("pCurEmpresa");
    TDataSet& employees = ReturnDataSet("pCurFuncionarios");
    TDataSet& errors = ReturnDataSet("pCurErros");
    for (companies.Last(); !companies.Bof(); companies.Prior()) {
      Copy(companies, {{"P0", "CodigoEmpresa"}, {"P1", "NomeEmpresa"}});
      RepPrintSection(kCompanyHeader);
      RepPrintSection(kCompanyHeadings);
      for (employees.Last(); !employees.Bof(); employees.Prior()) {
        Copy(employees, {{"P4", "CodigoFuncContr"}, {"P5", "NomeFunc"}});
        RepPrintSection(kEmployeeLine);
        for (errors.Last(); !errors.Bof(); errors.Prior()) {
          Copy(errors, {{"P6", "CodigoCampo"}, {"P7", "Sequencia"}, {"P8", "DescricaoCampo"}});
          RepPrintSection(kErrorField);
          Copy(errors, {{"P9", "CodigoErro"}, {"P10", "Inconsistencia"}});
          RepPrintSection(kErrorText);
        }
      }
    }
  }

 private:
  struct FieldCopy {
    const char* field;
    const char* column;
  };

  void Copy(const TDataSet& rows, std::initializer_list<FieldCopy> copies) const {
    for (const FieldCopy& copy : copies) SetValues(copy.field, rows.FieldByName(copy.column).AsString());
  }

  // A dataset of the return processing; a parameter that names none means that the return was not processed.
  TDataSet& ReturnDataSet(const char* parameter) const {
    TDataSet* rows = THandle::Find<TDataSet>(static_cast<std::int32_t>(Param(parameter).GetAsInteger()));
    if (rows == nullptr) throw Exception(kNoReturn);
    return *rows;
  }
};

}  // namespace

REGISTER_REPORT(TrptNisReturnErrors)
