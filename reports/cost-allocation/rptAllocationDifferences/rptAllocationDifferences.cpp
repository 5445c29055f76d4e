#include <optional>
#include <string>

#include "host/host.h"

namespace {

constexpr int kDifferenceLine = 8;

// The sums of each contract's calculated events, and of their shares among allocation keys, of one company and
// period; both ordered by company, period, contract and event, by which the shares are searched.
constexpr char kCalculatedSums[] =
    " select CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, CE.CodigoFuncContr, CE.CODIGOEVENTO, E.DESCREVENTO, F.NOMEFUNC,"
    " sum(CE.VALOREVENTO) VALOR from CALCULOEVENTO CE join EVENTO E on CE.CODIGOEVENTO = E.CODIGOEVENTO"
    " join FUNCIONARIO F on F.CODIGOEMPRESA = CE.CODIGOEMPRESA and F.CodigoFuncContr = CE.CodigoFuncContr"
    " where CE.CODIGOEMPRESA = :pCodigoEmpresa and CE.CODIGOPERCALCULO = :pCodigoPerCalculo"
    " group by CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, CE.CodigoFuncContr, CE.CODIGOEVENTO, F.NOMEFUNC, E.DESCREVENTO"
    " order by 1,2,3,4 ";
constexpr char kAllocatedSums[] =
    " select CR.CODIGOEMPRESA, CR.CODIGOPERCALCULO, CR.CodigoFuncContr, CR.CODIGOEVENTO, sum(CR.VALOREVENTO) VALOR"
    " from CALCULORATEIO CR where CR.CODIGOEMPRESA = :pCodigoEmpresa and CR.CODIGOPERCALCULO = :pCodigoPerCalculo"
    " group by CR.CODIGOEMPRESA, CR.CODIGOPERCALCULO, CR.CodigoFuncContr, CR.CODIGOEVENTO order by 1,2,3,4 ";

// pOrdenar, and the order of the lines that each gives; any other keeps the order of the calculated sums.
constexpr int kDefaultOrder = 1;
const char* SortColumns(int order) {
  switch (order) {
    case 1: return "CodigoFuncContr;CodigoEvento";
    case 2: return "NomeFunc;CodigoEvento";
    case 3: return "CodigoEvento;CodigoFuncContr";
    case 4: return "DescrEvento;CodigoFuncContr";
    default: return "";
  }
}

// The events of each payroll whose shares among allocation keys do not add up to their calculated value.
class TrptAllocationDifferences final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.0.1]"; }

  void ImprimirInterno() override {
    const int order = StrToIntDef(RepParam("pOrdenar"), kDefaultOrder);
    differences_.CreateDataSet({{"CodigoFuncContr", FieldType::Integer},
                                {"NomeFunc", FieldType::Text, 50},
                                {"CodigoEvento", FieldType::Integer},
                                {"DescrEvento", FieldType::Text, 50},
                                {"ValorEvento", FieldType::Decimal, 2},
                                {"ValorRateio", FieldType::Decimal, 2},
                                {"Diferenca", FieldType::Decimal, 2}});
    TDataSet& periods = DataSet();
    const int total = periods.RecordCount();
    int done = 0;
    for (auto& period : periods.Rows()) {
      const VariantArray keys = {period["CodigoEmpresa"].AsInteger(), period["CodigoPerCalculo_1"].AsInteger()};
      Run(calculated_, kCalculatedSums, keys);
      Run(allocated_, kAllocatedSums, keys);
      CompareSums(keys);
      RepShowProgress(++done, total);
      differences_.SetIndexFieldNames(SortColumns(order));
      PrintDifferences();
      differences_.EmptyDataSet();
    }
  }

 private:
  static void Run(std::optional<TDataSet>& sums, const char* sql, const VariantArray& keys) {
    if (sums) {
      RefreshSQL(*sums, keys);
    } else {
      sums = ExecutarSQL(sql, keys);
    }
  }

  void CompareSums(const VariantArray& keys) {
    for (auto& sum : calculated_->Rows()) {
      const double calculated = sum["VALOR"].AsFloat();
      double allocated = 0;
      double difference = calculated;
      if (allocated_->FindKey(
              {keys[0], keys[1], sum["CodigoFuncContr"].AsInteger(), sum["CodigoEvento"].AsInteger()})) {
        allocated = (*allocated_)["VALOR"].AsFloat();
        difference = calculated == allocated ? 0 : RoundValor(calculated, 2) - RoundValor(allocated, 2);
      }
      if (difference == 0) continue;
      differences_.InsertRecord({sum["CodigoFuncContr"].AsInteger(), sum["NOMEFUNC"].AsString(),
                                 sum["CodigoEvento"].AsInteger(), sum["DESCREVENTO"].AsString(), calculated, allocated,
                                 difference});
    }
  }

  // An employee's code and name print on the first of their lines in a row, and so does an event's; each payroll
  // starts afresh. A payroll's lines start a page, whose header names it.
  void PrintDifferences() {
    std::optional<int> employee;
    std::optional<int> event;
    if (differences_.IsEmpty()) return;
    if (printed_any_) SetCSLIsPageEnd(true);
    printed_any_ = true;
    for (auto& line : differences_.Rows()) {
      const int contract = line["CodigoFuncContr"].AsInteger();
      const bool new_employee = contract != employee;
      employee = contract;
      SetValues("pCodigoFuncContr", new_employee ? std::to_string(contract) : "");
      SetValues("pNomeFunc", new_employee ? line["NomeFunc"].AsString() : "");
      const int code = line["CodigoEvento"].AsInteger();
      const bool new_event = code != event;
      event = code;
      SetValues("pCodigoEvento", new_event ? std::to_string(code) : "");
      SetValues("pDescrEvento", new_event ? line["DescrEvento"].AsString() : "");
      SetValues("pValorEvento", FormatFloat("##,###,###,##0.00", line["ValorEvento"].AsFloat()));
      SetValues("pValorRateio", FormatFloat("##,###,###,##0.00", line["ValorRateio"].AsFloat()));
      SetValues("pDiferenca", FormatFloat("##,###,###,##0.00", line["Diferenca"].AsFloat()));
      RepPrintSection(kDifferenceLine);
    }
  }

  TDataSet differences_;
  std::optional<TDataSet> calculated_;
  std::optional<TDataSet> allocated_;
  bool printed_any_ = false;
};

}  // namespace

REGISTER_REPORT(TrptAllocationDifferences)
